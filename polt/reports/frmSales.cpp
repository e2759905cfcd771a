/*
 * Queries the staff's output for the days between two date pickers, fills the grid with one row a
 * person, and prints from the grid rather than from a new query. The month arrows set both pickers
 * to a whole month and run the same query as the button. Printing therefore needs a query first,
 * and takes the rows as they stand in the grid.
 */
#include "polt/reports/frmSales.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "polt/core/PrintBuffer.h"
#include "polt/core/Session.h"
#include "polt/reports/Performance.h"
#include "polt/reports/ReportLayouts.h"
#include "polt/reports/WindowParts.h"
#include "polt/shell/Named.h"

namespace polt::reports {

namespace {

// The columns of the sales grid this window reads back.
namespace salescol {
// Command2_Click looks at this column in row 1 to tell a result from the blank row of an unfilled
// grid.
constexpr int kName = 1;
}

}  // namespace

using shell::named;

frmSales::frmSales(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmSales"));
  setWindowTitle(QStringLiteral("員工業績月統計"));
  // The pickers and the month box all start from this one pair, so they agree when the window
  // opens.
  const auto [first, last] = previousMonth(platform::clock().today());
  Label1 = named(new QLabel(QStringLiteral("查詢期間(&D)："), this), QStringLiteral("Label1"));
  DTPicker1 = datePicker(this, QStringLiteral("DTPicker1"), QStringLiteral("查詢開始日期"), first);
  DTPicker2 = datePicker(this, QStringLiteral("DTPicker2"), QStringLiteral("查詢結尾日期"), last);
  Label1->setBuddy(DTPicker1);
  Label2 = named(new QLabel(QStringLiteral("查詢月份(&D)："), this), QStringLiteral("Label2"));
  Text1 = named(new QLineEdit(monthText(first), this), QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Label2->setBuddy(Text1);
  Command1 = named(new QPushButton(QStringLiteral("查      詢  (&S)"), this), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("列      印  (&P)"), this), QStringLiteral("Command2"));
  Command3 = named(new QPushButton(QStringLiteral("年度報表 (&Y)"), this), QStringLiteral("Command3"));
  Command5 = named(new QPushButton(QStringLiteral("交期準確率 (&H)"), this), QStringLiteral("Command5"));
  Command4 = named(new QPushButton(QStringLiteral("離      開 (&X)"), this), QStringLiteral("Command4"));
  MSHFlexGrid1 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid1->setFixedCols(0);
  MSHFlexGrid1->setEditable(grid::EditMode::None);
  SetGridHeads();

  auto* side = new QVBoxLayout;
  side->addWidget(Label1);
  side->addWidget(DTPicker1);
  side->addWidget(DTPicker2);
  side->addWidget(Label2);
  auto* month = new QHBoxLayout;
  month->addWidget(Text1);
  month->addLayout(upDown(this, UpDown1Up, UpDown1Down));
  side->addLayout(month);
  for (QPushButton* b : {Command1, Command2, Command3, Command5, Command4}) side->addWidget(b);
  side->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(MSHFlexGrid1, 1);
  layout->addLayout(side);
  resize(680, 460);

  connect(Command1, &QPushButton::clicked, this, &frmSales::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmSales::Command2_Click);
  switchWindow(Command3, this, StaffWindows::openAnnual);
  switchWindow(Command5, this, StaffWindows::openAccuracy);
  connect(Command4, &QPushButton::clicked, this, &QWidget::close);
  connect(UpDown1Up, &QToolButton::clicked, this, [this] { stepMonth(1); });
  connect(UpDown1Down, &QToolButton::clicked, this, [this] { stepMonth(-1); });
}

// Runs at construction and again after each Clear. It keeps at least two rows, the heading and one
// blank line, and never shrinks a grid already sized for its result.
void frmSales::SetGridHeads() {
  static const char* heads[] = {"編號", "姓名", "金額", "工作時數"};
  static const int widths[] = {650, 1000, 2000, 1200};
  MSHFlexGrid1->setCols(4);
  if (MSHFlexGrid1->Rows() < 2) MSHFlexGrid1->setRows(2);
  for (int c = 0; c < 4; ++c) {
    MSHFlexGrid1->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    MSHFlexGrid1->setColWidth(c, widths[c]);
  }
  MSHFlexGrid1->setColAlignment(0, grid::Align::Left);
  MSHFlexGrid1->setColAlignment(1, grid::Align::Left);
  MSHFlexGrid1->setColAlignment(2, grid::Align::Right);
}

// Steps from the month in the read-only box, not from the pickers, so days picked by hand are
// replaced by the whole new month.
void frmSales::stepMonth(int months) {
  const QDate shown = monthTextToDate(Text1->text());
  if (!shown.isValid()) return;
  const QDate next = shown.addMonths(months);
  Text1->setText(monthText(next));
  DTPicker1->setDate(next);
  // The last day is found by going one month on and one day back, whatever the month's length:
  // from 1 February to 1 March, then to 28 or 29 February.
  DTPicker2->setDate(next.addMonths(1).addDays(-1));
  Command1_Click();
}

void frmSales::Command1_Click() {
  if (!shell::datesRead({DTPicker1, DTPicker2})) return;
  try {
    const auto rows = monthlyPerformance(*openDatabase(), DTPicker1->date(), DTPicker2->date());
    if (rows.empty()) return;
    BusyPointer busy;
    // Painting is held back while the grid is cleared and refilled. Each way out from here must
    // switch it on again, which is why the catch block does so too.
    MSHFlexGrid1->setRedraw(false);
    MSHFlexGrid1->Clear();
    MSHFlexGrid1->setRows(int(rows.size()) + 1);
    // The headings are written again after Clear, and after setRows so that the row count is
    // already final.
    SetGridHeads();
    for (size_t i = 0; i < rows.size(); ++i) {
      // Row 0 is the heading, so the first person stands in row 1.
      const int r = int(i) + 1;
      MSHFlexGrid1->setTextMatrix(r, 0, rows[i].id);
      MSHFlexGrid1->setTextMatrix(r, 1, rows[i].name);
      MSHFlexGrid1->setTextMatrix(r, 2, rows[i].amount);
      MSHFlexGrid1->setTextMatrix(r, 3, rows[i].hours);
    }
    paintBands(MSHFlexGrid1, 0, kBandGreen);
    MSHFlexGrid1->setRedraw(true);
  } catch (const std::exception& e) {
    // An exception skips the switch at the end of the fill; without this one the grid would stay
    // frozen. It does no harm when the query failed before painting was held.
    MSHFlexGrid1->setRedraw(true);
    reportFailure(e);
  }
}

void frmSales::Command2_Click() {
  // The row count alone is not enough, since SetGridHeads leaves a blank second row before the
  // first query. The row count is tested first so that row 1 exists when it is read.
  if (MSHFlexGrid1->Rows() < 2 || MSHFlexGrid1->TextMatrix(1, salescol::kName).isEmpty()) {
    platform::inform(QStringLiteral("無資料列印,請先查詢統計資料!"), QStringLiteral("無資料"));
    return;
  }
  if (!shell::datesRead({DTPicker1, DTPicker2})) return;
  try {
    // Columns 0 to 3 are the whole grid. The rows pass through the print buffer, and the report is
    // built on the recordset that comes back.
    const db::Recordset staged = stagePrintRows(*openDatabase(), gridRows(MSHFlexGrid1, 0, 3));
    showReport(RptSales(staged, periodCaption(DTPicker1->date(), DTPicker2->date())), this);
  } catch (const std::exception& e) {
    reportFailure(e);
  }
}

}  // namespace polt::reports
