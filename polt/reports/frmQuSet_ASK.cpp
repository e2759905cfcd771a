/*
 * Checks and rounds the annual value typed for a new year and leaves the answer in SYN and SYearQu
 * for the caller to read once the dialog has closed. OK and the Enter key share one path, and a
 * refused text keeps the dialog open.
 */
#include "polt/reports/frmQuSet_ASK.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>
#include <optional>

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
  // A QDialog lets Enter press an auto-default button. With that off, Enter in the box acts only
  // through returnPressed.
  CmdOk->setAutoDefault(false);
  CmdCancel->setAutoDefault(false);
  connect(CmdOk, &QPushButton::clicked, this, &frmQuSet_ASK::CmdOk_Click);
  connect(CmdCancel, &QPushButton::clicked, this, &frmQuSet_ASK::CmdCancel_Click);
  connect(Text1, &QLineEdit::returnPressed, this, &frmQuSet_ASK::CmdOk_Click);
}

void frmQuSet_ASK::CmdOk_Click() {
  // The value typed, blanks skipped; a text that is no number, or a value beyond what a year's plan holds, is
  // refused and stays in the box to be corrected.
  const std::optional<double> typed = text::readTypedNumber(Text1->text());
  // Rounding comes before the range check: 2147483647.4 becomes 2147483647 and passes,
  // 2147483647.5 becomes 2147483648 and is refused. The 0 only stands in for text already bound
  // for refusal.
  const double value = typed && std::isfinite(*typed) ? std::nearbyint(*typed) : 0;
  QString refusal;
  if (!typed || !std::isfinite(*typed))
    refusal = QStringLiteral("年產值只允許輸入數字,請重新輸入!");
  else if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
    refusal = QStringLiteral("年產值超出範圍,請重新輸入!");
  if (!refusal.isEmpty()) {
    platform::inform(refusal, QStringLiteral("年產值錯誤"));
    Text1->setFocus();
    Text1->selectAll();
    return;
  }
  SYN = 1;
  SYearQu = qint32(value);
  accept();
}

void frmQuSet_ASK::CmdCancel_Click() {
  // The close box does not come through here; the fields' initial zeros give the same answer.
  SYearQu = 0;
  SYN = 0;
  reject();
}

}  // namespace polt::reports
