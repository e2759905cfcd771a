#pragma once
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QWidget>
#include <functional>

namespace ganu::dialogs {

// The sketch painter's canvas: shows the canvas bitmap at its pixel size with the rubber-band line, the rubber-band
// rectangle or ellipse and the eraser outline over it, and reports the mouse in canvas pixels.
class SketchCanvas : public QWidget {
 public:
  explicit SketchCanvas(QWidget* parent);

  void setImage(const QImage* image);  // the bitmap shown; the painter owns it

  // Line11: the rubber-band line; Shape2: the rubber-band outline; Shape1: the eraser outline.
  bool lineVisible = false;
  QLineF line;
  QColor lineColour;
  int lineWidth = 1;
  bool shapeVisible = false;
  bool shapeIsEllipse = false;
  QRectF shape;
  bool eraserVisible = false;
  QRectF eraser;

  std::function<void(Qt::MouseButton, const QPointF&)> onPress;
  std::function<void(Qt::MouseButtons, const QPointF&)> onMove;
  std::function<void(Qt::MouseButton, const QPointF&)> onRelease;
  std::function<void()> onLeave;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  const QImage* image_ = nullptr;
};

}  // namespace ganu::dialogs
