/*
 * Asks for confirmation before a CSV import, and whether the file carries amounts, and answers
 * through InStype. The constructor builds the controls; each showing then refills the question
 * from MsgStr and the option from the stored setting, so MsgStr has to be set before the dialog is
 * shown. Both buttons write InStype before they close the dialog.
 */
#include "polt/shell/frmInMrpS.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/services/Twips.h"
#include "polt/core/PoltSettings.h"
#include "polt/shell/Named.h"

namespace polt::shell {

const QString frmInMrpS::kFormatLine = QStringLiteral(
    "\n\n轉入格式為：訂單編號,發料單號,產品編號,產品名稱,數量,列帳-交期-客戶-圖別,計畫開始,金額(含金額時)");

frmInMrpS::frmInMrpS(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmInMrpS"));
  setWindowTitle(QStringLiteral("確認CSV檔案轉入資料庫"));
  setModal(true);
  Label1 = named(new QLabel(this), QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Frame1 = named(new QGroupBox(QStringLiteral("轉入選項"), this), QStringLiteral("Frame1"));
  Option1[0] = named(new QRadioButton(QStringLiteral("不含金額"), Frame1), QStringLiteral("Option1_0"));
  Option1[1] = named(new QRadioButton(QStringLiteral("含金額"), Frame1), QStringLiteral("Option1_1"));
  CmdOk = named(new QPushButton(QStringLiteral("確       定 (&Y)"), this), QStringLiteral("CmdOk"));
  CmdCancel = named(new QPushButton(QStringLiteral("取      消 (&C)"), this), QStringLiteral("CmdCancel"));

  auto* options = new QHBoxLayout(Frame1);
  options->addWidget(Option1[0]);
  options->addWidget(Option1[1]);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CmdOk);
  buttons->addWidget(CmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  Label1->setMinimumWidth(platform::twipsToPx(this, 4900));

  // The setting holds the button's index while InStype is one higher: choosing the second option
  // stores "1", and OK then returns 2. The signal is clicked, which setChecked does not send, so
  // Form_Load does not write the setting back.
  for (int i = 0; i < 2; ++i)
    connect(Option1[size_t(i)], &QRadioButton::clicked, this, [i] { rememberPoltSetting(key::kInMrpS, QString::number(i)); });
  connect(CmdOk, &QPushButton::clicked, this, [this] {
    InStype = Option1[0]->isChecked() ? 1 : 2;
    accept();
  });
  connect(CmdCancel, &QPushButton::clicked, this, [this] {
    InStype = 0;
    reject();
  });
}

void frmInMrpS::Form_Load() {
  Label1->setText(QStringLiteral("確定將 ") + MsgStr + QStringLiteral(" 檔案轉入資料庫中?") + kFormatLine);
  const QString chosen = poltSetting(key::kInMrpS);
  // A stored text other than "0" or "1" leaves both buttons as they were.
  if (chosen == QStringLiteral("0")) Option1[0]->setChecked(true);
  if (chosen == QStringLiteral("1")) Option1[1]->setChecked(true);
}

void frmInMrpS::showEvent(QShowEvent* event) {
  Form_Load();
  QDialog::showEvent(event);
}

}  // namespace polt::shell
