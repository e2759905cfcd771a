/*
 * Shows the trade history of a product in three grids, one per tab, and prints the tab in view.
 * The product handed over by other code lives in one pair shared by the whole program, which the
 * window's properties, the free functions and showEvent all use. RunHistoryQuery stages the
 * history once and then fills each tab from it with that tab's net quantity. The party code and
 * side_ belong together: the picker buttons set both, and the query needs the side to read the
 * code. Printing takes its texts from the visible grid.
 */
#include "ganu/analysis/frmTradHs.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ganu/analysis/AnalysisReports.h"
#include "ganu/analysis/AnalysisRun.h"
#include "ganu/core/RunProgress.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/master/picker/PickTargets.h"
#include "ganu/master/picker/frmPRTList.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"

namespace ganu::analysis {

namespace {

// Used both to load and to store the widths; the two uses have to name the same key.
const char* const kHistoryWidthsKey = "TradHsLWs";
const char* const kHistoryWidths = "2500,1200,1800,1200,1200,1300,1400,";

// A function-local static, so it is created at first use and outlives every window. It returns a
// reference so that the setters below can change one half in place.
std::pair<QString, QString>& handedProduct() {
  static std::pair<QString, QString> product;
  return product;
}

}  // namespace

// Hands out a copy: a caller's pair doesn't change when another product is handed over later.
std::pair<QString, QString> lastHistoryProduct() { return handedProduct(); }
void setHistoryProduct(const QString& code, const QString& name) { handedProduct() = {code, name}; }

frmTradHs::frmTradHs(QWidget* parent) : AnalysisWindow(QStringLiteral("frmTradHs"), parent) {
  setWindowTitle(u("交易歷史查詢  [") + session().gUserName + u("]"));
  resize(at(0, 0, 11800, 7200).size());
  placeChild<QLabel>(this, u("Label3"), at(120, 150, 1080, 255), u("查詢期間："));
  placePeriod(1200, 120, 300);
  placeChild<QLabel>(this, u("Label4"), at(2800, 150, 240, 255), u("~"));
  Label2 = placeChild<QLabel>(this, u("Label2"), at(4800, 150, 900, 255), session().gPrtNaLabel);
  Txt3 = placeChild<QLineEdit>(this, u("Txt3"), at(5700, 120, 2700, 315));
  Txt4 = placeChild<QLineEdit>(this, u("Txt4"), at(8450, 120, 1350, 315));
  Command4 = placeChild<QPushButton>(this, u("Command4"), at(9850, 105, 800, 345), u("品項"));
  Command5 = placeChild<QPushButton>(this, u("Command5"), at(10700, 105, 900, 345), u("不指定"));
  Label1 = placeChild<QLabel>(this, u("Label1"), at(120, 570, 1080, 255), u("廠商名稱："));
  Txt1 = placeChild<QLineEdit>(this, u("Txt1"), at(1200, 540, 3200, 315));
  Txt2 = placeChild<QLineEdit>(this, u("Txt2"), at(4450, 540, 1350, 315));
  Command1 = placeChild<QPushButton>(this, u("Command1"), at(5850, 525, 800, 345), u("客戶"));
  Command2 = placeChild<QPushButton>(this, u("Command2"), at(6700, 525, 800, 345), u("廠商"));
  Command3 = placeChild<QPushButton>(this, u("Command3"), at(7550, 525, 900, 345), u("不指定"));
  Cmd_RestView->setGeometry(at(8600, 500, 1000, 400));
  Cmd_Print->setGeometry(at(9650, 500, 1000, 400));
  Cmd_Quit->setGeometry(at(10700, 500, 1000, 400));
  Command4->setToolTip(u("指定品項名稱"));
  Command5->setToolTip(u("不指定名稱"));
  Command1->setToolTip(u("指定客戶名稱"));
  Command2->setToolTip(u("指定廠商名稱"));
  Command3->setToolTip(u("不指定名稱"));
  for (QLineEdit* code : {Txt2, Txt4}) {
    code->setReadOnly(true);
    code->setStyleSheet(QStringLiteral("background-color: #E0E0E0"));
  }
  SSTab1 = placeChild<QTabWidget>(this, u("SSTab1"), at(120, 1000, 11500, 6000));
  // Created without a parent; addTab gives them to the tab widget, which then owns and deletes
  // them. The order of the tabs is relied on by visibleGrid and RunHistoryQuery.
  fa = new grid::FlexGrid;
  fa2 = new grid::FlexGrid;
  fa4 = new grid::FlexGrid;
  fa->setObjectName(u("fa"));
  fa2->setObjectName(u("fa2"));
  fa4->setObjectName(u("fa4"));
  SSTab1->addTab(fa, u(" 進出貨合併歷史資料  "));
  SSTab1->addTab(fa2, u(" 銷貨歷史資料  "));
  SSTab1->addTab(fa4, u(" 進貨歷史資料  "));

  connect(Command1, &QPushButton::clicked, this, [this] { pickParty(PartySide::Customer); });
  connect(Command2, &QPushButton::clicked, this, [this] { pickParty(PartySide::Supplier); });
  connect(Command3, &QPushButton::clicked, this, [this] {
    Txt1->clear();
    Txt2->clear();
    // Cleared with the code, so that partySide() doesn't report the side of a party that is gone.
    side_ = PartySide::None;
  });
  connect(Command4, &QPushButton::clicked, this, [] {
    // Must be the name productTarget_ is registered under, and be set before the picker shows: the
    // pick comes back through that registration into Txt4 and Txt3, which is why this handler
    // captures nothing.
    picker::PickerMembers::StartMe = u("交易歷史查詢");
    picker::frmPRTList::showPicker(true);
  });
  connect(Command5, &QPushButton::clicked, this, [this] {
    Txt3->clear();
    Txt4->clear();
  });
  connect(Cmd_RestView, &QPushButton::clicked, this, &frmTradHs::RunHistoryQuery);
  connect(Cmd_Print, &QPushButton::clicked, this, &frmTradHs::print);
  // The picker's kind is set when the product button opens it, not at load, so that a picker open for a
  // document window keeps handing its picks to that window.
  productTarget_ = std::make_unique<picker::PickTargetRegistration>(u("交易歷史查詢"), Txt4, Txt3);
  // Chains the focus order from the first period box to the second and on to the product name.
  setTabOrder(MBox_Imp[0], MBox_Imp[1]);
  setTabOrder(MBox_Imp[1], Txt3);

  setPreviousMonth();
  // Loaded before the loop below, as InitHistoryGrid reads widths_ for all three grids.
  widths_ = widthsSetting(u(kHistoryWidthsKey), u(kHistoryWidths), 7);
  for (grid::FlexGrid* g : {fa, fa2, fa4}) InitHistoryGrid(g);
}

// Defined here because the header only declares PickTargetRegistration, and unique_ptr needs the
// complete type to destroy it.
frmTradHs::~frmTradHs() = default;

QString frmTradHs::inPrtNu() const { return handedProduct().first; }
QString frmTradHs::inPrtNa() const { return handedProduct().second; }
// Writes only the code; the name half of the shared pair changes through setInPrtNa.
void frmTradHs::setInPrtNu(const QString& code) { handedProduct().first = code; }
void frmTradHs::setInPrtNa(const QString& name) { handedProduct().second = name; }

// Gives a grid 1 + 7 = 8 columns, matching the eight headings and the eight alignment letters. The
// purchase grid selects single cells, the other two whole rows.
void frmTradHs::InitHistoryGrid(grid::FlexGrid* g) {
  std::vector<int> widths{300};
  widths.insert(widths.end(), widths_.begin(), widths_.end());
  layoutGrid(g, {QString(), u("廠商名稱"), u("日期"), u("單號"), u("數量"), u("單價"), u("總價"), u("進出累計")}, widths,
             QStringLiteral("CLLLRRRR"), 12, 1);
  // 總價 is a number; lines of one supplier, date and number show them once.
  constexpr int kAmount = 6, kLastMerged = 3;
  g->setColDataType(kAmount, grid::ColType::Number);
  for (int c = 1; c <= kLastMerged; ++c) g->setMergeCol(c, true);
  g->setSelectionBehavior(g == fa4 ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

// The side is stored only after a successful pick, so cancelling leaves code, name and side as
// they were, still matching each other.
void frmTradHs::pickParty(PartySide side) {
  const auto picked = documents::documentDialogs().pickPartner(this, side == PartySide::Customer ? u("客戶") : u("廠商"));
  if (!picked || picked->first.isEmpty()) return;
  Txt2->setText(picked->first);
  Txt1->setText(picked->second);
  side_ = side;
}

bool frmTradHs::RunHistoryQuery() {
  for (grid::FlexGrid* g : {fa, fa2, fa4}) InitHistoryGrid(g);
  return runQuery([this] {
    HistoryQuery q;
    q.from = periodStart();
    q.to = periodEnd();
    q.product = Txt4->text();
    q.party = Txt2->text();
    // Without a party code the side has no meaning, so the query gets None whatever side_ holds.
    q.side = q.party.isEmpty() ? PartySide::None : side_;
    RunProgress progress(windowTitle(), u("歷史交易資料查詢中，請稍後！"), 4);
    // Must run before the tabs are filled: it supplies the totals, and historyTabRows is given no
    // query of its own, only a tab and a quantity.
    const HistoryTotals totals = stageProductHistory(q, &progress);
    // Both arrays follow the tab order, which HistoryTab has to share: index 1, for example, is
    // net sales, fa2 and the second tab.
    const double quantities[3] = {totals.netOutflow, totals.netSales, totals.netPurchases};
    grid::FlexGrid* grids[3] = {fa, fa2, fa4};
    for (int tab = 0; tab < 3; ++tab) {
      grid::FlexGrid* g = grids[tab];
      g->setRows(1);  // the rows below the header come from the query
      appendRows(g, historyTabRows(HistoryTab(tab), quantities[tab]));
    }
  });
}

// The default covers the third tab and also the -1 Qt reports when no tab is current.
grid::FlexGrid* frmTradHs::visibleGrid() const {
  switch (SSTab1->currentIndex()) {
    case 0: return fa;
    case 1: return fa2;
    default: return fa4;
  }
}

void frmTradHs::print() {
  records::PrintRequest request;
  request.documentKind = u("歷史資料查詢");
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return;
  try {
    const grid::FlexGrid* g = visibleGrid();
    std::vector<std::pair<int, QStringList>> rows;
    // Starts below the header row, so a grid without results gives an empty row list.
    for (int r = 1; r < g->Rows(); ++r) {
      QStringList texts;
      // A party, date or number equal to the one in the row above prints blank, as the grid shows it merged.
      for (int c = 1; c <= 3; ++c) {
        // Compares the grid's own texts, not the blanked ones, and each column by itself: parties
        // A, A, A, B print as A, blank, blank, B. The first row has nothing above it and prints in
        // full.
        const QString above = r > 1 ? g->TextMatrix(r - 1, c) : QString();
        texts << (g->TextMatrix(r, c) == above ? QString() : g->TextMatrix(r, c));
      }
      for (int c = 4; c <= 7; ++c) texts << g->TextMatrix(r, c);
      // Three texts from the first loop and four from the second make the seven columns printFeed
      // is told to expect.
      rows.emplace_back(r, texts);
    }
    report::Report rpt =
        tradeHistoryReport(printFeed(7, rows), {periodText(), Txt4->text() + QLatin1Char(' ') + Txt3->text()});
    records::outputReport(rpt, u("歷史資料查詢 列印"), this);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

// Runs the query only on the first show, so the product has to be handed over before that. An
// empty code leaves the window waiting with last month's period.
void frmTradHs::showEvent(QShowEvent* event) {
  AnalysisWindow::showEvent(event);
  if (loaded_) return;
  loaded_ = true;
  // Opened with a product, the window shows its history at once.
  const auto [code, name] = handedProduct();
  if (code.isEmpty()) return;
  Txt4->setText(code);
  Txt3->setText(name);
  RunHistoryQuery();
}

void frmTradHs::closeEvent(QCloseEvent* event) {
  // Only the widths of the first tab's grid are stored; the next window applies them to all three.
  platform::RememberSetting(u("Trade"), u(kHistoryWidthsKey), widthsText(fa, 1, 7));
  AnalysisWindow::closeEvent(event);
}

void frmTradHs::resizeEvent(QResizeEvent* event) {
  AnalysisWindow::resizeEvent(event);
  const QRect r = at(120, 1000, 0, 0);
  const int w = width() - r.left() * 2, h = height() - r.top() - r.left();
  // The tab widget fills the window below the fields and lays out its grids itself. A size of zero
  // or less is skipped, which keeps the last usable geometry.
  if (w > 0 && h > 0) SSTab1->setGeometry(r.left(), r.top(), w, h);
}

}  // namespace ganu::analysis
