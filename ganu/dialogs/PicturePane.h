#pragma once
#include <QImage>
#include <QWidget>
#include <array>

class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;

namespace ganu::dialogs {

// The picture area of the two picture viewers: the picture drawn stretched to its zoomed size, the two scroll
// bars that move it where it does not fit, and the zoom menu. It fills its window's client area and lays itself
// out again when the window is resized, unless the window has been made smaller than 1600 twips either way (a
// minimized window, for one).
class PicturePane : public QWidget {
  Q_OBJECT

 public:
  explicit PicturePane(QWidget* parent);

  // Fills a viewer window: a menu bar on top (returned) and this pane below it, without margins.
  QMenuBar* fillWindow(QWidget* window);

  // Shows a picture at its natural size (100 %); the null image shows nothing.
  void setPicture(const QImage& picture);
  const QImage& picture() const { return natural_; }

  // Zoom commands: a percentage, the fit into the picture area, the percentage asked in an input box.
  void zoomPercent(double percent);
  void zoomFit();
  void zoomCustom();
  double zoomedWidth() const { return width_; }  // twips
  int zoomedHeight() const { return height_; }   // twips

  // Adds the zoom menu under `caption` to a menu bar.
  QMenu* addZoomMenu(QMenuBar* bar, const QString& caption);
  // The tip shown over the picture, its area and its holder.
  void setTip(const QString& tip);

  QWidget* PicBack;
  QLabel* imgShow;
  QLabel* picOri;
  QScrollBar* HScroll1;
  QScrollBar* VScroll1;

 Q_SIGNALS:
  // A mouse click on the picture or its area.
  void clicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layOut();
  void scrolled();

  QImage natural_;
  double naturalWidth_ = 0;  // twips
  double naturalHeight_ = 0;
  double width_ = 0;         // zoomed, twips
  int height_ = 0;
  int baseLeft_ = 0;         // pixels, where the picture lies with both bars at 0
  int baseTop_ = 0;
};

}  // namespace ganu::dialogs
