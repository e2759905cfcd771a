/*
 * A modal editor for one note line that trades its data through three public strings. The caller
 * fills sTxtm2 to sTxtm4 before the dialog is shown, showEvent copies them into the widgets once,
 * and the confirm button writes the note and the time back. sTxtm2 is emptied as soon as it has
 * been loaded, so unless the confirm button is used the caller finds no note there.
 */
#include "ganu/admin/settings/frmDateNoteTxt.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/SettingsCatalogue.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu::admin::settings {

frmDateNoteTxt::frmDateNoteTxt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDateNoteTxt"));
  setWindowTitle(QStringLiteral("行事曆資料編輯"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(6000, dpi), platform::twipsToPixels(3900, dpi));
  Label2 = placeChild<QLabel>(this, QStringLiteral("Label2"), at(120, 165, 700, 300), QStringLiteral("日期："));
  Label3 = placeChild<QLabel>(this, QStringLiteral("Label3"), at(820, 165, 1400, 300));
  Label4 = placeChild<QLabel>(this, QStringLiteral("Label4"), at(2400, 165, 700, 300), QStringLiteral("時間："));
  DTPicker1 = placeChild<QTimeEdit>(this, QStringLiteral("DTPicker1"), at(3100, 120, 1300, 360));
  DTPicker1->setDisplayFormat(QStringLiteral("HH:mm"));
  Txt = placeChild<QPlainTextEdit>(this, QStringLiteral("Txt"), at(120, 600, 5700, 2400));
  Txt->setTabChangesFocus(true);
  CmdOK = placePictureButton(this, QStringLiteral("CmdOK"), at(3360, 3120, 1200, 540), QStyle::SP_DialogOkButton,
                             QStringLiteral("確定 (Ctrl+Enter)"));
  CmdCan = placePictureButton(this, QStringLiteral("CmdCan"), at(4680, 3120, 1200, 540), QStyle::SP_DialogCancelButton,
                              QStringLiteral("取消 (Esc)"));
  CmdOK->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
  setTabOrder(Txt, DTPicker1);
  setTabOrder(DTPicker1, CmdOK);
  setTabOrder(CmdOK, CmdCan);
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    sTxtm2 = Txt->toPlainText();
    // Set in the plain format too, where the picker is hidden; the calling window reads it in the
    // time format alone.
    sTxtm4 = DTPicker1->time().toString(QStringLiteral("HH:mm"));
    accept();
  });
  connect(CmdCan, &QPushButton::clicked, this, [this] {
    sTxtm2.clear();
    reject();
  });
  fitCaptions(this);
}

void frmDateNoteTxt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show event can come again, for example when a minimised window is restored; a second load
  // would replace the typed text with the emptied sTxtm2.
  if (loaded_) return;
  loaded_ = true;
  const bool timeFormat = text::readNumber(readSetting(QStringLiteral("Sys"), QStringLiteral("DateNoteType"))) != 0;
  Txt->setPlainText(sTxtm2);
  Label3->setText(sTxtm3);
  if (timeFormat) {
    // A line without a time starts at the current one, cut to the minute: 14:05:37 becomes 14:05.
    if (sTxtm4.isEmpty()) sTxtm4 = platform::clock().now().time().toString(QStringLiteral("HH:mm"));
    DTPicker1->setTime(QTime::fromString(sTxtm4, QStringLiteral("HH:mm")));
  }
  Label4->setVisible(timeFormat);
  DTPicker1->setVisible(timeFormat);
  // Closing by the close box counts as cancel.
  sTxtm2.clear();
  Txt->setFocus();
}

}  // namespace ganu::admin::settings
