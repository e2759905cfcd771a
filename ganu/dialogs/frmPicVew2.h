#pragma once
#include <QDialog>
#include <QImage>

class QAction;
class QMenu;
class QMenuBar;

namespace ganu::dialogs {

class PicturePane;

// The large picture viewer: the product window shows it modally when the user clicks the product's picture. It
// shows the picture the product window holds, captioned with the text of the product window's picture-path box,
// with the zoom menu of the product picture viewer. A click on the picture or "關閉 (&X)" closes it; its top,
// width and height are kept in the settings between uses.
class frmPicVew2 : public QDialog {
  Q_OBJECT

 public:
  // `picturePath`: the text of the product window's picture-path box; `picture`: the picture it shows.
  frmPicVew2(const QString& picturePath, const QImage& picture, QWidget* parent = nullptr);

  QMenuBar* menuBar;
  PicturePane* pane;
  QMenu* nView;
  QAction* nClose;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  QString picturePath_;
  QImage picture_;
};

}  // namespace ganu::dialogs
