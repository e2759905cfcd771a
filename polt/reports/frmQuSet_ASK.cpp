#include "polt/reports/frmQuSet_ASK.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>

#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "polt/shell/Named.h"

namespace polt::reports {

using shell::named;

frmQuSet_ASK::frmQuSet_ASK(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmQuSet_ASK"));
  setWindowTitle(QStringLiteral("預計年產值"));
  Label3 = named(new QLabel(QStringLiteral("請輸入預計年產值："), this), QStringLiteral("Label3"));
  Text1 = named(new QLineEdit(this), QStringLiteral("Text1"));
  QFont f = Text1->font();
  f.setPointSize(12);
  Text1->setFont(f);
  CmdOk = named(new QPushButton(QStringLiteral("確       定 (&Y)"), this), QStringLiteral("CmdOk"));
  CmdCancel = named(new QPushButton(QStringLiteral("取      消 (&C)"), this), QStringLiteral("CmdCancel"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(Label3, 0, 0);
  layout->addWidget(Text1, 0, 1);
  layout->addWidget(CmdOk, 1, 0);
  layout->addWidget(CmdCancel, 1, 1);
  CmdOk->setAutoDefault(false);
  CmdCancel->setAutoDefault(false);
  connect(CmdOk, &QPushButton::clicked, this, &frmQuSet_ASK::CmdOk_Click);
  connect(CmdCancel, &QPushButton::clicked, this, &frmQuSet_ASK::CmdCancel_Click);
  connect(Text1, &QLineEdit::returnPressed, this, &frmQuSet_ASK::CmdOk_Click);
}

void frmQuSet_ASK::CmdOk_Click() {
  const double value = std::nearbyint(text::readNumber(Text1->text()));
  if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min()) {
    platform::inform(QStringLiteral("6 溢位"), QString());
    return;
  }
  SYN = 1;
  SYearQu = qint32(value);
  accept();
}

void frmQuSet_ASK::CmdCancel_Click() {
  SYearQu = 0;
  SYN = 0;
  reject();
}

}  // namespace polt::reports
