#include "polt/shell/frmUser_Edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/services/Services.h"
#include "platform/widgets/ShownValue.h"
#include "polt/shell/IdBox.h"
#include "polt/shell/Named.h"

namespace polt::shell {

frmUser_Edit::frmUser_Edit(int mode, const QString& caption, const ListRow& row, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmUser_Edit"));
  setWindowTitle(caption);
  setModal(true);
  lblLabels0 = named(new QLabel(QStringLiteral("代號："), this), QStringLiteral("lblLabels0"));
  lblLabels1 = named(new QLabel(QStringLiteral("姓名："), this), QStringLiteral("lblLabels1"));
  lblLabels4 = named(new QLabel(QStringLiteral("業績目標："), this), QStringLiteral("lblLabels4"));
  lblLabels2 = named(new QLabel(QStringLiteral("密碼："), this), QStringLiteral("lblLabels2"));
  lblLabels3 = named(new QLabel(QStringLiteral("驗證："), this), QStringLiteral("lblLabels3"));
  txtField0 = named(new QLineEdit(this), QStringLiteral("txtField0"));
  refuseIdsLongerThanTwo(txtField0);
  txtField0->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 255, 192); }"));
  txtField1 = named(new QLineEdit(this), QStringLiteral("txtField1"));
  txtField4 = named(new QLineEdit(this), QStringLiteral("txtField4"));
  txtField2 = named(new QLineEdit(this), QStringLiteral("txtField2"));
  txtField2->setEchoMode(QLineEdit::Password);
  txtField3 = named(new QLineEdit(this), QStringLiteral("txtField3"));
  txtField3->setEchoMode(QLineEdit::Password);

  Frame1 = new QGroupBox(QStringLiteral("權限"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Option1_0 = named(new QRadioButton(QStringLiteral("生管"), Frame1), QStringLiteral("Option1_0"));
  Option1_1 = named(new QRadioButton(QStringLiteral("操作"), Frame1), QStringLiteral("Option1_1"));
  Option1_2 = named(new QRadioButton(QStringLiteral("廠務"), Frame1), QStringLiteral("Option1_2"));
  auto* options = new QVBoxLayout(Frame1);
  options->addWidget(Option1_0);
  options->addWidget(Option1_1);
  options->addWidget(Option1_2);

  cmdOK = new QPushButton(QStringLiteral("確定(&O)"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

  auto* grid = new QGridLayout;
  const std::pair<QLabel*, QLineEdit*> rows[] = {
      {lblLabels0, txtField0}, {lblLabels1, txtField1}, {lblLabels4, txtField4}, {lblLabels2, txtField2},
      {lblLabels3, txtField3}};
  int r = 0;
  for (const auto& [l, b] : rows) {
    grid->addWidget(l, r, 0);
    grid->addWidget(b, r, 1);
    ++r;
  }
  grid->addWidget(Frame1, 0, 2, 5, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  if (mode == 1) {
    platform::showValue(txtField0, row.id);
    platform::showValue(txtField1, row.name);
    platform::showValue(txtField4, row.target);
    const int power = powerOfText(row.powerText);
    (power == kOperator ? Option1_1 : power == kProductionControl ? Option1_0 : Option1_2)->setChecked(true);
    txtField0->setEnabled(false);
    lblLabels0->setEnabled(false);
  } else {
    Option1_1->setChecked(true);
  }
  optionChosen();

  for (QRadioButton* o : {Option1_0, Option1_1, Option1_2}) connect(o, &QRadioButton::toggled, this, &frmUser_Edit::optionChosen);
  connect(cmdOK, &QPushButton::clicked, this, &frmUser_Edit::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmUser_Edit::reject);
  for (QLineEdit* box : {txtField0, txtField1, txtField2, txtField3})
    connect(box, &QLineEdit::textChanged, this, &frmUser_Edit::refreshOk);
  for (QRadioButton* o : {Option1_0, Option1_1, Option1_2}) connect(o, &QRadioButton::toggled, this, &frmUser_Edit::refreshOk);
  refreshOk();
}

int frmUser_Edit::chosenPower() const {
  if (Option1_0->isChecked()) return kProductionControl;
  if (Option1_2->isChecked()) return kFactoryAffairs;
  return kOperator;
}

void frmUser_Edit::optionChosen() {
  const bool withPassword = chosenPower() != kOperator;
  for (QWidget* w : std::initializer_list<QWidget*>{lblLabels2, lblLabels3, txtField2, txtField3}) w->setEnabled(withPassword);
}

void frmUser_Edit::refreshOk() {
  bool ready = !txtField0->text().isEmpty() && !txtField1->text().isEmpty();
  if (chosenPower() != kOperator) ready = ready && !txtField2->text().isEmpty() && !txtField3->text().isEmpty();
  cmdOK->setEnabled(ready);
}

void frmUser_Edit::keep(const UserEntry& entry) {
  txtField0->setText(entry.id);
  txtField1->setText(entry.name);
  txtField4->setText(entry.target);
  (entry.power == kOperator ? Option1_1 : entry.power == kProductionControl ? Option1_0 : Option1_2)->setChecked(true);
  txtField2->setText(entry.password);
  txtField3->setText(entry.password);
  optionChosen();
  refreshOk();
}

void frmUser_Edit::cmdOK_Click() {
  const int power = chosenPower();
  if (power != kOperator && txtField2->text() != txtField3->text()) {
    platform::inform(QStringLiteral("密碼與驗證錯誤,請重新輸入!"), QStringLiteral("密碼錯誤"));
    return;
  }
  // The target is checked here, so that a target the column cannot hold never closes the editor and loses what
  // was typed.
  if (!txtField4->text().isEmpty()) {
    try {
      targetValue(txtField4->text());
    } catch (const db::Error& e) {
      platform::inform(e.number() == 6 ? QStringLiteral("業績目標超出範圍,請重新輸入!")
                                       : QStringLiteral("業績目標只允許輸入數字,請重新輸入!"),
                       QStringLiteral("業績目標錯誤"));
      txtField4->setFocus();
      return;
    }
  }
  mobjCol_Shippers.id = txtField0->text();
  mobjCol_Shippers.name = txtField1->text();
  mobjCol_Shippers.password = power == kOperator ? QString() : txtField2->text();
  mobjCol_Shippers.power = power;
  mobjCol_Shippers.target = txtField4->text().isEmpty() ? QStringLiteral("0") : txtField4->text();
  mblnUpdate = true;
  accept();
}

}  // namespace polt::shell
