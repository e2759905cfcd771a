/*
 * Shows one year of staff output by month and prints the table as it stands. Text1 holds the year
 * as text; the up and down buttons step it, and a query turns it into a Gregorian year for
 * annualPerformance and writes the result into the grid. Printing reads the grid back instead of
 * querying again, and takes its title from queriedYear_, which is set only once a table is
 * complete. Stepping the year after a query therefore changes neither the table nor the title of
 * its printout.
 */
#include "polt/reports/frmSalesYear.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/RocDates.h"
#include "polt/core/PrintBuffer.h"
#include "polt/core/Session.h"
#include "polt/reports/Performance.h"
#include "polt/reports/ReportLayouts.h"
#include "polt/reports/WindowParts.h"
#include "polt/shell/Named.h"

namespace polt::reports {

namespace {

// The columns of the year grid this window reads back.
namespace yearcol {
constexpr int kName = 1;
}

}  // namespace

using shell::named;

frmSalesYear::frmSalesYear(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmSalesYear"));
  setWindowTitle(QStringLiteral("員工業績年度統計"));
  Label2 = named(new QLabel(QStringLiteral("查詢年份(&D)："), this), QStringLiteral("Label2"));
  Text1 = named(new QLineEdit(yearText(text::rocYear(platform::clock().today())), this), QStringLiteral("Text1"));
  // The text is changed only through stepYear, so yearTextToRoc gets text that yearText has made.
  Text1->setReadOnly(true);
  Label2->setBuddy(Text1);
  Command1 = named(new QPushButton(QStringLiteral("查      詢  (&S)"), this), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("列      印  (&P)"), this), QStringLiteral("Command2"));
  Command3 = named(new QPushButton(QStringLiteral("月報表 (&M)"), this), QStringLiteral("Command3"));
  Command5 = named(new QPushButton(QStringLiteral("交期準確率 (&H)"), this), QStringLiteral("Command5"));
  Command4 = named(new QPushButton(QStringLiteral("離      開 (&X)"), this), QStringLiteral("Command4"));
  MSHFlexGrid1 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid1->setFixedCols(0);
  MSHFlexGrid1->setEditable(grid::EditMode::None);
  SetGridHeads();

  auto* top = new QHBoxLayout;
  top->addWidget(Label2);
  top->addWidget(Text1);
  // upDown supplies the two buttons through the members passed to it, so it has to run before
  // their clicks are connected below.
  top->addLayout(upDown(this, UpDown1Up, UpDown1Down));
  for (QPushButton* b : {Command1, Command2, Command3, Command5, Command4}) top->addWidget(b);
  top->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(MSHFlexGrid1, 1);
  resize(980, 480);

  connect(Command1, &QPushButton::clicked, this, &frmSalesYear::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmSalesYear::Command2_Click);
  switchWindow(Command3, this, StaffWindows::openMonthly);
  switchWindow(Command5, this, StaffWindows::openAccuracy);
  connect(Command4, &QPushButton::clicked, this, &QWidget::close);
  connect(UpDown1Up, &QToolButton::clicked, this, [this] { stepYear(1); });
  connect(UpDown1Down, &QToolButton::clicked, this, [this] { stepYear(-1); });
}

// Called by the constructor and again after each Clear in Command1_Click, since clearing takes the
// headings with it.
void frmSalesYear::SetGridHeads() {
  static const char* heads[] = {"編號", "姓名", "一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月",
                                "九月", "十月", "十一月", "十二月", "合計"};
  MSHFlexGrid1->setCols(15);
  // Keeps one blank row under the headings in a new grid, but leaves a grid already sized for its
  // result alone.
  if (MSHFlexGrid1->Rows() < 2) MSHFlexGrid1->setRows(2);
  for (int c = 0; c < 15; ++c) {
    MSHFlexGrid1->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    MSHFlexGrid1->setColWidth(c, c == 0 ? 520 : c == 1 ? 900 : 1000);
  }
  MSHFlexGrid1->setColAlignment(0, grid::Align::Left);
  MSHFlexGrid1->setColAlignment(1, grid::Align::Left);
  MSHFlexGrid1->setColAlignment(2, grid::Align::Right);
}

// Converts the text to a number, adds the step and writes it back as text: from year 113, a step
// of -1 gives the text for 112. No query is run.
void frmSalesYear::stepYear(int years) { Text1->setText(yearText(yearTextToRoc(Text1->text()) + years)); }

void frmSalesYear::Command1_Click() {
  const int year = yearTextToRoc(Text1->text());
  try {
    // The database is asked by Gregorian year: ROC year 113 becomes 2024.
    const auto rows = annualPerformance(*openDatabase(), text::gregorianYearOfRoc(year));
    // A year without rows leaves the earlier table and queriedYear_ as they were, so the two still
    // match.
    if (rows.empty()) return;
    BusyPointer busy;
    // Redrawing is off during the fill and has to be switched on again on both ways out, hence the
    // same call in the catch block.
    MSHFlexGrid1->setRedraw(false);
    MSHFlexGrid1->Clear();
    MSHFlexGrid1->setRows(int(rows.size()) + 1);
    SetGridHeads();
    for (size_t i = 0; i < rows.size(); ++i) {
      const int r = int(i) + 1;
      MSHFlexGrid1->setTextMatrix(r, 0, rows[i].id);
      MSHFlexGrid1->setTextMatrix(r, 1, rows[i].name);
      // Months count from 0 and follow the two staff columns: January (0) goes to column 2,
      // December (11) to column 13, and the total to column 14.
      for (int m = 0; m < 12; ++m) MSHFlexGrid1->setTextMatrix(r, m + 2, rows[i].months[size_t(m)]);
      MSHFlexGrid1->setTextMatrix(r, 14, rows[i].total);
    }
    paintBands(MSHFlexGrid1, 0, kBandGreen);
    // Runs after paintBands because it overrides the colour of the number and name cells in rows
    // 1, 3, 5 and so on.
    for (int r = 1; r < MSHFlexGrid1->Rows(); r += 2)
      for (int c = 0; c < 2; ++c) MSHFlexGrid1->setCellBackColor(r, c, kWhite);
    MSHFlexGrid1->setRedraw(true);
    // Set last, so a failure during the query or the fill does not give the printout a new year.
    queriedYear_ = year;
  } catch (const std::exception& e) {
    MSHFlexGrid1->setRedraw(true);
    reportFailure(e);
  }
}

void frmSalesYear::Command2_Click() {
  // The row count alone is not enough: before the first query the grid already has two rows, the
  // second one blank. An empty name in row 1 marks that state.
  if (MSHFlexGrid1->Rows() < 2 || MSHFlexGrid1->TextMatrix(1, yearcol::kName).isEmpty()) {
    platform::inform(QStringLiteral("無資料列印,請先查詢統計資料!"), QStringLiteral("無資料"));
    return;
  }
  try {
    const db::Recordset staged = stagePrintRows(*openDatabase(), gridRows(MSHFlexGrid1, 0, 14));
    showReport(RptSalesYear(staged, yearText(queriedYear_)), this);
  } catch (const std::exception& e) {
    reportFailure(e);
  }
}

}  // namespace polt::reports
