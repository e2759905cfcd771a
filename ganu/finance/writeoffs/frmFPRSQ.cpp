/*
 * Shows receivable and payable statement statistics side by side in two tabs, as a summary or in
 * detail. restView drives a refresh: options() gathers the inputs, setUpGrids gives both grids the
 * columns of the chosen form, fill puts in the rows and the labels below take the sums. The rows
 * fit only the layout they were formed for, so setUpGrids must run before fill; it also notes the
 * layout in detailShown_, which printGrid goes by. Changing a month, partner or filter leaves the
 * grids as they are until Cmd_RestView is pressed.
 */
#include "ganu/finance/writeoffs/frmFPRSQ.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/finance/writeoffs/WriteOffReports.h"
#include "ganu/finance/writeoffs/WriteOffs.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"

#include "ganu/finance/writeoffs/Helpers.h"

namespace ganu::finance::writeoffs {

using namespace helpers;
using text::u;

// Gives code and name, or nothing when the dialog yields no pick or one without a code. The caller
// then leaves Lab2 and Txt1 untouched.
std::function<std::optional<std::pair<QString, QString>>(QWidget*)> frmFPRSQ::pickPartner =
    [](QWidget* parent) -> std::optional<std::pair<QString, QString>> {
  const auto pick = queries::frmPrtSQ::pick(parent, 0);
  if (!pick || pick->code.isEmpty()) return std::nullopt;
  return std::make_pair(pick->code, pick->name);
};

frmFPRSQ::frmFPRSQ(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmFPRSQ"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(u("應收付款統計作業"));
  resize(platform::twipsRect(this, 0, 0, 12600, 8400).size());

  summaryOption = placeChild<QRadioButton>(this, QStringLiteral("Op0"), platform::twipsRect(this, 120, 120, 1200, 300), u("簡表式"));
  detailOption = placeChild<QRadioButton>(this, QStringLiteral("Op1"), platform::twipsRect(this, 1400, 120, 1200, 300), u("詳表式"));
  // Label4 is indexed by the last digit of the object name and not by position on the window.
  // Entries 3 and 4 are the year and month signs of the end month, which the Chk handler switches
  // along with Combo3 and Combo4.
  Label4[2] = placeChild<QLabel>(this, QStringLiteral("Label42"), platform::twipsRect(this, 2800, 150, 1000, 300), u("對帳月份："));
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), platform::twipsRect(this, 3800, 120, 900, 330));
  Label4[0] = placeChild<QLabel>(this, QStringLiteral("Label40"), platform::twipsRect(this, 4720, 150, 250, 300), u("年"));
  Combo2 = placeChild<QComboBox>(this, QStringLiteral("Combo2"), platform::twipsRect(this, 5000, 120, 750, 330));
  Label4[1] = placeChild<QLabel>(this, QStringLiteral("Label41"), platform::twipsRect(this, 5770, 150, 250, 300), u("月"));
  Chk = placeChild<QCheckBox>(this, QStringLiteral("Chk"), platform::twipsRect(this, 6100, 150, 1200, 300), u("統計至："));
  Combo3 = placeChild<QComboBox>(this, QStringLiteral("Combo3"), platform::twipsRect(this, 7300, 120, 900, 330));
  Label4[3] = placeChild<QLabel>(this, QStringLiteral("Label43"), platform::twipsRect(this, 8220, 150, 250, 300), u("年"));
  Combo4 = placeChild<QComboBox>(this, QStringLiteral("Combo4"), platform::twipsRect(this, 8500, 120, 750, 330));
  Label4[4] = placeChild<QLabel>(this, QStringLiteral("Label44"), platform::twipsRect(this, 9270, 150, 250, 300), u("月"));
  for (QComboBox* c : {Combo1, Combo2, Combo3, Combo4}) {
    c->setEditable(true);
    c->setCompleter(nullptr);  // a typed month is taken as typed: "1" is January, not "10"
  }
  placeChild<QLabel>(this, QStringLiteral("Label1"), platform::twipsRect(this, 120, 570, 1000, 300), u("公司名稱："));
  Txt1 = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), platform::twipsRect(this, 1120, 540, 2400, 330));
  Cmd_FSQ = placeChild<QPushButton>(this, QStringLiteral("Cmd_FSQ0"), platform::twipsRect(this, 3540, 540, 330, 330), u("..."));
  Lab2 = placeChild<QLabel>(this, QStringLiteral("Lab2"), platform::twipsRect(this, 3920, 570, 1200, 300));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), platform::twipsRect(this, 5150, 540, 900, 330), u("不指定"));
  Command3->setToolTip(u("不指定名稱"));
  Check1 = placeChild<QCheckBox>(this, QStringLiteral("Check1"), platform::twipsRect(this, 6200, 570, 2900, 300), u("僅列出有未收/付款之公司"));
  Check2 = placeChild<QCheckBox>(this, QStringLiteral("Check2"), platform::twipsRect(this, 9200, 570, 2000, 300), u("按收款金額排序"));
  Cmd_RestView = placePictureButton(this, QStringLiteral("Cmd_RestView"), platform::twipsRect(this, 9700, 60, 800, 420), QStyle::SP_BrowserReload,
                                    u("重新顯示"));
  Cmd_Print = placePictureButton(this, QStringLiteral("Cmd_Print"), platform::twipsRect(this, 10550, 60, 800, 420), QStyle::SP_FileDialogDetailedView,
                                 u("列印"));
  Cmd_Quit = placePictureButton(this, QStringLiteral("Cmd_Quit"), platform::twipsRect(this, 11400, 60, 800, 420), QStyle::SP_DialogCloseButton, u("結束"));
  SSTab1 = placeChild<QTabWidget>(this, QStringLiteral("SSTab1"), platform::twipsRect(this, 100, 1000, 12400, 6700));
  for (int tab = 0; tab < 2; ++tab) {
    auto* page = new QWidget;
    SSTab1->addTab(page, tab == 0 ? u("應  收  對  帳") : u("應  付  對  帳"));
    grid::FlexGrid* g = placeChild<grid::FlexGrid>(page, tab == 0 ? QStringLiteral("fa") : QStringLiteral("fa2"), platform::twipsRect(this, 60, 60, 12200, 6100));
    (tab == 0 ? fa : fa2) = g;
  }
  const char* captions[6] = {"應收合計：", "", "應付合計：", "", "差額：", ""};
  for (int i = 0; i < 6; ++i) {
    // i / 2 chooses the group and i % 2 the caption or its figure. For i = 3 this gives 120 + 4000
    // + 1300 = 5420, the place of the payable sum, so the odd entries are the ones restView fills.
    const int x = 120 + (i / 2) * 4000 + (i % 2) * 1300;
    Label2[size_t(i)] = placeChild<QLabel>(this, QStringLiteral("Label2%1").arg(i), platform::twipsRect(this, x, 7850, i % 2 ? 2400 : 1300, 300), u(captions[i]));
  }

  connect(Chk, &QCheckBox::toggled, this, [this](bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{Combo3, Combo4, Label4[3], Label4[4]}) w->setEnabled(on);
  });
  connect(Cmd_FSQ, &QPushButton::clicked, this, [this] {
    if (const auto picked = pickPartner(this)) {
      Lab2->setText(picked->first);
      Txt1->setText(picked->second);
    }
  });
  // An empty Lab2 makes options() pass an empty partner, which stands for all partners, as at
  // opening.
  connect(Command3, &QPushButton::clicked, this, [this] {
    Txt1->clear();
    Lab2->clear();
  });
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] { restView(); });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { printGrid(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, &QWidget::close);
  closeOnEscape(this);

  // Opening: the summary, this year and last month on both ends, one month, all partners.
  summaryOption->setChecked(true);
  const QDate today = platform::clock().today();
  // Years are counted in the Republic of China calendar: 2025 becomes 114 and the lists offer 104
  // to 124. Index 10, chosen below, is the year itself.
  const int year = today.year() - 1911;
  for (QComboBox* c : {Combo1, Combo3})
    for (int y = year - 10; y <= year + 10; ++y) c->addItem(QStringLiteral("%1").arg(y, 3, 10, QLatin1Char('0')));
  for (QComboBox* c : {Combo2, Combo4})
    for (int m = 1; m <= 12; ++m) c->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  Combo1->setCurrentIndex(10);
  Combo3->setCurrentIndex(10);
  Combo2->setCurrentIndex(today.addMonths(-1).month() - 1);
  Combo4->setCurrentIndex(today.addMonths(-1).month() - 1);
  // A new check box is unticked, so unticking it would emit no toggled signal. Ticking it first
  // makes the second call a real change, and the handler then disables the boxes of the end month.
  Chk->setChecked(true);
  Chk->setChecked(false);
  // Has to follow the opening state of Chk, because the columns are formed from it.
  setUpGrids(false);
}

// The end month is filled in even when Chk is off; range tells whether it counts. The partner is
// the code in Lab2, while the name in Txt1 is not read.
StatisticsOptions frmFPRSQ::options() const {
  StatisticsOptions o;
  o.startKey = MonthKey(Combo1->currentText(), Combo2->currentText());
  o.endKey = MonthKey(Combo3->currentText(), Combo4->currentText());
  o.range = Chk->isChecked();
  o.partner = Lab2->text();
  o.openOnly = Check1->isChecked();
  o.sortByOpen = Check2->isChecked();
  return o;
}

// Empties both grids and lays out their columns anew. These depend on the side and on Chk as well
// as on the form, so the layout is rebuilt at each refresh and not just when the form changes.
void frmFPRSQ::setUpGrids(bool detail) {
  // Kept apart from detailOption, which the user can switch while the grids still show the former
  // layout.
  detailShown_ = detail;
  for (int tab = 0; tab < 2; ++tab) {
    grid::FlexGrid* g = grid(tab);
    g->setRedraw(false);
    g->Clear();
    g->setRows(1);
    g->setFixedRows(1);
    g->setFixedCols(1);
    const std::vector<grid::GridColumn> cols = StatisticsColumns(kindOf(tab), detail, Chk->isChecked());
    g->setCols(static_cast<int>(cols.size()));
    grid::setColumns(*g, cols);
    // The summarycol positions hold for the summary layout alone, so the detail form must not pass
    // through here.
    if (!detail) {
      g->setColDataType(summarycol::kTotal, grid::ColType::Number);
      g->setColDataType(summarycol::kOpen, grid::ColType::Number);
    }
    g->setEditable(grid::EditMode::KeyboardMouse);
    g->setTabLeavesGrid(true);
    g->setRedraw(true);
  }
}

namespace {

// A statistics row's colour: the totals and statement headers blue, the statements' totals and the grand total
// red.
void rowColours(const StatisticsRow& r, grid::SourceRow& out) {
  // The kind also decides which set of columns applies: Totals rows run over summarycol, the other
  // coloured kinds over detailcol. A row of another kind gets no entry here and keeps the colour
  // it has.
  switch (r.kind) {
    case StatRowKind::Totals:
      for (int c = summarycol::kNumber; c < summarycol::kCount; ++c) out.foreColors.emplace_back(c, blueText());
      break;
    case StatRowKind::StatementHeader:
      for (int c = detailcol::kNumber; c <= detailcol::kPrice; ++c) out.foreColors.emplace_back(c, blueText());
      break;
    case StatRowKind::StatementTotals:
    case StatRowKind::GrandTotal:
      for (int c = detailcol::kNumber; c < detailcol::kCount; ++c) out.foreColors.emplace_back(c, redText());
      break;
    default:
      break;
  }
}

}  // namespace

void frmFPRSQ::fill(int tab, const StatisticsSide& side) {
  grid::FlexGrid* g = grid(tab);
  g->setRedraw(false);
  // Cuts the grid back to its captions, so that a fill never adds to rows already there.
  g->setRows(1);
  // The rows are formed as the grid shows them.
  g->InsertSourceRows(side.rows.source(rowColours));
  g->setRedraw(true);
}

// The inputs are read once, before the grids are rebuilt, so that both sides are worked out from
// the same months, partner and filters. A failure on either side ends the refresh with a message.
void frmFPRSQ::restView() {
  const bool detail = detailOption->isChecked();
  const StatisticsOptions o = options();
  setUpGrids(detail);
  try {
    double totals[2] = {};
    for (int tab = 0; tab < 2; ++tab) {
      const StatisticsSide side = detail ? DetailStatistics(kindOf(tab), o) : SummaryStatistics(kindOf(tab), o);
      fill(tab, side);
      totals[tab] = side.total;
    }
    // The three figures are set together once both sides are in, so the difference belongs to the
    // two sums beside it. Receivables of 3000 against payables of 4500 give -1500; a negative
    // figure means that the payables are larger.
    Label2[1]->setText(wholeAmount(totals[0]));
    Label2[3]->setText(wholeAmount(totals[1]));
    Label2[5]->setText(wholeAmount(totals[0] - totals[1]));
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

// Prints the tab shown, from the grid as it stands. Both months are handed over as the boxes read
// now, the end month also when Chk is off.
void frmFPRSQ::printGrid() {
  const int tab = SSTab1->currentIndex();
  // The report follows the grids' layout, so that it never reads a column the grid does not have.
  PrintStatistics(kindOf(tab), detailShown_, *grid(tab), Combo1->currentText() + u("年") + Combo2->currentText() + u("月"),
                  Combo3->currentText() + u("年") + Combo4->currentText() + u("月"), this);
}

}  // namespace ganu::finance::writeoffs
