/*
 * Collects a code and two texts and hands them back through the three AddStr members, which are
 * filled only after checkNewPhrase accepts the code and the first text. The constructor lays out
 * the controls and wires the buttons, showEvent empties the members at the start of each use, and
 * confirm or cancel ends the dialog.
 */
#include "ganu/dialogs/frmPhraseAdd2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "ganu/dialogs/DialogSupport.h"
#include "ganu/dialogs/PhraseTables.h"
#include "ganu/core/WindowParts.h"

namespace ganu::dialogs {

frmPhraseAdd2::frmPhraseAdd2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPhraseAdd2"));
  setWindowTitle(QStringLiteral("新增"));
  // Positions and sizes are in twips, 1/1440 inch: at 96 dpi, 7440 by 4320 comes to 496 by 288
  // pixels.
  setFixedSize(platform::twipsToPx(this, 7440), platform::twipsToPx(this, 4320));
  (new QLabel(QStringLiteral("編號："), this))->setGeometry(platform::twipsRect(this, 120, 150, 940, 300));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), platform::twipsRect(this, 1080, 120, 1935, 315));
  (new QLabel(QStringLiteral("片語："), this))->setGeometry(platform::twipsRect(this, 120, 630, 940, 300));
  Text2 = phraseTextBox(this, QStringLiteral("Text2"), platform::twipsRect(this, 1080, 600, 6135, 1395));
  (new QLabel(QStringLiteral("片語二："), this))->setGeometry(platform::twipsRect(this, 120, 2070, 940, 300));
  Text3 = phraseTextBox(this, QStringLiteral("Text3"), platform::twipsRect(this, 1080, 2040, 6135, 1395));
  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), platform::twipsRect(this, 2280, 3720, 1335, 400),
                                  QStringLiteral("確  定 (&Y)"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), platform::twipsRect(this, 4200, 3720, 1335, 400),
                                   QStringLiteral("取 消 (&C)"));
  // Push buttons in a QDialog are auto-default, so without this Enter in the code box would click
  // one of them.
  for (QPushButton* b : {CmdOK, CmdCan}) b->setAutoDefault(false);
  connect(CmdOK, &QPushButton::clicked, this, &frmPhraseAdd2::confirm);
  connect(CmdCan, &QPushButton::clicked, this, &frmPhraseAdd2::cancel);
}

void frmPhraseAdd2::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window, and must not count as a new use.
  if (!event->spontaneous()) {
    AddStr1.clear();
    AddStr2.clear();
    AddStr3.clear();
    Text1->setFocus();
  }
  QDialog::showEvent(event);
}

void frmPhraseAdd2::confirm() {
  const QString code = Text1->text();
  if (!checkNewPhrase(PhraseLibrary::Export, code, Text2->toPlainText())) {
    // The dialog stays open with the typed texts in place and the members still empty. The second
    // text takes no part in the check.
    Text1->setFocus();
    return;
  }
  AddStr1 = code;
  AddStr2 = Text2->toPlainText();
  AddStr3 = Text3->toPlainText();
  accept();
}

// Serves the button only. The close box goes to QDialog's own reject, where the members are still
// empty from showEvent.
void frmPhraseAdd2::cancel() {
  AddStr1.clear();
  AddStr2.clear();
  AddStr3.clear();
  reject();
}

}  // namespace ganu::dialogs
