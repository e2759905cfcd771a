/*
 * Collects the search conditions, the starting point and the sort field for the job list and turns
 * them into a JobQuery. The constructor fills the field lists from columns() and restores the last
 * start and sort choices from the settings. Picking a field in a condition row calls fieldPicked,
 * which offers the operators suited to it. cmdOK_Click checks the values, then sets query and mYn
 * together, so a caller should look at mYn before it uses query.
 */
#include "polt/scheduling/frmMRP_SQL.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/Session.h"
#include "polt/shell/Named.h"

namespace polt::scheduling {

using shell::named;

namespace {
const QString kFirstCaption = QStringLiteral("製程流水號");

// The operators a field offers, as shown and as the query knows them.
std::vector<std::pair<QString, QString>> operatorsOf(const QString& column) {
  // Text fields offer a partial match first, and since fieldPicked selects entry 0, that is their
  // default.
  static const QStringList texts = {QStringLiteral("OrderNum"), QStringLiteral("MarkNum"), QStringLiteral("CusName"),
                                    QStringLiteral("PrtNum"), QStringLiteral("PrtName"), QStringLiteral("DvrNo")};
  if (texts.contains(column)) return {{QStringLiteral("*"), QStringLiteral("contains")}, {QStringLiteral("="), QStringLiteral("=")}};
  if (column == QLatin1String("ListAcc")) return {{QStringLiteral("="), QStringLiteral("=")}};
  // The remaining fields can be compared by size. Only "between" needs the second value box.
  return {{QStringLiteral("="), QStringLiteral("=")},
          {QStringLiteral(">"), QStringLiteral(">")},
          {QStringLiteral("<"), QStringLiteral("<")},
          {QStringLiteral("><"), QStringLiteral("between")}};
}

// A list of the fields' captions (the first `count` of them) behind an empty entry; it takes no typed text.
QComboBox* fieldBox(QWidget* parent, const QString& name, size_t count = 12) {
  auto* box = named(new QComboBox(parent), name);
  // The empty entry carries no data, so its currentData turns into an empty string. That is how
  // the rest of the dialog recognises that no field is chosen.
  box->addItem(QString());
  const auto& columns = frmMRP_SQL::columns();
  // The caption is what the user sees, and the column name travels as item data. The query
  // therefore gets only names from the fixed list, not typed ones.
  for (size_t i = 0; i < count && i < columns.size(); ++i) box->addItem(columns[i].first, columns[i].second);
  return box;
}

void showCaption(QComboBox* box, const QString& caption) {
  // A caption that is not in the list, for instance from an old setting, falls back to the empty
  // entry.
  const int at = box->findText(caption);
  box->setCurrentIndex(at < 0 ? 0 : at);
}

QFrame* separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}
}  // namespace

// Order and captions both matter. The start box takes the first three entries: SNum, OrderNum and
// MarkNum. The captions are also what SQL_Top1 and SQL_Stored remember, so after renaming one, a
// stored choice is no longer found and the box starts empty.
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
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* conditions = named(new QGroupBox(QStringLiteral("查詢條件"), this), QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(conditions);
  optAnd = named(new QRadioButton(QStringLiteral("AND"), conditions), QStringLiteral("Option1_0"));
  optOr = named(new QRadioButton(QStringLiteral("OR"), conditions), QStringLiteral("Option1_1"));
  optAnd->setChecked(true);
  auto* join = new QHBoxLayout;
  join->addWidget(optAnd);
  join->addWidget(optOr);
  join->addStretch();
  grid->addLayout(join, 0, 0, 1, 4);
  for (int i = 0; i < 4; ++i) {
    ConditionRow& r = rows[size_t(i)];
    r.column = fieldBox(conditions, QStringLiteral("Combo1_%1").arg(i));
    r.op = named(new QComboBox(conditions), QStringLiteral("Combo2_%1").arg(i));
    // Operator and value stay locked until fieldPicked knows the field, because the operators
    // depend on it.
    r.op->setEnabled(false);
    r.op->setMinimumContentsLength(3);
    r.value = named(new QLineEdit(conditions), QStringLiteral("Text1_%1").arg(i));
    r.value->setEnabled(false);
    r.value2 = named(new QLineEdit(conditions), QStringLiteral("Text2_%1").arg(i));
    r.value2->hide();
    // The row number is captured by value, so each box reports its own row after the loop has
    // ended.
    connect(r.column, &QComboBox::currentIndexChanged, this, [this, i](int) { fieldPicked(i); });
    // Shows the second value box for "between" only. When fieldPicked clears the operator list,
    // the current data becomes empty and the box is hidden again.
    connect(r.op, &QComboBox::currentIndexChanged, r.value2,
            [box = r.op, second = r.value2](int) { second->setVisible(box->currentData() == QStringLiteral("between")); });
    grid->addWidget(r.column, 1 + i, 0);
    grid->addWidget(r.op, 1 + i, 1);
    grid->addWidget(r.value, 1 + i, 2);
    grid->addWidget(r.value2, 1 + i, 3);
  }

  auto* range = named(new QGroupBox(QStringLiteral("查詢範圍"), this), QStringLiteral("Frame2"));
  auto* rangeRow = new QHBoxLayout(range);
  cmbStart = fieldBox(range, QStringLiteral("Combo3"), 3);
  txtStart = named(new QLineEdit(range), QStringLiteral("Text3"));
  rangeRow->addWidget(new QLabel(QStringLiteral("在"), range));
  rangeRow->addWidget(cmbStart);
  rangeRow->addWidget(txtStart);
  rangeRow->addWidget(new QLabel(QStringLiteral("之後"), range));
  // The stored values are put in before the signals are connected below, so that restoring them
  // does not write them back as new choices.
  showCaption(cmbStart, poltSetting(QStringLiteral("SQL_Top1")).isEmpty() ? kFirstCaption : poltSetting(QStringLiteral("SQL_Top1")));
  const QString top2 = poltSetting(QStringLiteral("SQL_Top2"));
  txtStart->setText(top2.isEmpty() ? QStringLiteral("1") : top2);

  auto* order = named(new QGroupBox(QStringLiteral("排序方式"), this), QStringLiteral("Frame3"));
  cmbSort = fieldBox(order, QStringLiteral("Combo4"));
  (new QHBoxLayout(order))->addWidget(cmbSort);
  const QString stored = poltSetting(QStringLiteral("SQL_Stored"));
  showCaption(cmbSort, stored.isEmpty() ? kFirstCaption : stored);

  // Remembered as soon as chosen, whether the dialog then ends with OK or Cancel.
  connect(cmbStart, &QComboBox::currentIndexChanged, this,
          [this](int) { rememberPoltSetting(QStringLiteral("SQL_Top1"), cmbStart->currentText()); });
  // Runs on every change of the text, so each keystroke updates the setting.
  connect(txtStart, &QLineEdit::textChanged, this, [](const QString& t) { rememberPoltSetting(QStringLiteral("SQL_Top2"), t); });
  connect(cmbSort, &QComboBox::currentIndexChanged, this,
          [this](int) { rememberPoltSetting(QStringLiteral("SQL_Stored"), cmbSort->currentText()); });

  Label3 = named(new QLabel(this), QStringLiteral("Label3"));
  // The count of jobs is the dialog's opening read: a failure is said once, and the dialog does not open.
  platform::openingRead(*this, [this] {
    auto connection = openDatabase();
    // The label shows the highest serial number and then the number of jobs: with jobs 1, 2 and 5
    // it ends in 5 / 3.
    const db::Recordset rs = connection->query(QStringLiteral("SELECT MAX(SNum), COUNT(*) FROM Mark"));
    Label3->setText(QStringLiteral("製令資料筆數：") + rs.value(0, 0).toString() + QStringLiteral(" / ") +
                    rs.value(0, 1).toString());
  }, QStringLiteral(" "), QString());

  cmdOK = named(new QPushButton(QStringLiteral("確       定 (&Y)"), this), QStringLiteral("Command1"));
  cmdCancel = named(new QPushButton(QStringLiteral("取      消 (&C)"), this), QStringLiteral("Command2"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Label3, 1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(conditions);
  layout->addWidget(range);
  layout->addWidget(order);
  layout->addWidget(separator(this));
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &frmMRP_SQL::cmdOK_Click);
  // Cancel leaves query alone. The start and sort choices have been remembered by then and are not
  // taken back.
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    mYn = 0;
    reject();
  });
}

void frmMRP_SQL::fieldPicked(int i) {
  ConditionRow& r = rows[size_t(i)];
  const QString column = r.column->currentData().toString();
  // Going back to the empty entry leaves operator and value as they are. They do no harm, since
  // cmdOK_Click skips a row without a field.
  if (column.isEmpty()) return;
  r.op->setEnabled(true);
  r.value->setEnabled(true);
  // The old operators have to go first: the previous field may have offered some that the new one
  // does not.
  r.op->clear();
  for (const auto& [shown, op] : operatorsOf(column)) r.op->addItem(shown, op);
  r.op->setCurrentIndex(0);
}

void frmMRP_SQL::cmdOK_Click() {
  // A value that cannot stand for its field is refused here, so that it never changes what is listed.
  const auto refuse = [this](const QString& caption, QLineEdit* box) {
    platform::inform(QStringLiteral("「") + caption + QStringLiteral("」的查詢值無法使用,請重新輸入!"),
                     QStringLiteral("查詢條件錯誤"));
    // The focus goes to the box with the refused value, and the dialog stays open.
    box->setFocus();
  };
  // Built in a local object and copied to query only after every check has passed, so a refusal
  // halfway leaves the earlier query untouched.
  JobQuery q;
  for (const ConditionRow& r : rows) {
    const QString column = r.column->currentData().toString();
    // Rows without a field are left out, so the query may end up with no conditions at all.
    if (column.isEmpty()) continue;
    const QString op = r.op->currentData().toString();
    // A partial match takes any text, so only the other operators need a value readable for the
    // field: a number field compared with > is checked, a name searched with * is not.
    if (op != QLatin1String("contains")) {
      if (!conditionValueReadable(column, r.value->text())) return refuse(r.column->currentText(), r.value);
      if (op == QLatin1String("between") && !conditionValueReadable(column, r.value2->text()))
        return refuse(r.column->currentText(), r.value2);
    }
    // The second value goes along even when its box is hidden; the operator tells whether it
    // counts.
    q.conditions.push_back({column, op, r.value->text(), r.value2->text()});
  }
  const QString startColumn = cmbStart->currentData().toString();
  // An empty start value passes unchecked, and so does any text when no start field is chosen.
  if (!startColumn.isEmpty() && !txtStart->text().isEmpty() && !conditionValueReadable(startColumn, txtStart->text()))
    return refuse(cmbStart->currentText(), txtStart);
  q.joinWithOr = optOr->isChecked();
  q.startColumn = cmbStart->currentData().toString();
  // Without a start field the text in the box has no meaning, so it is dropped rather than handed
  // on.
  q.startValue = q.startColumn.isEmpty() ? QString() : txtStart->text();
  q.sortColumn = cmbSort->currentData().toString();
  query = q;
  mYn = 1;
  accept();
}

}  // namespace polt::scheduling
