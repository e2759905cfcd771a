/*
 * Edits the eight process marks and the amount of one job and writes back what differs from the
 * values it was opened with. The marks travel as a string of '0' and '1', one character per box.
 * After a successful write SworkMark and SworkAmount hold the new values for the caller to read;
 * on Cancel they stay as passed in.
 */
#include "polt/scheduling/frmSwork.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "polt/core/Helpers.h"
#include "polt/core/Session.h"
#include "polt/scheduling/JobActions.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::scheduling {

using shell::named;

frmSwork::frmSwork(qint32 sNum, const QString& mark, qint32 amount, const QString& label, QWidget* parent)
    : QDialog(parent), SworkSNum(sNum), SworkMark(mark), SworkAmount(amount) {
  setObjectName(QStringLiteral("frmSwork"));
  setWindowTitle(QStringLiteral("加工流程及金額設定"));
  Label1 = named(new QLabel(label, this), QStringLiteral("Label1"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0, 1, 4);
  for (int k = 0; k < 8; ++k) {
    Check1[size_t(k)] = named(new QCheckBox(WorkTypeLabel(k + 1), this), QStringLiteral("Check1_%1").arg(k));
    // mid() gives an empty string past the end, so a short mark leaves the remaining boxes
    // unchecked. "10100000" checks boxes 0 and 2.
    Check1[size_t(k)]->setChecked(mark.mid(k, 1) == QLatin1String("1"));
    grid->addWidget(Check1[size_t(k)], 1 + k / 4, k % 4);
  }
  grid->addWidget(new QLabel(QStringLiteral("金額："), this), 3, 0);
  Text1 = named(new QLineEdit(QString::number(amount), this), QStringLiteral("Text1"));
  grid->addWidget(Text1, 3, 1, 1, 3);
  cmdOK = named(new QPushButton(QStringLiteral("確       定 (&Y)"), this), QStringLiteral("Command1"));
  cmdCancel = named(new QPushButton(QStringLiteral("取      消 (&C)"), this), QStringLiteral("Command2"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 4, 0, 1, 4);
  connect(cmdOK, &QPushButton::clicked, this, &frmSwork::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSwork::cmdOK_Click() {
  QString mask;
  for (QCheckBox* box : Check1) mask += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
  const std::optional<double> typed = platform::acceptTypedNumber(Text1);
  // Without an accepted number the dialog stays open, and the flow is not written either.
  if (!typed) return;
  const double amount = *typed;
  // An empty optional stands for "unchanged". With nothing changed the database is not opened at
  // all. The amounts are compared as doubles, so 12.5 typed over 12 counts as a change.
  const std::optional<QString> newFlow = mask != SworkMark ? std::optional<QString>(mask) : std::nullopt;
  const std::optional<double> newAmount = amount != SworkAmount ? std::optional<double>(amount) : std::nullopt;
  if (newFlow || newAmount) {
    try {
      setFlowAndAmount(*openDatabase(), SworkSNum, newFlow, newAmount);
    } catch (const std::exception& e) {
      platform::showError(e, QString(), QString(), platform::Icon::None);
      return;
    }
  }
  // Reached after the write went through or was not needed, so a failed write leaves both members
  // at their old values.
  if (newFlow) SworkMark = *newFlow;
  // The caller shows whole amounts; a half goes to the even neighbour (12.5 shows 12).
  if (newAmount) SworkAmount = text::clampToInt<qint32>(std::nearbyint(*newAmount));
  accept();
}

}  // namespace polt::scheduling
