/*
 * Shows a picture handed over by the caller in a dialog that closes on a click. The constructor
 * keeps the path and the image, and showEvent restores the place, sets the caption and passes the
 * image to the pane. The menu entry and the click both end in reject, which leads to done(), where
 * the place is stored for the next use.
 */
#include "ganu/dialogs/frmPicVew2.h"

#include <QMenuBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/widgets/WindowPlacement.h"
#include "ganu/dialogs/DialogSupport.h"
#include "ganu/dialogs/PicturePane.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::dialogs {

namespace {
const QString kViewerSection = QStringLiteral("Settings");
}  // namespace

frmPicVew2::frmPicVew2(const QString& picturePath, const QImage& picture, QWidget* parent)
    : QDialog(parent), picturePath_(picturePath), picture_(picture) {
  setObjectName(QStringLiteral("frmPicVew2"));
  pane = new PicturePane(this);
  menuBar = pane->fillWindow(this);
  nView = pane->addZoomMenu(menuBar, QStringLiteral("檢視比例 (&V)  "));
  nClose = menuBar->addAction(QStringLiteral("關閉 (&X)"));
  nClose->setObjectName(QStringLiteral("nClose"));
  connect(nClose, &QAction::triggered, this, &QDialog::reject);
  pane->setTip(QStringLiteral("按滑鼠一下關閉本視窗"));
  // The pane fills the dialog and reports the click itself; the tip set above tells the user that
  // a click closes the window.
  connect(pane, &PicturePane::clicked, this, &QDialog::reject);
}

void frmPicVew2::showEvent(QShowEvent* event) {
  // Only a show made by the program restores the place; a restore from the minimised state would
  // otherwise undo the user's moving and resizing.
  if (!event->spontaneous()) {
    const int width = platform::twipsToPx(this, twipsSetting(QStringLiteral("PicView_Width2"), QStringLiteral("10155")));
    const int height = platform::twipsToPx(this, twipsSetting(QStringLiteral("PicView_Height2"), QStringLiteral("8175")));
    const int top = platform::twipsToPx(this, twipsSetting(QStringLiteral("PicView_Top2"), QStringLiteral("360")));
    resize(width, height);
    platform::centreAcross(this, top);
    setWindowTitle(QStringLiteral("圖形檢視 - ") + picturePath_);
    pane->setPicture(picture_);
  }
  QDialog::showEvent(event);
}

// QDialog routes accept, reject, Escape and the close box through here, so one override covers
// them. The geometry is read before the base call hides the window. Values are rounded to whole
// twips, and the left edge is not stored because showEvent centres the window.
void frmPicVew2::done(int result) {
  platform::RememberSetting(kViewerSection, QStringLiteral("PicView_Top2"), QString::number(qRound(platform::pxToTwips(this, y()))));
  platform::RememberSetting(kViewerSection, QStringLiteral("PicView_Width2"),
                          QString::number(qRound(platform::pxToTwips(this, width()))));
  platform::RememberSetting(kViewerSection, QStringLiteral("PicView_Height2"),
                          QString::number(qRound(platform::pxToTwips(this, height()))));
  QDialog::done(result);
}

}  // namespace ganu::dialogs
