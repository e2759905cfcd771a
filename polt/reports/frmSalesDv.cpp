/*
 * Lists the jobs due in a period and shows how many were due, how many were on time and the
 * resulting rate. One query gives the rows together with the totals by job and by quantity, and
 * the radio buttons decide which pair is displayed. The month arrows set the pickers to a whole
 * month and run that same query. Printing takes the grid's rows and the three result boxes as they
 * stand, so it depends on a query made before.
 */
#include "polt/reports/frmSalesDv.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "polt/core/PrintBuffer.h"
#include "polt/core/Session.h"
#include "polt/reports/Performance.h"
#include "polt/reports/ReportLayouts.h"
#include "polt/reports/WindowParts.h"
#include "polt/shell/Named.h"

namespace polt::reports {

namespace {

// The columns of the delivery grid this window reads back.
namespace salesdvcol {
// Command2_Click tests this column in row 1: empty means that there is no result to print.
constexpr int kOrder = 1;
}

}  // namespace

using shell::named;

frmSalesDv::frmSalesDv(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmSalesDv"));
  setWindowTitle(QStringLiteral("交期準確率查詢"));
  const auto [first, last] = previousMonth(platform::clock().today());
  // Label and box are references to the member pointers, so each call sets the members themselves.
  // The boxes are read-only because only a query fills them.
  auto result = [this](QLabel*& label, QLineEdit*& box, const QString& caption, const QString& labelName,
                       const QString& boxName) {
    label = named(new QLabel(caption, this), labelName);
    box = named(new QLineEdit(this), boxName);
    box->setReadOnly(true);
  };
  result(Label3, Text2, QStringLiteral("應完工數："), QStringLiteral("Label3"), QStringLiteral("Text2"));
  result(Label4, Text3, QStringLiteral("準時完成件數："), QStringLiteral("Label4"), QStringLiteral("Text3"));
  result(Label5, Text4, QStringLiteral("交期準確率："), QStringLiteral("Label5"), QStringLiteral("Text4"));
  Label1 = named(new QLabel(QStringLiteral("查詢期間(&D)："), this), QStringLiteral("Label1"));
  DTPicker1 = datePicker(this, QStringLiteral("DTPicker1"), QStringLiteral("查詢開始日期"), first);
  DTPicker2 = datePicker(this, QStringLiteral("DTPicker2"), QStringLiteral("查詢結尾日期"), last);
  Label1->setBuddy(DTPicker1);
  Label2 = named(new QLabel(QStringLiteral("查詢月份(&D)："), this), QStringLiteral("Label2"));
  Text1 = named(new QLineEdit(monthText(first), this), QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Label2->setBuddy(Text1);
  Option1 = named(new QRadioButton(QStringLiteral("以製程號為單位"), this), QStringLiteral("Option1"));
  Option2 = named(new QRadioButton(QStringLiteral("產品數量為單位"), this), QStringLiteral("Option2"));
  // One unit is chosen from the start, so the first query already knows which totals to show.
  Option1->setChecked(true);
  Command1 = named(new QPushButton(QStringLiteral("查      詢  (&S)"), this), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("列      印  (&P)"), this), QStringLiteral("Command2"));
  Command3 = named(new QPushButton(QStringLiteral("月報表 (&M)"), this), QStringLiteral("Command3"));
  Command5 = named(new QPushButton(QStringLiteral("年度報表 (&Y)"), this), QStringLiteral("Command5"));
  Command4 = named(new QPushButton(QStringLiteral("離      開 (&X)"), this), QStringLiteral("Command4"));
  Check1 = named(new QCheckBox(QStringLiteral("僅計算未交貨準確率"), this), QStringLiteral("Check1"));
  MSHFlexGrid1 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid1->setFixedCols(0);
  MSHFlexGrid1->setEditable(grid::EditMode::None);
  twoLineRows(MSHFlexGrid1);
  SetGridHeads();

  auto* results = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Label3, Text2, Label4, Text3, Label5, Text4}) results->addWidget(w);
  auto* side = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, DTPicker1, DTPicker2, Label2}) side->addWidget(w);
  auto* month = new QHBoxLayout;
  month->addWidget(Text1);
  month->addLayout(upDown(this, UpDown1Up, UpDown1Down));
  side->addLayout(month);
  for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, Command1, Command2, Command3, Command5, Command4, Check1})
    side->addWidget(w);
  side->addStretch();
  auto* body = new QHBoxLayout;
  body->addWidget(MSHFlexGrid1, 1);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(results);
  layout->addLayout(body, 1);
  resize(1000, 560);

  connect(Command1, &QPushButton::clicked, this, &frmSalesDv::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmSalesDv::Command2_Click);
  switchWindow(Command3, this, StaffWindows::openMonthly);
  switchWindow(Command5, this, StaffWindows::openAnnual);
  connect(Command4, &QPushButton::clicked, this, &QWidget::close);
  connect(UpDown1Up, &QToolButton::clicked, this, [this] { stepMonth(1); });
  connect(UpDown1Down, &QToolButton::clicked, this, [this] { stepMonth(-1); });
}

// Called by the constructor and after each Clear. It keeps room for the heading and one blank row,
// and leaves a larger grid at its size.
void frmSalesDv::SetGridHeads() {
  // The carriage return splits the second heading in two, in step with a column that carries both
  // the order and the issue number.
  static const char* heads[] = {"製令流水號", "訂單編號\r發料單號", "產品編號/名稱", "數量", "交期", "交貨日"};
  static const int widths[] = {1100, 1700, 3450, 700, 950, 1050};
  MSHFlexGrid1->setCols(6);
  if (MSHFlexGrid1->Rows() < 2) MSHFlexGrid1->setRows(2);
  for (int c = 0; c < 6; ++c) {
    MSHFlexGrid1->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    MSHFlexGrid1->setColWidth(c, widths[c]);
  }
  // Quantity and due date, columns 3 and 4, are left at the grid's own alignment.
  for (int c : {0, 1, 2, 5}) MSHFlexGrid1->setColAlignment(c, grid::Align::Left);
}

// Moves on from the month in the read-only box and replaces whatever days the pickers held. A
// month text that gives no valid date changes nothing and starts no query.
void frmSalesDv::stepMonth(int months) {
  const QDate shown = monthTextToDate(Text1->text());
  if (!shown.isValid()) return;
  const QDate next = shown.addMonths(months);
  Text1->setText(monthText(next));
  DTPicker1->setDate(next);
  // One month on and one day back gives the month's end: for February 2024, 1 February leads to 1
  // March and then to 29 February.
  DTPicker2->setDate(next.addMonths(1).addDays(-1));
  Command1_Click();
}

void frmSalesDv::Command1_Click() {
  if (!shell::datesRead({DTPicker1, DTPicker2})) return;
  try {
    const Accuracy result = deliveryAccuracy(*openDatabase(), DTPicker1->date(), DTPicker2->date(), Check1->isChecked());
    BusyPointer busy;
    // Painting stays off until the rows and bands are in place; the catch block switches it on
    // again if anything throws in between.
    MSHFlexGrid1->setRedraw(false);
    MSHFlexGrid1->Clear();
    // An empty result still gets one blank row: 0 jobs make 2 rows, 5 jobs make 6. The blank row
    // replaces the rows of the query before and lets Command2_Click recognise that nothing was
    // found.
    MSHFlexGrid1->setRows(int(std::max<size_t>(result.rows.size(), 1)) + 1);
    SetGridHeads();
    for (size_t i = 0; i < result.rows.size(); ++i) {
      const AccuracyRow& row = result.rows[i];
      // The cells follow the order of the headings in SetGridHeads, and the loop's index is the
      // column.
      const QString cells[] = {row.serial, row.orderAndIssue, row.product, row.quantity, row.dueDate, row.delivered};
      for (int c = 0; c < 6; ++c) MSHFlexGrid1->setTextMatrix(int(i) + 1, c, cells[c]);
    }
    paintBands(MSHFlexGrid1, 0, kBandGreen);
    MSHFlexGrid1->setRedraw(true);
    // The unit is read here and nowhere else, so changing the radio button takes effect with the
    // next query.
    const bool jobs = Option1->isChecked();
    // Total and hits must come from the same unit, or the rate would compare jobs with pieces.
    const double total = jobs ? result.totalJobs : result.totalQuantity;
    const double hits = jobs ? result.hitJobs : result.hitQuantity;
    Text2->setText(text::numberText(total));
    Text3->setText(text::numberText(hits));
    // Nothing due (or no quantity) has no rate: the box says so by staying empty.
    Text4->setText(Accuracy::rateText(hits, total).value_or(QString()));
  } catch (const std::exception& e) {
    MSHFlexGrid1->setRedraw(true);
    reportFailure(e, QString(), true);
  }
}

void frmSalesDv::Command2_Click() {
  // The row count comes first so that row 1 exists when its cell is read. The blank row left by
  // the constructor or by an empty result is caught by the second test.
  if (MSHFlexGrid1->Rows() < 2 || MSHFlexGrid1->TextMatrix(1, salesdvcol::kOrder).isEmpty()) {
    platform::inform(QStringLiteral("無資料列印,請先查詢統計資料!"), QStringLiteral("無資料"));
    return;
  }
  if (!shell::datesRead({DTPicker1, DTPicker2})) return;
  try {
    // Columns 0 to 5 are staged, each cell's text passing through printCellText on its way to the
    // print buffer.
    const db::Recordset staged = stagePrintRows(*openDatabase(), gridRows(MSHFlexGrid1, 0, 5, printCellText));
    // Each result is printed as its label's caption followed by the box's text, so with 12 jobs
    // due the line reads 應完工數：12. Changing a caption in the window changes the printed line as
    // well.
    showReport(RptSalesDv(staged, periodCaption(DTPicker1->date(), DTPicker2->date()), Label3->text() + Text2->text(),
                          Label4->text() + Text3->text(), Label5->text() + Text4->text()),
               this);
  } catch (const std::exception& e) {
    reportFailure(e);
  }
}

}  // namespace polt::reports
