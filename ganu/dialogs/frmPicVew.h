#pragma once
#include <QWidget>
#include <array>

#include "ganu/dialogs/PictureView.h"

class QAction;
class QMenu;
class QMenuBar;

namespace ganu::dialogs {

class PicturePane;

// The product picture viewer "圖形檢視": a window beside the document windows, above the others, showing the main
// picture, the thumbnail or the sketch of one product with zoom and scroll bars. One viewer serves the whole
// program: showProduct() closes it when it is open (saving its place) and opens it for another product. Its top,
// width and height are kept in the settings between uses.
class frmPicVew : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString PRTName MEMBER PRTName)
  Q_PROPERTY(quint8 OpenView MEMBER OpenView)

 public:
  explicit frmPicVew(QWidget* parent = nullptr);

  QString PRTName;    // the product whose pictures are shown
  quint8 OpenView = 0;  // 1 while the viewer is open (set by the caller), 0 once it has closed

  // The program's one viewer.
  static frmPicVew& viewer();
  // The callers' protocol: closes the open viewer, sets PRTName and OpenView and shows the viewer, on top and
  // without blocking the caller, for the product.
  static void showProduct(const QString& productCode);

  // The pictures found for PRTName when the viewer opened.
  const ProductPictures& pictures() const { return pictures_; }

  QMenuBar* menuBar;
  PicturePane* pane;
  QMenu* nView;
  QMenu* nPicType;
  std::array<QAction*, 3> nPic;
  QAction* nClose;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void open();
  void showChosen();
  void pickVariant(int variant);

  ProductPictures pictures_;
};

}  // namespace ganu::dialogs
