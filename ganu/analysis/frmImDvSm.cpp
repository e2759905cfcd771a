/*
 * Shows the gross profit of a period in a grid, grouped by customer or by salesperson, and prints
 * that grid. The constructor places the controls and restores the stored choices, and closing the
 * window writes them back under the same setting names. A run lays the grid out again, fills a
 * query from the controls and appends the finished text rows. Printing reads the grid's texts
 * instead of querying again, so it depends on the column order set up by InitResultGrid.
 */
#include "ganu/analysis/frmImDvSm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/analysis/AnalysisReports.h"
#include "ganu/analysis/AnalysisRun.h"
#include "ganu/core/RunProgress.h"
#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::analysis {

namespace {

// Passed along with the stored setting as the default list; the constructor asks for six widths,
// for grid columns 1 to 6.
const char* const kProfitWidths = "2600,1600,1600,1600,1600,1000,900,900,1600,900,";

}  // namespace

frmImDvSm::frmImDvSm(QWidget* parent) : AnalysisWindow(QStringLiteral("frmImDvSm"), parent) {
  setWindowTitle(u("進銷貨毛利統計  [") + session().gUserName + u("]"));
  resize(at(0, 0, 11670, 6615).size());
  placeChild<QLabel>(this, u("LabPRT0"), at(120, 165, 735, 255), u("期間："));
  placePeriod(795, 120, 345);
  placeChild<QLabel>(this, u("Label1"), at(2475, 120, 180, 255), u("~"));
  auto* group = new QButtonGroup(this);
  Op[0] = placeChild<QRadioButton>(this, u("Op0"), at(4440, 100, 1575, 255), u("按客戶別："));
  Op[1] = placeChild<QRadioButton>(this, u("Op1"), at(4440, 480, 1815, 255), u("按業務員別："));
  group->addButton(Op[0], 0);
  group->addButton(Op[1], 1);
  Txt1 = placeChild<QLineEdit>(this, u("Txt1"), at(6120, 80, 1935, 315));
  Txt2 = placeChild<QLineEdit>(this, u("Txt2"), at(6120, 420, 1935, 315));
  // The pick buttons lie over the right end of the text fields (7650 to 8025 within 6120 to 8055).
  // They are created after the fields because Qt stacks later siblings on top.
  Cmd_FSQ1 = placeChild<QPushButton>(this, u("Cmd_FSQ1"), at(7650, 110, 375, 270), u("..."));
  Cmd_FSQ2 = placeChild<QPushButton>(this, u("Cmd_FSQ2"), at(7650, 450, 375, 270), u("..."));
  Cmd_RestView->setGeometry(at(8280, 50, 1575, 405));
  Cmd_Print->setGeometry(at(9960, 50, 1575, 400));
  fa = placeChild<grid::FlexGrid>(this, u("fa"), at(120, 810, 11400, 5235));
  Check1 = placeChild<QCheckBox>(this, u("Check1"), at(120, 6120, 2415, 255), u("金額計算包含稅金"));
  Label2 = placeChild<QLabel>(this, u("Label2"), at(2640, 6135, 3015, 255), u("(本表為稅前，折讓後)"));
  // The window's own close button stands for the shared one.
  Cmd_Cancel = Cmd_Quit;
  // Cmd_Cancel and Cmd_Quit now point to one button, so its name and place change for both.
  Cmd_Cancel->setObjectName(u("Cmd_Cancel"));
  Cmd_Cancel->setGeometry(at(9240, 6120, 1695, 420));

  // A cancelled dialog or an empty code leaves the typed text as it was; the same holds for the
  // staff button.
  connect(Cmd_FSQ1, &QPushButton::clicked, this, [this] {
    const auto picked = documents::documentDialogs().pickPartner(this, u("客戶"));
    if (picked && !picked->first.isEmpty()) Txt1->setText(picked->first);
  });
  connect(Cmd_FSQ2, &QPushButton::clicked, this, [this] {
    const auto picked = documents::documentDialogs().pickStaff(this);
    if (picked && !picked->first.isEmpty()) Txt2->setText(picked->first);
  });
  connect(Cmd_RestView, &QPushButton::clicked, this, &frmImDvSm::RunGrossProfit);
  connect(Cmd_Print, &QPushButton::clicked, this, &frmImDvSm::print);

  // The current month.
  const QDate today = platform::clock().today();
  const QDate first(today.year(), today.month(), 1);
  MBox_Imp[0]->setText(FormatDispDate(first));
  // The last day is found by stepping back from the first of the next month, which takes care of
  // month lengths: 1 February 2024 leads to 1 March and then to 29 February.
  MBox_Imp[1]->setText(FormatDispDate(first.addMonths(1).addDays(-1)));
  widths_ = widthsSetting(u("ImDvSmLWs"), u(kProfitWidths), 6);
  const int grouping = text::clampToInt<int>(text::readNumber(platform::GetSetting(u("Trade"), u("ImDvS1"), u("0"))));
  // Any stored value other than 1 selects grouping by customer.
  Op[grouping == 1 ? 1 : 0]->setChecked(true);
  Check1->setChecked(text::readNumber(platform::GetSetting(u("Trade"), u("ImDvS2"), u("0"))) != 0);
  // Must come after the widths and the radio buttons are set, since the layout reads both.
  InitResultGrid();
}

// Column 0 has a fixed width of 300 and is not part of widths_, so widths_[0] belongs to grid
// column 1. The caption of column 1 follows the radio button, which is why each run calls this
// again.
void frmImDvSm::InitResultGrid() {
  std::vector<int> widths{300};
  widths.insert(widths.end(), widths_.begin(), widths_.end());
  layoutGrid(fa, {QString(), Op[0]->isChecked() ? u("客戶名稱") : u("業務名稱"), u("銷售數量"), u("銷售金額"), u("銷貨成本"),
                  u("銷貨毛利"), u("比例(%)")},
             widths, QStringLiteral("CLRRRRR"), 10, 1);
  fa->setRowHeight(0, 300);
  for (int c = 2; c <= 4; ++c) fa->setColDataType(c, grid::ColType::Number);
}

// The customer and salesperson texts both go into the query, whichever grouping is chosen.
void frmImDvSm::RunGrossProfit() {
  InitResultGrid();
  runQuery([this] {
    GrossProfitQuery q;
    q.from = periodStart();
    q.to = periodEnd();
    q.bySalesperson = !Op[0]->isChecked();
    q.customer = Txt1->text();
    q.salesperson = Txt2->text();
    q.withTax = Check1->isChecked();
    RunProgress progress(windowTitle(), u("毛利統計中，請稍後！"), 4);
    const std::vector<QStringList> rows = grossProfitRows(grossProfitGroups(q, &progress));
    // Keeps only the heading row, so that the new rows do not follow those of an earlier run.
    fa->setRows(1);
    appendRows(fa, rows);
    // The last appended row is taken as the totals row and coloured, so grossProfitRows has to
    // deliver the totals last.
    const int totals = fa->Rows() - 1;
    for (int c = 1; c <= 6; ++c) fa->setCellForeColor(totals, c, QColor(219, 0, 109));
  });
}

// Each printed row is paired with its grid row number. Failures while building or printing the
// report are shown here, because Qt does not support exceptions that leave a slot.
void frmImDvSm::print() {
  records::PrintRequest request;
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return;
  try {
    std::vector<std::pair<int, QStringList>> rows;
    for (int r = 1; r < fa->Rows(); ++r) {
      QStringList texts;
      for (int c = 1; c <= 6; ++c) texts << fa->TextMatrix(r, c);
      rows.emplace_back(r, texts);
    }
    QStringList captions;
    for (int c = 1; c <= 6; ++c) captions << fa->TextMatrix(0, c);
    report::Report rpt = grossProfitReport(printFeed(6, rows), Op[0]->isChecked(), periodText(), captions);
    records::outputReport(rpt, u("進銷貨毛利統計 列印"), this);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

// The widths are read back from the grid, so columns the user has resized keep their size the next
// time.
void frmImDvSm::closeEvent(QCloseEvent* event) {
  platform::RememberSetting(u("Trade"), u("ImDvSmLWs"), widthsText(fa, 1, 6));
  platform::RememberSetting(u("Trade"), u("ImDvS1"), Op[0]->isChecked() ? u("0") : u("1"));
  platform::RememberSetting(u("Trade"), u("ImDvS2"), Check1->isChecked() ? u("1") : u("0"));
  AnalysisWindow::closeEvent(event);
}

void frmImDvSm::resizeEvent(QResizeEvent* event) {
  AnalysisWindow::resizeEvent(event);
  // The 1380 taken off the height is the 810 above the grid plus 570 for the row of controls below
  // it: a window 6615 high gives a grid of 5235. The test skips sizes that would be zero or
  // negative.
  const int w = width() - at(0, 0, 300, 0).width(), h = height() - at(0, 0, 0, 1380).height();
  if (w > 0 && h > 0) fa->resize(w, h);
}

}  // namespace ganu::analysis
