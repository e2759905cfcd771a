/*
 * Takes the supervisor's closing code and leaves the verdict in Password, which the opener can
 * read once the dialog has ended. cmdOK_Click passes the entry to checkClosingCode and accepts on
 * a match; otherwise it tells the reason and keeps the dialog open. Cancelling resets Password to
 * false before rejecting.
 */
#include "polt/reports/frmMRP_AbNoWkP.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/services/Services.h"
#include "polt/reports/Abnormality.h"
#include "polt/shell/Named.h"

namespace polt::reports {

using shell::named;

frmMRP_AbNoWkP::frmMRP_AbNoWkP(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMRP_AbNoWkP"));
  setWindowTitle(QStringLiteral("請輸入主管結案密碼"));
  Label1 = named(new QLabel(QStringLiteral("密碼："), this), QStringLiteral("Label1"));
  Text1 = named(new QLineEdit(this), QStringLiteral("Text1"));
  Text1->setEchoMode(QLineEdit::Password);
  QFont f = Text1->font();
  f.setPointSize(12);
  Text1->setFont(f);
  Label1->setFont(f);
  cmdOK = named(new QPushButton(QStringLiteral("確定(&O)"), this), QStringLiteral("cmdOK"));
  cmdCancel = named(new QPushButton(QStringLiteral("取消(&C)"), this), QStringLiteral("cmdCancel"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(Text1, 0, 1, 1, 2);
  layout->addWidget(cmdOK, 1, 1);
  layout->addWidget(cmdCancel, 1, 2);
  Text1->setFocus();
  connect(cmdOK, &QPushButton::clicked, this, &frmMRP_AbNoWkP::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    Password = false;
    reject();
  });
}

void frmMRP_AbNoWkP::cmdOK_Click() {
  // Each try overwrites the verdict, so a wrong entry leaves Password false even when the dialog
  // is then left with Escape, which does not pass through the cancel button's handler.
  Password = checkClosingCode(Text1->text());
  if (Password) {
    accept();
    return;
  }
  // A wrong entry is told, and the dialog stays open with the entry selected for another try.
  platform::inform(closingCodeIsSet() ? QStringLiteral("主管結案密碼錯誤,請重新輸入!") : QStringLiteral("尚未設定主管結案密碼!"),
                   QStringLiteral("密碼錯誤"));
  // The message took the focus; with the masked entry selected, the next keystroke replaces it
  // whole.
  Text1->setFocus();
  Text1->selectAll();
}

}  // namespace polt::reports
