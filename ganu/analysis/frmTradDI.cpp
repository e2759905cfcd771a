/*
 * Lists the trade lines of a period by customer, supplier or salesperson in one grid and prints
 * them. The constructor builds the controls, loads the stored column widths and tax choice, and
 * lays out an empty grid. The pickers fill a code and a name; RunTradeDetailQuery copies the
 * fields into a TradeDetailQuery, and walkTradeDetail hands back rows that go to the grid in
 * blocks. Printing works from that grid, not from a new query. Closing the window stores the
 * widths and the tax choice for the next one.
 */
#include "ganu/analysis/frmTradDI.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/analysis/AnalysisReports.h"
#include "ganu/analysis/AnalysisRun.h"
#include "ganu/core/RunProgress.h"
#include "ganu/analysis/frmTradHs.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/master/partners/PartnerDialogs.h"
#include "ganu/master/staff/frmStufSel.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::analysis {

namespace {

// Seven widths, for grid columns 1 to 7. InitDetailGrid adds the narrow first column and the
// hidden last one itself, so a new visible column needs an entry here and a higher count in
// widthsSetting and widthsText.
const char* const kDetailWidths = "1100,1500,3800,1200,600,1300,1400,";

}  // namespace

frmTradDI::frmTradDI(QWidget* parent) : AnalysisWindow(QStringLiteral("frmTradDI"), parent) {
  setWindowTitle(u("進銷貨明細查詢  [") + session().gUserName + u("]"));
  resize(at(0, 0, 12000, 7600).size());
  Frame1 = placeChild<QGroupBox>(this, u("Frame1"), at(120, 60, 1700, 1250), u("查詢類型"));
  auto* kinds = new QButtonGroup(this);
  const char* const captions[3] = {"銷貨客戶", "進貨廠商", "出貨業務員"};
  for (int i = 0; i < 3; ++i) {
    Op[size_t(i)] = placeChild<QRadioButton>(Frame1, QStringLiteral("Op%1").arg(i), at(120, 270 + 300 * i, 1500, 270),
                                            u(captions[i]));
    // The button id is the party kind, 0 to 2: kindChanged indexes its captions with it, and the
    // query casts the same number to DetailParty.
    kinds->addButton(Op[size_t(i)], i);
  }
  Label1 = placeChild<QLabel>(this, u("Label1"), at(1950, 150, 1100, 255), u("客戶名稱："));
  Txt1 = placeChild<QLineEdit>(this, u("Txt1"), at(3050, 120, 2800, 315));
  Txt2 = placeChild<QLineEdit>(this, u("Txt2"), at(5900, 120, 1400, 315));
  Command1 = placeChild<QPushButton>(this, u("Command1"), at(7350, 105, 800, 345), u("客戶"));
  Command3 = placeChild<QPushButton>(this, u("Command3"), at(8200, 105, 800, 345), u("清除"));
  Label2 = placeChild<QLabel>(this, u("Label2"), at(1950, 570, 1100, 255), session().gPrtNaLabel);
  Txt3 = placeChild<QLineEdit>(this, u("Txt3"), at(3050, 540, 2800, 315));
  Txt4 = placeChild<QLineEdit>(this, u("Txt4"), at(5900, 540, 1400, 315));
  Command4 = placeChild<QPushButton>(this, u("Command4"), at(7350, 525, 800, 345), u("品項"));
  Command5 = placeChild<QPushButton>(this, u("Command5"), at(8200, 525, 800, 345), u("清除"));
  placeChild<QLabel>(this, u("LabPRT11"), at(1950, 990, 1100, 255), u("查詢期間："));
  placePeriod(3050, 960, 300);
  placeChild<QLabel>(this, u("LabPRT0"), at(4650, 990, 240, 255), u("~"));
  Check1 = placeChild<QCheckBox>(this, u("Check1"), at(6650, 990, 1300, 255), u("顯示稅金"));
  Cmd_RestView->setGeometry(at(9150, 100, 1300, 400));
  Cmd_Print->setGeometry(at(10550, 100, 1300, 400));
  Cmd_Quit->setGeometry(at(10550, 900, 1300, 400));
  Command1->setToolTip(u("指定客戶名稱"));
  Command3->setToolTip(u("不指定名稱"));
  Command4->setToolTip(u("指定品項名稱"));
  Command5->setToolTip(u("不指定名稱"));
  // The codes are what the query filters by, so they change only through the pickers, the clear
  // buttons and the preset in showEvent; typing in a name box leaves its code as it is.
  for (QLineEdit* code : {Txt2, Txt4}) {
    code->setReadOnly(true);
    code->setStyleSheet(QStringLiteral("background-color: #E0E0E0"));
  }
  fa = placeChild<grid::FlexGrid>(this, u("fa"), at(120, 1400, 11700, 6000));

  connect(kinds, &QButtonGroup::idClicked, this, &frmTradDI::kindChanged);
  connect(Command1, &QPushButton::clicked, this, &frmTradDI::pickParty);
  connect(Command3, &QPushButton::clicked, this, [this] {
    Txt1->clear();
    Txt2->clear();
  });
  connect(Command4, &QPushButton::clicked, this, [this] {
    const auto picked = partners::partnerDialogs().pickProduct(this);
    // A cancelled dialog or an empty code leaves both product boxes unchanged.
    if (picked && !picked->first.isEmpty()) {
      Txt4->setText(picked->first);
      Txt3->setText(picked->second);
    }
  });
  connect(Command5, &QPushButton::clicked, this, [this] {
    Txt3->clear();
    Txt4->clear();
  });
  connect(Cmd_RestView, &QPushButton::clicked, this, &frmTradDI::RunTradeDetailQuery);
  connect(Cmd_Print, &QPushButton::clicked, this, &frmTradDI::print);

  setPreviousMonth();
  // Has to come before InitDetailGrid, which builds the column list from widths_.
  widths_ = widthsSetting(u("TradDILWs"), u(kDetailWidths), 7);
  Check1->setChecked(text::readNumber(platform::GetSetting(u("Trade"), u("TradDIvTax"), u("0"))) != 0);
  // idClicked reports clicks by the user, not setChecked, so the captions for the first kind need
  // the direct call that follows.
  Op[0]->setChecked(true);
  kindChanged(0);
  InitDetailGrid();
}

// The index of the checked radio button, with customers (0) as the answer when none is checked.
int frmTradDI::partyKind() const {
  for (int i = 0; i < 3; ++i)
    if (Op[size_t(i)]->isChecked()) return i;
  return 0;
}

// Only the captions change here; kind must be 0 to 2, as it indexes both arrays unchecked.
void frmTradDI::kindChanged(int kind) {
  const char* const labels[3] = {"客戶名稱：", "廠商名稱：", "業務員："};
  const char* const buttons[3] = {"客戶", "廠商", "業務"};
  Label1->setText(u(labels[kind]));
  Command1->setText(u(buttons[kind]));
}

// Salespeople come from the staff dialog, customers and suppliers from the partner dialog, which
// is told the side by its caption. Either way Txt2 gets the code and Txt1 the name, so the query
// reads the same two boxes for each kind.
void frmTradDI::pickParty() {
  const int kind = partyKind();
  if (kind == 2) {
    const std::optional<staff::PickedStaff> picked = staff::pickEmployee(this);
    if (!picked || picked->name.isEmpty()) return;
    Txt2->setText(picked->number);
    Txt1->setText(picked->name);
    return;
  }
  const auto picked = documents::documentDialogs().pickPartner(this, kind == 0 ? u("客戶") : u("廠商"));
  if (!picked || picked->first.isEmpty()) return;
  Txt2->setText(picked->first);
  Txt1->setText(picked->second);
}

// Builds 1 + 7 + 1 = 9 widths, to match the nine headings and the nine letters of the alignment
// string; the three have to stay the same length.
void frmTradDI::InitDetailGrid() {
  std::vector<int> widths{300};
  widths.insert(widths.end(), widths_.begin(), widths_.end());
  widths.push_back(1000);
  layoutGrid(fa, {QString(), u("日期"), u("單號"), u("品項"), u("數量"), u("單位"), u("單價"), u("小計"), QString()}, widths,
             QStringLiteral("CLLLRRRRR"), 12, 0);
  // The last column stays hidden; lines of one date, number and item show them once.
  constexpr int kHidden = 8, kLastMerged = 3;
  fa->setColHidden(kHidden, true);
  for (int c = 1; c <= kLastMerged; ++c) fa->setMergeCol(c, true);
}

void frmTradDI::RunTradeDetailQuery() {
  InitDetailGrid();
  runQuery([this] {
    TradeDetailQuery q;
    // The cast relies on DetailParty listing its values in the order of the radio buttons.
    q.party = DetailParty(partyKind());
    q.from = periodStart();
    q.to = periodEnd();
    q.product = Txt4->text();
    q.partyCode = Txt2->text();
    q.partyName = Txt1->text();
    q.showTax = Check1->isChecked();
    // The stored text may hold any number: it is first brought into the range of int, then into 0
    // to 255, so 300 becomes 255 and -5 becomes 0.
    q.productText = qBound(0, text::clampToInt<int>(text::readNumber(platform::GetSetting(u("Sys"), u("TradDIPrt"), u("0")))), 255);
    RunProgress progress(windowTitle(), u("進銷貨明細查詢中，請稍後！"), 2);
    std::vector<QStringList> rows;
    // Rows go to the grid in blocks, so that what was read stays shown when the run stops.
    const auto flush = [&] {
      // Clearing after each append keeps a row from being added twice. With 5000 rows the blocks
      // are 2048, 2048 and, by the last call after the walk, 904.
      appendRows(fa, rows);
      rows.clear();
    };
    walkTradeDetail(q,
                    [&](const DetailRow& row) {
                      rows.push_back(detailCells(row));
                      if (rows.size() >= 2048) flush();
                    },
                    &progress);
    flush();
  });
}

void frmTradDI::print() {
  // Set before the options dialog opens, because the staging done there reads the party kind from
  // the grid.
  fa->setProperty("partyKind", partyKind());
  records::PrintRequest request;
  request.kind = u("進銷貨明細");
  request.documentKind = u("進銷貨明細");
  request.defaultPage = 2;
  request.lines = fa;
  if (!records::askPrintOptions(request)) return;
  try {
    const bool pagePerParty = text::readNumber(platform::GetSetting(u("PrintSet"), u("Prt101"), u("0"))) == 1;
    // The staged rows exist only after the dialog was accepted, so the report is built from them
    // here and not earlier.
    report::Report rpt = tradeDetailReport(stagedTradeDetails(), partyKind(), periodText(), pagePerParty);
    records::outputReport(rpt, u("歷史資料查詢 列印"), this);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

void frmTradDI::showEvent(QShowEvent* event) {
  AnalysisWindow::showEvent(event);
  // Qt sends a show event again when a window is hidden and shown; without the flag the preset
  // would then overwrite the product the user had chosen since.
  if (loaded_) return;
  loaded_ = true;
  // The product last handed to the trade history window presets the product and runs the query.
  const auto [code, name] = lastHistoryProduct();
  if (code.isEmpty()) return;
  Txt4->setText(code);
  Txt3->setText(name);
  RunTradeDetailQuery();
}

void frmTradDI::closeEvent(QCloseEvent* event) {
  // Columns 1 to 7 only, the same seven the constructor reads back; columns 0 and 8 have fixed
  // widths.
  platform::RememberSetting(u("Trade"), u("TradDILWs"), widthsText(fa, 1, 7));
  platform::RememberSetting(u("Trade"), u("TradDIvTax"), Check1->isChecked() ? u("1") : u("0"));
  AnalysisWindow::closeEvent(event);
}

void frmTradDI::resizeEvent(QResizeEvent* event) {
  AnalysisWindow::resizeEvent(event);
  const QRect r = at(120, 1400, 0, 0);
  // Keeps the left margin on the right and at the bottom too: with left 8 and top 90, a window of
  // 800 by 500 gives a grid of 784 by 402. A window too small for the margins leaves the grid's
  // geometry alone.
  const int w = width() - r.left() * 2, h = height() - r.top() - r.left();
  if (w > 0 && h > 0) fa->setGeometry(r.left(), r.top(), w, h);
}

}  // namespace ganu::analysis
