/*
 * Collects a new code and phrase and hands them out only after checkNewPhrase() accepts them. The
 * results are emptied when the dialog opens and filled in confirm() alone, so the caller can judge
 * the outcome by AddStr1 without looking at the return value of exec().
 */
#include "ganu/dialogs/frmPhraseAdd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "ganu/dialogs/DialogSupport.h"
#include "ganu/dialogs/PhraseTables.h"
#include "ganu/core/WindowParts.h"

namespace ganu::dialogs {

frmPhraseAdd::frmPhraseAdd(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPhraseAdd"));
  setWindowTitle(QStringLiteral("新增"));
  setFixedSize(platform::twipsToPx(this, 6800), platform::twipsToPx(this, 3600));
  (new QLabel(QStringLiteral("編號："), this))->setGeometry(platform::twipsRect(this, 240, 150, 700, 300));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), platform::twipsRect(this, 960, 120, 1935, 315));
  (new QLabel(QStringLiteral("片語："), this))->setGeometry(platform::twipsRect(this, 240, 630, 700, 300));
  Text2 = phraseTextBox(this, QStringLiteral("Text2"), platform::twipsRect(this, 960, 600, 5655, 2235));
  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), platform::twipsRect(this, 1800, 3000, 1335, 400),
                                  QStringLiteral("確  定 (&Y)"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), platform::twipsRect(this, 3720, 3000, 1335, 400),
                                   QStringLiteral("取 消 (&C)"));
  // Keeps Enter in the code box from pressing one of the buttons.
  for (QPushButton* b : {CmdOK, CmdCan}) b->setAutoDefault(false);
  connect(CmdOK, &QPushButton::clicked, this, &frmPhraseAdd::confirm);
  connect(CmdCan, &QPushButton::clicked, this, &frmPhraseAdd::cancel);
}

void frmPhraseAdd::showEvent(QShowEvent* event) {
  // Clearing here also covers the close box and Esc, which reach reject() without passing through
  // cancel().
  if (!event->spontaneous()) {
    AddStr1.clear();
    AddStr2.clear();
    Text1->setFocus();
  }
  QDialog::showEvent(event);
}

void frmPhraseAdd::confirm() {
  const QString code = Text1->text();
  const QString phrase = Text2->toPlainText();
  // A refusal keeps the dialog open with both texts in place, so that the entry can be corrected.
  if (!checkNewPhrase(PhraseLibrary::Common, code, phrase)) {
    Text1->setFocus();
    return;
  }
  AddStr1 = code;
  AddStr2 = phrase;
  accept();
}

void frmPhraseAdd::cancel() {
  AddStr1.clear();
  AddStr2.clear();
  reject();
}

}  // namespace ganu::dialogs
