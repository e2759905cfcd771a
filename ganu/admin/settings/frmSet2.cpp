/*
 * Builds a window for editing one text per kind, where the text in the editable combo is the key
 * for every read, save and delete. LoadKinds refills the list, selects its first kind and hands
 * over to ShowClause, which reads that kind's text into the edit box. SaveClause and deleteKind go
 * back to the store through the clause functions, and a deletion ends in LoadKinds so the window
 * shows what is left.
 */
#include "ganu/admin/settings/frmSet2.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ganu/admin/settings/FooterClauses.h"
#include "ganu/core/CaptionFit.h"
#include "ganu/core/SaveRun.h"
#include "platform/errors/ErrorText.h"
#include "platform/errors/NumberedError.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::admin::settings {

frmSet2::frmSet2(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmSet2"));
  setWindowTitle(QStringLiteral("表尾條文設定"));
  const int dpi = logicalDpiX();
  // Positions are given in twips, 1440 to the inch, and scaled by the screen's DPI: the 7200 width
  // is 5 inches, so 480 pixels at 96 DPI.
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(7200, dpi), platform::twipsToPixels(4800, dpi));
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), at(120, 165, 1200, 300), QStringLiteral("條文類型："));
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), at(1320, 120, 3000, 360));
  Combo1->setEditable(true);
  // Pressing Enter on a typed kind does not add it to the list; SaveClause adds it once it is
  // stored.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Label1->setBuddy(Combo1);
  Text1 = placeChild<QPlainTextEdit>(this, QStringLiteral("Text1"), at(100, 600, 7000, 3240));
  Text1->setTabChangesFocus(true);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Cmd_Save = placePictureButton(this, QStringLiteral("Cmd_Save"), at(3240, 3990, 1200, 540), QStyle::SP_DialogSaveButton,
                                QStringLiteral("存檔 (Alt+S)"));
  Command5 = placeChild<QPushButton>(this, QStringLiteral("Command5"), at(4560, 3990, 1200, 540), QStringLiteral("刪  除 (&D)"));
  Cmd_Cancel = placePictureButton(this, QStringLiteral("Cmd_Cancel"), at(5880, 3990, 1200, 540),
                                  QStyle::SP_DialogCloseButton, QStringLiteral("離開 (Esc)"));
  Cmd_Save->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
  // The activated signal comes only from the user's choice, not from setCurrentIndex, so LoadKinds
  // has to call ShowClause itself.
  connect(Combo1, &QComboBox::activated, this, [this] { ShowClause(); });
  connect(Cmd_Save, &QPushButton::clicked, this, &frmSet2::SaveClause);
  connect(Command5, &QPushButton::clicked, this, &frmSet2::deleteKind);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QWidget::close);
  closeOnEscape(this);
  // The kinds and the first kind's clause are the window's opening read: unread, it does not open, since its save
  // writes what it shows.
  {
    platform::openingRead(*this, [this] { LoadKinds(); });
  }
  fitCaptions(this);
}

void frmSet2::LoadKinds() {
  // Cleared here because ShowClause returns at once for an empty kind and would leave the old text
  // standing.
  Text1->clear();
  Combo1->clear();
  const auto read = [&] { Combo1->addItems(clauseKinds()); };
  runShowingErrors(*this, read);
  Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
  Combo1->setEditText(Combo1->count() > 0 ? Combo1->itemText(0) : QString());
  ShowClause();
}

void frmSet2::ShowClause() {
  const QString kind = Combo1->currentText();
  if (kind.isEmpty()) return;
  Text1->clear();
  const auto read = [&] { Text1->setPlainText(clauseText(kind)); };
  runShowingErrors(*this, read);
}

void frmSet2::SaveClause() {
  const QString kind = Combo1->currentText();
  if (kind.isEmpty()) return;
  bool added = false;
  if (!runShowingErrors([&] { added = saveClause(kind, Text1->toPlainText()); })) return;
  // A kind new to the store goes to the end of the list without a reload, so the selection and the
  // text stay as they are.
  if (added) Combo1->addItem(kind);
  platform::inform(QStringLiteral("表尾條文") + kind + QStringLiteral("存檔完成！"), QStringLiteral("存檔"));
}

void frmSet2::deleteKind() {
  const QString kind = Combo1->currentText();
  if (platform::prompter().message(QStringLiteral("確定刪除") + kind + QStringLiteral("表尾條文？"), QStringLiteral("刪除"),
                                   platform::Icon::Information, platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  // With no kind there is nothing to delete, and only the reload below takes place.
  if (!kind.isEmpty()) {
    Text1->clear();
    if (!runShowingErrors([&] { deleteClause(kind); })) return;
  }
  LoadKinds();
}

void frmSet2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int margin = platform::twipsToPixels(200, logicalDpiX());
  // Only the width follows the window. The margin is the box's left offset of 100 twips taken
  // twice, so 7200 leaves the initial 7000; a window narrower than the margin is skipped, as the
  // width would turn negative.
  if (width() >= margin) Text1->resize(width() - margin, Text1->height());
}

}  // namespace ganu::admin::settings
