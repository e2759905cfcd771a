/*
 * Shows the pictures of one product in a single reused window, with a menu for switching between
 * three variants. showProduct sets the product and shows the window; the show event runs open(),
 * which restores the place, looks up the files and ends in showChosen. A menu choice goes through
 * pickVariant to the same showChosen. The methods share pictures_, which holds the paths and the
 * index of the chosen variant, and closeEvent stores the geometry that the next open() reads.
 */
#include "ganu/dialogs/frmPicVew.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

#include "ganu/core/WindowParts.h"
#include "ganu/core/Databases.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/dialogs/DialogSupport.h"
#include "ganu/dialogs/PicturePane.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::dialogs {

namespace {

const QString kCaption = QStringLiteral("圖形檢視");

}  // namespace

frmPicVew::frmPicVew(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  closeOnEscape(this);
  setObjectName(QStringLiteral("frmPicVew"));
  setWindowTitle(kCaption);
  // An open viewer does not keep the application running once the other windows have closed.
  setAttribute(Qt::WA_QuitOnClose, false);

  pane = new PicturePane(this);
  menuBar = pane->fillWindow(this);

  nView = pane->addZoomMenu(menuBar, QStringLiteral("檢視比例 (&V) "));
  nPicType = menuBar->addMenu(QStringLiteral("圖檔類型 (&T) "));
  nPicType->setObjectName(QStringLiteral("nPicType"));
  const QString captions[] = {QStringLiteral("原圖(&P)"), QStringLiteral("縮圖(&A)"), QStringLiteral("簡圖(&B)")};
  for (int i = 0; i < 3; ++i) {
    nPic[size_t(i)] = nPicType->addAction(captions[i]);
    nPic[size_t(i)]->setObjectName(QStringLiteral("nPic(%1)").arg(i));
    nPic[size_t(i)]->setCheckable(true);
    // The actions are in no exclusive group, so pickVariant has to keep a single one ticked
    // itself.
    connect(nPic[size_t(i)], &QAction::triggered, this, [this, i] { pickVariant(i); });
  }
  nClose = menuBar->addAction(QStringLiteral("關閉 (&X)"));
  nClose->setObjectName(QStringLiteral("nClose"));
  connect(nClose, &QAction::triggered, this, &QWidget::close);
}

frmPicVew& frmPicVew::viewer() {
  // The QPointer turns null when the window is deleted, so the next call creates a new viewer
  // instead of using a dangling pointer.
  static QPointer<frmPicVew> instance;
  if (!instance) instance = new frmPicVew;
  return *instance;
}

void frmPicVew::showProduct(const QString& productCode) {
  frmPicVew& v = viewer();
  // Closing first matters twice: closeEvent saves the place, and show() on a window that is
  // already visible would send no new show event, so open() would not run. OpenView is set after
  // this because closeEvent resets it to 0, and PRTName before show() because open() reads it.
  if (v.isVisible()) v.close();
  v.PRTName = productCode;
  v.OpenView = 1;
  v.show();
  v.raise();
}

void frmPicVew::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) open();
  QWidget::showEvent(event);
}

void frmPicVew::open() {
  // The place of the last use; the left edge is not kept: the viewer opens centred across the screen.
  const int width = platform::twipsToPx(this, twipsSetting(QStringLiteral("PicView_Width"), QStringLiteral("6000")));
  const int height = platform::twipsToPx(this, twipsSetting(QStringLiteral("PicView_Height"), QStringLiteral("4900")));
  const int top = platform::twipsToPx(this, twipsSetting(QStringLiteral("PicView_Top"), QStringLiteral("1500")));
  // The size is set first, so the window already has its new width when it is centred.
  resize(width, height);
  platform::centreAcross(this, top);

  // Emptied before the lookup, so that a database error leaves no pictures of the previous product
  // behind. After the error message, opening goes on and showChosen reports that there is no
  // picture.
  pictures_ = ProductPictures();
  try {
    pictures_ = findProductPictures(PRTName);
  } catch (const db::Error& e) {
    platform::showError(e);
  }
  for (int i = 0; i < 3; ++i) {
    nPic[size_t(i)]->setEnabled(pictures_.available(i));
    nPic[size_t(i)]->setChecked(i == pictures_.chosen);
  }
  showChosen();
}

void frmPicVew::showChosen() {
  // A negative index means that no variant was chosen; the empty path then takes the same branch
  // as an unreadable file.
  const QString path = pictures_.chosen >= 0 ? pictures_.paths[size_t(pictures_.chosen)] : QString();
  const QImage picture = path.isEmpty() ? QImage() : readPictureFile(path);
  if (picture.isNull()) {
    // No file, or one whose format cannot be read: the product shows as having no picture.
    pane->setPicture(QImage());
    platform::prompter().message(PRTName + QStringLiteral("產品無圖形"), QStringLiteral("無圖形"),
                                 platform::Icon::Information, platform::Buttons::Ok);
    setWindowTitle(kCaption + QStringLiteral(" - 無圖形"));
    return;
  }
  setWindowTitle(kCaption + QStringLiteral(" - ") + path);
  pane->setPicture(picture);
}

void frmPicVew::pickVariant(int variant) {
  if (!pictures_.available(variant)) return;
  pictures_.chosen = variant;
  // A click toggles a checkable action by itself, so choosing the ticked variant again would
  // untick it; this loop puts the tick back.
  for (int i = 0; i < 3; ++i) nPic[size_t(i)]->setChecked(i == variant);
  showChosen();
}

void frmPicVew::closeEvent(QCloseEvent* event) {
  const auto keep = [this](const QString& key, int px) {
    // Stored in twips, the unit open() converts from, so the size does not depend on the screen's
    // resolution.
    platform::RememberSetting(kSettingsSection, key, QString::number(qRound(platform::pxToTwips(this, px))));
  };
  keep(QStringLiteral("PicView_Top"), y());
  keep(QStringLiteral("PicView_Width"), width());
  keep(QStringLiteral("PicView_Height"), height());
  OpenView = 0;
  QWidget::closeEvent(event);
}



}  // namespace ganu::dialogs
