/*
 * Asks for one line of text in a dialog whose fields carry data both ways: SrpNote and CaSrpNote
 * are copied into the widgets on showing, and the button handlers write the outcome back before
 * they end the dialog.
 */
#include "polt/remnants/frmSrpNote.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/services/Twips.h"
#include "polt/shell/Named.h"

namespace polt::remnants {

using shell::named;

frmSrpNote::frmSrpNote(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSrpNote"));
  setWindowTitle(QStringLiteral("餘料備註輸入"));
  Label1 = named(new QLabel(this), QStringLiteral("Label1"));
  Text1 = named(new QLineEdit(this), QStringLiteral("Text1"));
  QFont big = Text1->font();
  big.setPointSize(12);
  Text1->setFont(big);
  Text1->setMinimumWidth(platform::twipsToPx(this, 4800));
  Command1 = named(new QPushButton(QStringLiteral("確   定"), this), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("取   消"), this), QStringLiteral("Command2"));
  Command1->setDefault(true);
  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(Text1, 1, 0);
  layout->addWidget(Command1, 0, 1);
  layout->addWidget(Command2, 1, 1);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(Command1, &QPushButton::clicked, this, &frmSrpNote::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmSrpNote::Command2_Click);
}

// The fields are read here because the caller can set them only after construction. The current
// note is selected, so typing replaces it.
void frmSrpNote::showEvent(QShowEvent* event) {
  Label1->setText(CaSrpNote);
  Text1->setText(SrpNote);
  Text1->selectAll();
  Text1->setFocus();
  QDialog::showEvent(event);
}

void frmSrpNote::Command1_Click() {
  SrpNote = Text1->text();
  Confirmed = true;
  accept();
}

// The Escape key goes to QDialog::reject() and not through this handler, so it leaves SrpNote and
// Confirmed untouched.
void frmSrpNote::Command2_Click() {
  SrpNote.clear();
  Confirmed = false;
  reject();
}

}  // namespace polt::remnants
