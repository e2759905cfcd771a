/*
 * Shows the stock movements of one product category over a period, either for materials or for
 * traded products, and prints them. Both views share one grid of eleven columns, in which the
 * captions of columns 5 and 6 change with the view and each view has its own list of widths. A run
 * lays out the grid, lets stockMovement work out the rows and appends their texts. The print is
 * then made from those texts, so column numbers have to agree between layoutFor, movementCells and
 * movementPrint.
 */
#include "ganu/analysis/frmTradDF.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/analysis/AnalysisReports.h"
#include "ganu/analysis/AnalysisRun.h"
#include "ganu/core/RunProgress.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::analysis {

namespace {

// Nine widths, for grid columns 1 to 9. Column 10 takes kOtherWidth, which is not part of the
// stored lists.
const char* const kMovementWidths = "3800,1200,1200,1200,1200,1200,1200,1200,1600,";
constexpr int kOtherWidth = 1200;

}  // namespace

frmTradDF::frmTradDF(QWidget* parent) : AnalysisWindow(QStringLiteral("frmTradDF"), parent) {
  setWindowTitle(u("產品物料異動查詢  [") + session().gUserName + u("]"));
  resize(at(0, 0, 13200, 7200).size());
  placeChild<QLabel>(this, u("LabPRT11"), at(120, 150, 1080, 255), u("查詢期間："));
  placePeriod(1200, 120, 300);
  placeChild<QLabel>(this, u("LabPRT0"), at(2800, 150, 240, 255), u("~"));
  Frame1 = placeChild<QGroupBox>(this, u("Frame1"), at(4700, 0, 5200, 900));
  auto* kinds = new QButtonGroup(this);
  Op[0] = placeChild<QRadioButton>(Frame1, u("Op0"), at(120, 150, 1400, 270), u("原物料："));
  Op[1] = placeChild<QRadioButton>(Frame1, u("Op1"), at(120, 500, 1800, 270), u("進銷貨產品："));
  kinds->addButton(Op[0], 0);
  kinds->addButton(Op[1], 1);
  Combo1 = placeChild<QComboBox>(Frame1, u("Combo1"), at(2000, 120, 3000, 315));
  Combo2 = placeChild<QComboBox>(Frame1, u("Combo2"), at(2000, 470, 3000, 315));
  // Editable boxes accept a category that is not in the list. This also matters for restoring:
  // setCurrentText shows an unlisted text only in an editable box, so it must be set before the
  // stored categories are put back.
  for (QComboBox* c : {Combo1, Combo2}) c->setEditable(true);
  Cmd_RestView->setGeometry(at(10000, 100, 1000, 400));
  Cmd_Print->setGeometry(at(11050, 100, 1000, 400));
  Cmd_Quit->setGeometry(at(12100, 100, 1000, 400));
  fa = placeChild<grid::FlexGrid>(this, u("fa"), at(120, 1000, 12960, 6000));
  connect(Cmd_RestView, &QPushButton::clicked, this, &frmTradDF::runQuery);
  connect(Cmd_Print, &QPushButton::clicked, this, &frmTradDF::print);

  setPreviousMonth();
  // One comma-separated setting feeds both boxes, and its first entry is the choice when no
  // category has been stored.
  const QStringList categories =
      platform::GetSetting(u("Settings"), u("PRTSet7"), u("成品,半成品,零件,材料")).split(QLatin1Char(','));
  for (QComboBox* c : {Combo1, Combo2}) c->addItems(categories);
  const QString first = platform::GetSetting(u("Trade"), u("TradDFs1"));
  const QString second = platform::GetSetting(u("Trade"), u("TradDFs2"));
  Combo1->setCurrentText(first.isEmpty() ? categories.value(0) : first);
  Combo2->setCurrentText(second.isEmpty() ? categories.value(0) : second);
  materialWidths_ = widthsSetting(u("TradDFLWs"), u(kMovementWidths), 9);
  tradedWidths_ = widthsSetting(u("TradDFLWs2"), u(kMovementWidths), 9);
  // Only a stored 1 selects the traded products; any other value selects the materials.
  Op[text::readNumber(platform::GetSetting(u("Trade"), u("TradDFs3"), u("0"))) == 1 ? 1 : 0]->setChecked(true);
  layoutFor(true);
}

// Widths, captions and alignment letters must each have eleven entries: 300 for column 0, nine
// from the list and one for the other movements. A new column has to be added to all three, and to
// the column numbers used for number types and printing.
void frmTradDF::layoutFor(bool materials) {
  std::vector<int> widths{300};
  const std::vector<int>& list = materials ? materialWidths_ : tradedWidths_;
  widths.insert(widths.end(), list.begin(), list.end());
  // The movements of the kinds without a column of their own (counts, assembly notes, outsourcing, the other
  // trade documents) follow the code, so that every row adds up from its start to its end stock.
  widths.push_back(kOtherWidth);
  // Both layouts take the last two widths from their lists: 1000 twips would cut the captions of the grid's font.
  const Session& s = session();
  layoutGrid(fa,
             {QString(), s.gPrtNaLabel, u("上期庫存"), u("本期進貨"), u("本期退貨"), materials ? u("本期領料") : u("本期銷貨"),
              materials ? u("本期入庫") : u("本期退貨"), u("本期庫存"), u("目前庫存"), s.gPrtNoLabel, u("其他異動")},
             widths, QStringLiteral("CLRRRRRRRLR"), 12, 0);
  // The figures from 上期庫存 to 目前庫存, and 其他異動 after the code.
  constexpr int kFirstFigure = 2, kLastFigure = 8, kOtherMovements = 10;
  for (int c = kFirstFigure; c <= kLastFigure; ++c) fa->setColDataType(c, grid::ColType::Number);
  fa->setColDataType(kOtherMovements, grid::ColType::Number);
}

// The radio button is read once, so that layout, category and query belong to the same view. This
// method hides the base class's runQuery, which is why the call below names AnalysisWindow. The
// lambda captures the local by reference and may therefore run only during this call.
void frmTradDF::runQuery() {
  const bool materials = Op[0]->isChecked();
  layoutFor(materials);
  AnalysisWindow::runQuery([&] {
    MovementQuery q;
    q.materials = materials;
    q.category = (materials ? Combo1 : Combo2)->currentText();
    q.from = periodStart();
    q.to = periodEnd();
    RunProgress progress(windowTitle(), u("產品物料異動查詢中，請稍後！"), 12);
    std::vector<QStringList> rows;
    // The cells run from column 0 to 10 in the grid's own order, so each list can be appended as a
    // row without rearranging.
    for (const MovementRow& r : stockMovement(q, &progress)) rows.push_back(movementCells(r));
    appendRows(fa, rows);
  });
}

// Leaving the options dialog without confirming ends here, before any report is built.
void frmTradDF::print() {
  records::PrintRequest request;
  request.kind = u("產品物料異動");
  request.documentKind = u("產品物料異動");
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return;
  try {
    report::Report rpt = movementPrint();
    records::outputReport(rpt, u("歷史資料查詢 列印"), this);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

// Both print settings are read at each call, so a change applies to the next print without
// reopening the window.
report::Report frmTradDF::movementPrint() const {
  constexpr int kOther = 10;
  const bool movedOnly = text::readNumber(platform::GetSetting(u("PrintSet"), u("Prt1501"), u("0"))) == 1;
  const bool byCode = text::readNumber(platform::GetSetting(u("PrintSet"), u("Prt1502"), u("0"))) != 0;
  std::vector<std::pair<int, QStringList>> rows;
  for (int r = 1; r < fa->Rows(); ++r) {
    if (movedOnly) {
      // The test works on the figures as shown in the grid, not on the values behind them. A row
      // is dropped only if columns 3 to 6 sum to zero and the other movements are zero as well: a
      // row whose only movement is 3 in column 5 stays, and so does one with nothing but other
      // movements.
      double moved = 0;
      for (int c = 3; c <= 6; ++c) moved += shownValue(fa->TextMatrix(r, c));
      if (moved == 0 && shownValue(fa->TextMatrix(r, kOther)) == 0) continue;
    }
    // The first printed column holds the product code from grid column 9 or the name from column
    // 1.
    QStringList texts{fa->TextMatrix(r, byCode ? 9 : 1)};
    // Together with the first text and the other movements this makes eight texts a row, the
    // number given to printFeed. Column 8, the current stock, is not printed.
    for (int c = 2; c <= 7; ++c) texts << fa->TextMatrix(r, c);
    texts << fa->TextMatrix(r, kOther);
    rows.emplace_back(r, texts);
  }
  QStringList captions;
  for (int c : {1, 2, 3, 4, 5, 6, 7, kOther}) captions << fa->TextMatrix(0, c);
  return movementReport(printFeed(8, rows), periodText(), captions);
}

// The current texts are stored rather than list positions, so typed categories survive and a
// changed category list does not shift the choice.
void frmTradDF::closeEvent(QCloseEvent* event) {
  platform::RememberSetting(u("Trade"), u("TradDFs1"), Combo1->currentText());
  platform::RememberSetting(u("Trade"), u("TradDFs2"), Combo2->currentText());
  platform::RememberSetting(u("Trade"), u("TradDFs3"), Op[0]->isChecked() ? u("0") : u("1"));
  AnalysisWindow::closeEvent(event);
}

// The constructor resizes the window before it creates fa. That works because Qt holds back the
// resize event of a hidden widget until it is shown, when fa exists.
void frmTradDF::resizeEvent(QResizeEvent* event) {
  AnalysisWindow::resizeEvent(event);
  // The grid starts 1000 below the top and takes all the height that is left: a window 7200 high
  // gives a grid of 6200.
  const int w = width() - at(0, 0, 200, 0).width(), h = height() - at(0, 0, 0, 1000).height();
  if (w > 0 && h > 0) fa->resize(w, h);
}

}  // namespace ganu::analysis
