#include "polt/scheduling/frmMRP_SQL.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "polt/shell/Named.h"

namespace polt::scheduling {

using shell::named;

namespace {
const std::pair<const char*, const char*> kOperators[] = {
    {"=", "="}, {">", ">"}, {"<", "<"}, {"包含", "contains"}, {"介於", "between"}};

QComboBox* columnBox(QWidget* parent, const QString& name) {
  auto* box = named(new QComboBox(parent), name);
  box->addItem(QString());
  for (const auto& [label, column] : frmMRP_SQL::columns()) box->addItem(label, column);
  return box;
}
}  // namespace

const std::vector<std::pair<QString, QString>>& frmMRP_SQL::columns() {
  static const std::vector<std::pair<QString, QString>> list = {
      {QStringLiteral("製程流水號"), QStringLiteral("SNum")},  {QStringLiteral("訂單編號"), QStringLiteral("OrderNum")},
      {QStringLiteral("發料單號"), QStringLiteral("MarkNum")}, {QStringLiteral("客戶"), QStringLiteral("CusName")},
      {QStringLiteral("產品編號"), QStringLiteral("PrtNum")},  {QStringLiteral("產品名稱"), QStringLiteral("PrtName")},
      {QStringLiteral("數量"), QStringLiteral("MarkQ")},       {QStringLiteral("列帳"), QStringLiteral("ListAcc")},
      {QStringLiteral("交期"), QStringLiteral("OrderDate")},   {QStringLiteral("計畫開始"), QStringLiteral("PlanStart")},
      {QStringLiteral("出貨單號"), QStringLiteral("DvrNo")},   {QStringLiteral("出貨日期"), QStringLiteral("DvrDate")}};
  return list;
}

frmMRP_SQL::frmMRP_SQL(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMRP_SQL"));
  setWindowTitle(QStringLiteral("生管作業排序方式及設定"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("欄位"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("條件"), this), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("內容"), this), 0, 2, 1, 2);
  for (int i = 0; i < 4; ++i) {
    ConditionRow& r = rows[size_t(i)];
    r.column = columnBox(this, QStringLiteral("Combo1_%1").arg(i));
    r.op = named(new QComboBox(this), QStringLiteral("Combo2_%1").arg(i));
    for (const auto& [label, op] : kOperators) r.op->addItem(QString::fromUtf8(label), QString::fromUtf8(op));
    r.value = named(new QLineEdit(this), QStringLiteral("Text1_%1").arg(i));
    r.value2 = named(new QLineEdit(this), QStringLiteral("Text2_%1").arg(i));
    r.value2->setEnabled(false);
    connect(r.op, &QComboBox::currentIndexChanged, r.value2,
            [box = r.op, second = r.value2](int) { second->setEnabled(box->currentData() == QStringLiteral("between")); });
    grid->addWidget(r.column, 1 + i, 0);
    grid->addWidget(r.op, 1 + i, 1);
    grid->addWidget(r.value, 1 + i, 2);
    grid->addWidget(r.value2, 1 + i, 3);
  }
  optAnd = named(new QRadioButton(QStringLiteral("AND"), this), QStringLiteral("Option1"));
  optOr = named(new QRadioButton(QStringLiteral("OR"), this), QStringLiteral("Option2"));
  optAnd->setChecked(true);
  grid->addWidget(optAnd, 5, 0);
  grid->addWidget(optOr, 5, 1);
  grid->addWidget(new QLabel(QStringLiteral("開始："), this), 6, 0);
  cmbStart = columnBox(this, QStringLiteral("Combo3"));
  txtStart = named(new QLineEdit(this), QStringLiteral("Text3"));
  grid->addWidget(cmbStart, 6, 1);
  grid->addWidget(txtStart, 6, 2, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("排序："), this), 7, 0);
  cmbSort = columnBox(this, QStringLiteral("Combo4"));
  grid->addWidget(cmbSort, 7, 1);
  cmdOK = named(new QPushButton(QStringLiteral("確定(&O)"), this), QStringLiteral("Command1"));
  cmdCancel = named(new QPushButton(QStringLiteral("取消(&C)"), this), QStringLiteral("Command2"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 8, 0, 1, 4);
  connect(cmdOK, &QPushButton::clicked, this, &frmMRP_SQL::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    mYn = 0;
    reject();
  });
}

void frmMRP_SQL::cmdOK_Click() {
  JobQuery q;
  for (const ConditionRow& r : rows) {
    const QString column = r.column->currentData().toString();
    if (column.isEmpty()) continue;
    q.conditions.push_back({column, r.op->currentData().toString(), r.value->text(), r.value2->text()});
  }
  q.joinWithOr = optOr->isChecked();
  q.startColumn = cmbStart->currentData().toString();
  q.startValue = q.startColumn.isEmpty() ? QString() : txtStart->text();
  q.sortColumn = cmbSort->currentData().toString();
  query = q;
  mYn = 1;
  accept();
}

}  // namespace polt::scheduling
