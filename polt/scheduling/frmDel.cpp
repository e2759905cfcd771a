/*
 * Asks for confirmation of a deletion and leaves the answer in DelYN: 0 for cancelled, 1 for
 * confirmed, 2 for confirmed with the box ticked.
 */
#include "polt/scheduling/frmDel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "polt/core/PoltSettings.h"
#include "polt/shell/Named.h"

namespace polt::scheduling {

using shell::named;

frmDel::frmDel(const QString& MsgTxt, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDel"));
  setWindowTitle(QStringLiteral("確認刪除"));
  Label1 = named(new QLabel(MsgTxt, this), QStringLiteral("Label1"));
  Check1 = named(new QCheckBox(QStringLiteral("刪除已轉製程的流水號"), this), QStringLiteral("Check1"));
  Check1->setChecked(poltSetting(QStringLiteral("DELS")) == QLatin1String("1"));
  cmdOK = named(new QPushButton(QStringLiteral("確定(&O)"), this), QStringLiteral("Command1"));
  cmdCancel = named(new QPushButton(QStringLiteral("取消(&C)"), this), QStringLiteral("Command2"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Check1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  // The clicked signal comes from the user's click, not from setChecked, so showing the stored
  // choice does not write it again. The choice is remembered at once, even if the dialog is then
  // cancelled.
  connect(Check1, &QCheckBox::clicked, this,
          [](bool on) { rememberPoltSetting(QStringLiteral("DELS"), on ? QStringLiteral("1") : QStringLiteral("0")); });
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    // Set before accept, so the answer is in place when the dialog closes.
    DelYN = Check1->isChecked() ? 2 : 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    DelYN = 0;
    reject();
  });
}

}  // namespace polt::scheduling
