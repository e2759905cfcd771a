/*
 * Paints a borrowed bitmap with temporary outlines over it and hands mouse events to optional
 * callbacks. The outlines are public fields that are drawn on the widget only, so the bitmap stays
 * untouched. Changing a field does not repaint; the caller has to call update().
 */
#include "ganu/dialogs/SketchCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace ganu::dialogs {

SketchCanvas::SketchCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PicBack"));
  setMouseTracking(true);  // the eraser outline follows the pointer without a button held
  setCursor(Qt::CrossCursor);
}

void SketchCanvas::setImage(const QImage* image) {
  // Only the pointer is kept, so the bitmap must outlive its use here, and a bitmap of another
  // size needs a new call.
  image_ = image;
  setFixedSize(image_ ? image_->size() : QSize());
  update();
}

void SketchCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (image_) p.drawImage(0, 0, *image_);
  if (lineVisible) {
    p.setPen(QPen(lineColour, lineWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(line);
  }
  p.setPen(QPen(Qt::black, 1, Qt::DotLine));
  // An unfilled shape leaves the drawing visible inside it.
  p.setBrush(Qt::NoBrush);
  if (shapeVisible) {
    if (shapeIsEllipse) p.drawEllipse(shape);
    else p.drawRect(shape);
  }
  if (eraserVisible) {
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.drawRect(eraser);
  }
}

void SketchCanvas::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(event->button(), event->position());
}

void SketchCanvas::mouseMoveEvent(QMouseEvent* event) {
  // A move event names no single button, so the set of held buttons is passed instead.
  if (onMove) onMove(event->buttons(), event->position());
}

void SketchCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (onRelease) onRelease(event->button(), event->position());
}

void SketchCanvas::leaveEvent(QEvent*) {
  if (onLeave) onLeave();
}

}  // namespace ganu::dialogs
