/*
 * Shows the state of eight shop units for one chosen day in two grids whose columns 1 to 8 stand
 * for the same units. The constructor lays out and shades both tables' fixed text once; each query
 * then overwrites only the figures. Command1_Click gets everything from a single unitStatus call
 * and spreads it over the columns, adding up the output and difference totals on the way. The
 * progress bar follows the filling of the columns, not the database work.
 */
#include "polt/reports/frmWkum.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "polt/core/Session.h"
#include "polt/reports/ShopReports.h"
#include "polt/reports/WindowParts.h"
#include "polt/shell/Named.h"

namespace polt::reports {

using shell::named;

namespace {
const QString kUnitAmount = QStringLiteral("#,###,###,###,##0");
}

frmWkum::frmWkum(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmWkum"));
  setWindowTitle(QStringLiteral("現場單位現況"));
  Label1 = named(new QLabel(QStringLiteral("查詢日期："), this), QStringLiteral("Label1"));
  DTPicker1 = datePicker(this, QStringLiteral("DTPicker1"), QStringLiteral("查詢開始日期"), platform::clock().today());
  Command1 = named(new QPushButton(QStringLiteral("查　　詢"), this), QStringLiteral("Command1"));
  Command3 = named(new QPushButton(QStringLiteral("離　　開"), this), QStringLiteral("Command3"));
  ProgressBar1 = named(new QProgressBar(this), QStringLiteral("ProgressBar1"));
  // Eight units at eight steps each: Command1_Click sets 8 * n after column n, so the bar is full
  // at n = 8.
  ProgressBar1->setMaximum(64);
  ProgressBar1->hide();
  MSHFlexGrid1 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid2 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid2"));
  for (grid::FlexGrid* g : {MSHFlexGrid1, MSHFlexGrid2}) g->setEditable(grid::EditMode::None);
  // The order matters: the first call clears and sizes the grid, the second colours the cells that
  // then exist.
  InitUnitGrids();
  ShadeUnitRows();

  auto* top = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, DTPicker1, Command1, Command3}) top->addWidget(w);
  top->addWidget(ProgressBar1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(MSHFlexGrid1, 3);
  layout->addWidget(MSHFlexGrid2, 2);
  resize(980, 560);

  connect(Command1, &QPushButton::clicked, this, &frmWkum::Command1_Click);
  connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

// The table lies on its side: measures run down column 0, units across columns 1 to 8, and column
// 9 holds the sums. The row numbers written in Command1_Click depend on the order of the texts in
// rows.
void frmWkum::InitUnitGrids() {
  static const char* units[] = {"1拆圖", "2程式", "3沖孔", "4折床", "5焊接", "6塗裝", "7組立", "8出貨"};
  static const char* rows[] = {"狀況 \\ 部門", "未完工工令數", "未完工產品數", "未完工金額", "遲交工令件數", "當日實績", "差異", "績效", "評核標準", "現場人員現況"};
  MSHFlexGrid1->Clear();
  MSHFlexGrid1->setRows(10);
  MSHFlexGrid1->setCols(10);
  MSHFlexGrid1->setDefaultRowHeight(300);
  for (int r = 0; r < 10; ++r) MSHFlexGrid1->setTextMatrix(r, 0, QString::fromUtf8(rows[r]));
  for (int n = 1; n <= 8; ++n) {
    MSHFlexGrid1->setTextMatrix(0, n, QString::fromUtf8(units[n - 1]));
    MSHFlexGrid1->setColWidth(n, 1000);
    MSHFlexGrid1->setColAlignment(n, grid::Align::Right);
  }
  MSHFlexGrid1->setTextMatrix(0, 9, QStringLiteral("合計"));
  MSHFlexGrid1->setColWidth(0, 1500);
  MSHFlexGrid1->setColWidth(9, 1400);
  MSHFlexGrid1->setColAlignment(0, grid::Align::Left);
  MSHFlexGrid2->Clear();
  // Without a fixed heading row, row 0 can carry the staff texts; its height leaves room for
  // several lines.
  MSHFlexGrid2->setFixedRows(0);
  MSHFlexGrid2->setCols(9);
  MSHFlexGrid2->setRows(2);
  MSHFlexGrid2->setDefaultRowHeight(2200);
  for (int c = 0; c < 9; ++c) {
    MSHFlexGrid2->setColWidth(c, c == 0 ? 1500 : 1000);
    MSHFlexGrid2->setColAlignment(c, grid::Align::Left);
  }
  MSHFlexGrid2->setTextMatrix(0, 0, QStringLiteral("現場人員現況"));
}

void frmWkum::ShadeUnitRows() {
  // Starts at 1 both ways to leave the headings out. Even rows turn green and odd ones white, so
  // row 1 is white and row 2 green.
  for (int r = 1; r < 10; ++r)
    for (int c = 1; c < 10; ++c) MSHFlexGrid1->setCellBackColor(r, c, r % 2 == 0 ? kBandGreen : kWhite);
}

void frmWkum::Command1_Click() {
  BusyPointer busy;
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  // Lets the bar appear before the query, which runs on this same thread and holds up painting
  // until it returns.
  QApplication::processEvents();
  if (!shell::datesRead({DTPicker1})) return;
  try {
    // The whole result is read before any cell is written, so a failed query leaves the earlier
    // figures standing.
    const UnitStatus status = unitStatus(*openDatabase(), DTPicker1->date());
    double outputTotal = 0, differenceTotal = 0;
    for (int n = 1; n <= 8; ++n) {
      // Column n belongs to units[n - 1]: the first unit is in column 1 because column 0 holds the
      // row titles.
      const UnitFigures& u = status.units[size_t(n - 1)];
      MSHFlexGrid1->setTextMatrix(1, n, text::numberText(u.openJobs));
      MSHFlexGrid1->setTextMatrix(2, n, text::numberText(u.openQuantity));
      MSHFlexGrid1->setTextMatrix(3, n, grid::formatNumber(u.openAmount, kUnitAmount));
      MSHFlexGrid1->setTextMatrix(4, n, text::numberText(u.lateJobs));
      MSHFlexGrid1->setTextMatrix(5, n, u.dayOutput == 0 ? QStringLiteral("0") : grid::formatNumber(u.dayOutput, kUnitAmount));
      // One target applies to every unit. With a target of 100,000 and an output of 30,000 the
      // cell shows 70,000; an output above the target gives a negative figure.
      MSHFlexGrid1->setTextMatrix(6, n, grid::formatNumber(status.target - u.dayOutput, kUnitAmount));
      MSHFlexGrid1->setTextMatrix(9, n, u.latest);
      MSHFlexGrid2->setTextMatrix(0, n, u.staff);
      outputTotal += u.dayOutput;
      differenceTotal += status.target - u.dayOutput;
      ProgressBar1->setValue(8 * n);
    }
    // The sums are taken from the unrounded values, so they can differ slightly from the sum of
    // the figures displayed. Over eight units the difference total equals eight targets less the
    // total output.
    MSHFlexGrid1->setTextMatrix(5, 9, grid::formatNumber(outputTotal, kUnitAmount));
    MSHFlexGrid1->setTextMatrix(6, 9, grid::formatNumber(differenceTotal, kUnitAmount));
  } catch (const std::exception& e) {
    reportFailure(e);
  }
  // Reached after a success and after a reported failure alike, so the shading is renewed and the
  // bar put away in both cases.
  ShadeUnitRows();
  ProgressBar1->hide();
  ProgressBar1->setValue(0);
}

}  // namespace polt::reports
