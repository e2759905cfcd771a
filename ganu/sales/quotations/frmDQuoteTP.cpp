/*
 * Shows the process route of one quoted product in an editable grid, recalculates its cost and
 * price, and can store them in the product master or return the new price to the caller.
 * runProcessingCostCalculator drives it: start() stores the inputs, load() fills the window, and
 * after exec() the result is read from sYn and sPrteQs. The grid holds the working copy of the
 * steps; steps() collects them again for each calculation and write-back. figures_ keeps the
 * product as last read or written, which the next write-back is checked against.
 */
#include "ganu/sales/quotations/frmDQuoteTP.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::sales::quotations {

namespace {

const QString kTitle = QStringLiteral("產品加工製程計算");
const QString kWriteBackTitle = QStringLiteral("回存產品資料");

// The grid columns from left to right. The titles and alignments in setupRouteGrid are listed in
// this order, and the stored widths follow it from kStepName on, so a new column has to be added
// in all of them.
enum StepColumn { kStepTick, kStepName, kStepQuantity, kStepPrice, kStepSource, kStepSupplier, kStepNote };

QString qty(double v) { return grid::formatNumber(v, session().gQtyFmt); }
QString price(double v) { return grid::formatNumber(v, session().gPriceFmt); }

// The profit rate last used, which done() stores; 6 until one has been stored.
QString profitRateSetting() {
  return platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DQuoteSSP"), QStringLiteral("6"));
}

}  // namespace

frmDQuoteTP::frmDQuoteTP(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDQuoteTP"));
  setWindowTitle(kTitle);
  setModal(true);
  resize(platform::twipsRect(this, 0, 0, 10200, 7400).size());
  // Places a label and, 1300 twips to its right, its box. The label sits 30 twips lower to line up
  // with the text in the box.
  const auto box = [this](const QString& name, const char* label, int left, int top) {
    placeChild<QLabel>(this, QString(), platform::twipsRect(this, left, top + 30, 1300, 285), QString::fromUtf8(label));
    return placeChild<QLineEdit>(this, name, platform::twipsRect(this, left + 1300, top, 1900, 315));
  };
  codeBox = box(QStringLiteral("Txt0"), "品號：", 120, 120);
  nameBox = box(QStringLiteral("Txt1"), "品名：", 3420, 120);
  quantityBox = box(QStringLiteral("Txt2"), "報價數量：", 6720, 120);
  const std::pair<QLineEdit**, const char*> figures[] = {
      {&oldPriceBox, "原售價："}, {&oldProcessingCostBox, "原加工成本："}, {&oldTotalCostBox, "原合計成本："},
      {&newPriceBox, "新售價："}, {&newProcessingCostBox, "新加工成本："}, {&newTotalCostBox, "新合計成本："}};
  // Three boxes to a row, old figures above new ones: index 4 lands at left 3420 and top 920,
  // under index 1.
  for (int i = 0; i < 6; ++i)
    *figures[i].first = box(QStringLiteral("Txt2_%1").arg(i), figures[i].second, 120 + 3300 * (i % 3), 520 + 400 * (i / 3));
  for (const auto& figure : figures) (*figure.first)->setReadOnly(true);
  for (QLineEdit* shown : {codeBox, nameBox, quantityBox}) shown->setReadOnly(true);
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 100, 1400, 10000, 5500));
  // The controls below the grid get no position here; resizeEvent places them relative to the
  // window's lower edge.
  rateLabel_ = placeChild<QLabel>(this, QString(), QRect(), QStringLiteral("利潤率："));
  Txt3 = placeChild<QLineEdit>(this, QStringLiteral("Txt3"), QRect());
  percentLabel_ = placeChild<QLabel>(this, QString(), QRect(), QStringLiteral("%"));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), QRect(), kWriteBackTitle);
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), QRect(), QStringLiteral("設定新售價為本產品報價"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), QRect(), QStringLiteral("取消"));
  connect(Command1, &QPushButton::clicked, this, [this] { writeBack(); });
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] {
    sYn = 1;
    // sPrteQs brought the quoted quantity in and now carries the price out. It is read from the
    // box, so the caller gets the price as displayed.
    sPrteQs = text::readNumber(newPriceBox->text());
    accept();
  });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { reject(); });
  fa->onAfterEdit = [this](int row, int col) { cellEdited(row, col); };
  // The totals row and the process names are fixed; the names are the key by which the route is
  // stored and found again.
  fa->onBeforeEdit = [this](int row, int col) { return row < totalsRow() && col != kStepName; };
  // A quantity or price that is no number is 0, reformatted so.
  for (int col : {kStepQuantity, kStepPrice}) fa->setColNumberRule(col, ::text::NonNumberRule::stored(0));
  fa->onDblClick = [this] {
    if (fa->Col() == kStepSupplier) pickSupplier();
  };
  fa->setEditable(grid::EditMode::KeyboardMouse);
}

frmDQuoteTP::~frmDQuoteTP() = default;

// Uses the inputs that start() has set. Clearing sYn makes a window that is closed without taking
// the price return nothing.
void frmDQuoteTP::load() {
  Txt3->setText(profitRateSetting());
  codeBox->setText(sPrteNu);
  nameBox->setText(sPrteNa);
  quantityBox->setText(text::numberText(sPrteQs));
  sYn = 0;
  Cmd_Ok->setEnabled(sSetPr);
  // Done before the database is read, so that after a failed read the window still has its heading
  // row and no steps.
  setupRouteGrid();
  try {
    // The figures come first because their exists flag decides whether readRoute looks for a
    // stored route.
    figures_ = readProductFigures(sPrteNu);
    if (!figures_.exists) setWindowTitle(kTitle + QStringLiteral(" - 新產品項。"));
    else if (figures_.name != sPrteNa) setWindowTitle(kTitle + QStringLiteral(" - 原產品項，品名錯誤。"));
    else setWindowTitle(kTitle + QStringLiteral(" - 原產品項。"));
    oldPriceBox->setText(text::numberText(figures_.price));
    oldProcessingCostBox->setText(text::numberText(figures_.processingCost));
    oldTotalCostBox->setText(text::numberText(figures_.totalCost));
    showSteps(readRoute(sPrteNu, figures_.exists));
    // Follows showSteps because it reads the steps from the grid and writes into the totals row.
    recalculate();
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

void frmDQuoteTP::setupRouteGrid() {
  fa->Clear();
  fa->setFixedCols(0);
  fa->setFixedRows(1);
  fa->setCols(7);
  fa->setRows(1);
  fa->setRowHeight(0, 300);
  const char* titles[] = {"", "製程(加工)名", "數量", "單價", "來源", "廠商", "備註"};
  const grid::Align aligns[] = {grid::Align::Center, grid::Align::Left, grid::Align::Right, grid::Align::Right,
                                grid::Align::Left,   grid::Align::Left, grid::Align::Left};
  // The stored list starts with column 1, so column c takes entry c - 1: by default column 1 is
  // 1500 wide. The tick column always has 280, and entries after the sixth are not used.
  const QStringList widths = platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DQuoteTpLWs"),
                                                  QStringLiteral("1500,1300,1300,1400,2000,3300,1000,1600,1200,900,900,"))
                                 .split(QLatin1Char(','));
  for (int c = 0; c < 7; ++c) {
    fa->setTextMatrix(0, c, QString::fromUtf8(titles[c]));
    fa->setColAlignment(c, aligns[c]);
    fa->setColWidth(c, c == 0 ? 280 : text::clampToInt<int>(text::readNumber(widths.value(c - 1))));
  }
  fa->setColDataType(kStepTick, grid::ColType::Check);
  fa->setColDataType(kStepQuantity, grid::ColType::Number);
  fa->setColDataType(kStepPrice, grid::ColType::Number);
  fa->setColComboList(kStepSource, QStringLiteral("自製|委外|外購"));
}

void frmDQuoteTP::showSteps(const std::vector<RouteStep>& steps) {
  // One heading row and one totals row are added: five steps make seven rows, with the totals in
  // row 6.
  fa->setRows(int(steps.size()) + 2);
  for (size_t i = 0; i < steps.size(); ++i) {
    const int r = int(i) + 1;
    const RouteStep& s = steps[i];
    fa->setTextMatrix(r, kStepName, s.name);
    // A step outside the route shows its name alone; its empty cells can still be filled in by the
    // user.
    if (!s.ticked) continue;
    fa->setCellChecked(r, kStepTick, true);
    fa->setTextMatrix(r, kStepQuantity, qty(s.quantity));
    fa->setTextMatrix(r, kStepPrice, price(s.price));
    fa->setTextMatrix(r, kStepSource, s.source);
    fa->setTextMatrix(r, kStepSupplier, s.supplier);
    fa->setTextMatrix(r, kStepNote, s.note);
  }
  fa->setTextMatrix(totalsRow(), kStepName, QStringLiteral("//合計//"));
}

// The last row is the totals row only after showSteps has run; before that it is the heading,
// which is why recalculate checks the row count.
int frmDQuoteTP::totalsRow() const { return fa->Rows() - 1; }

// Returns ticked and unticked steps alike, in grid order. The values in the braces follow the
// member order of RouteStep.
std::vector<RouteStep> frmDQuoteTP::steps() const {
  std::vector<RouteStep> out;
  for (int r = 1; r < totalsRow(); ++r)
    out.push_back({fa->CellChecked(r, kStepTick), fa->TextMatrix(r, kStepName), fa->ValueMatrix(r, kStepQuantity),
                   fa->ValueMatrix(r, kStepPrice), fa->TextMatrix(r, kStepSource), fa->TextMatrix(r, kStepSupplier),
                   fa->TextMatrix(r, kStepNote)});
  return out;
}

// Called after loading and after each edit of a quantity or price. The quoted quantity and the
// profit rate are taken from their boxes on each run.
void frmDQuoteTP::recalculate() {
  if (fa->Rows() < 2) return;
  const RouteCosts c = routeCosts(steps(), text::readNumber(quantityBox->text()), text::readNumber(Txt3->text()));
  // This cell holds the cost of the whole quoted quantity, not the sum of the column above it,
  // while the boxes below get figures per unit.
  fa->setTextMatrix(totalsRow(), kStepPrice, price(c.forQuantity));
  newProcessingCostBox->setText(text::numberText(c.perUnit));
  // The route is the only cost counted here, so the total cost equals the processing cost.
  newTotalCostBox->setText(text::numberText(c.perUnit));
  newPriceBox->setText(price(c.price));
}

void frmDQuoteTP::cellEdited(int row, int col) {
  // The cell is reformatted before recalculate reads it, so the costs match the figures on
  // display. Other columns, the tick included, do not affect the costs, since routeCosts counts
  // unticked steps too.
  if (col == kStepQuantity) fa->setTextMatrix(row, col, qty(fa->ValueMatrix(row, col)));
  else if (col == kStepPrice) fa->setTextMatrix(row, col, price(fa->ValueMatrix(row, col)));
  else return;
  recalculate();
}

void frmDQuoteTP::pickSupplier() {
  const int row = fa->Row();
  // Leaves quietly on the heading, on the totals row and when no partner picker has been
  // installed.
  if (row < 1 || row >= totalsRow() || !documents::documentDialogs().pickPartner) return;
  const std::optional<documents::CodeAndName> chosen = documents::documentDialogs().pickPartner(this, QStringLiteral("廠商"));
  if (!chosen || chosen->first.isEmpty()) return;
  // The picker returns a code, but the route stores the supplier's short name.
  fa->setTextMatrix(row, kStepSupplier, GetShortNameByCode(chosen->first, QStringLiteral("廠商")));
}

// Yes stores the product and its route, No the product alone, Cancel nothing. The rights are
// checked after the question and before anything is written.
void frmDQuoteTP::writeBack() {
  const platform::Answer answer =
      platform::prompter().message(QStringLiteral("請問是否同時回存加工製程資料？"), kWriteBackTitle,
                                   platform::Icon::Information, platform::Buttons::YesNoCancel);
  if (answer == platform::Answer::Cancel) return;
  if (!mayWriteBackProduct(!figures_.exists)) return;
  WriteBack values;
  values.code = codeBox->text();
  values.name = nameBox->text();
  values.processingCost = text::readNumber(newProcessingCostBox->text());
  values.totalCost = text::readNumber(newTotalCostBox->text());
  values.price = text::readNumber(newPriceBox->text());
  values.withRoute = answer == platform::Answer::Yes;
  values.steps = steps();
  try {
    // figures_ changes only when the write succeeded. A second write-back is then compared with
    // what the first one stored; after a failure the old comparison values remain.
    figures_ = writeBackProduct(figures_, values);
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QStringLiteral("回存"));
    return;
  }
  platform::inform(QStringLiteral("回存產品資料完成！"), kWriteBackTitle);
}

// Accepting and cancelling both end here, so the profit rate is remembered even when no price is
// taken. Reading the text as a number first stores it in a uniform form.
void frmDQuoteTP::done(int result) {
  platform::RememberSetting(QStringLiteral("Trade"), QStringLiteral("DQuoteSSP"), text::numberText(text::readNumber(Txt3->text())));
  QDialog::done(result);
}

// The constructor calls resize() before the child widgets exist. Qt holds back the resize event of
// a hidden widget until it is shown, so the pointers used here are set by then.
void frmDQuoteTP::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int h = platform::pxToTwips(this, height());
  const int w = platform::pxToTwips(this, width());
  // Keeps 500 twips free under the grid for the controls: a window 7400 high gives a grid of 5500.
  fa->setGeometry(platform::twipsRect(this, 100, 1400, w - 200, h - 1900));
  rateLabel_->setGeometry(platform::twipsRect(this, 120, h - 480, 900, 285));
  Txt3->setGeometry(platform::twipsRect(this, 1020, h - 505, 700, 315));
  percentLabel_->setGeometry(platform::twipsRect(this, 1760, h - 480, 300, 285));
  Command1->setGeometry(platform::twipsRect(this, w - 7300, h - 505, 2000, 400));
  Cmd_Ok->setGeometry(platform::twipsRect(this, w - 5200, h - 505, 3000, 400));
  Cmd_Cancel->setGeometry(platform::twipsRect(this, w - 2100, h - 505, 1900, 400));
}

// The inputs have to be stored before load(), which reads all four.
void frmDQuoteTP::start(const QString& code, const QString& name, double quantity, bool mayTakePrice) {
  sPrteNu = code;
  sPrteNa = name;
  sPrteQs = quantity;
  sSetPr = mayTakePrice;
  load();
}

std::optional<double> runProcessingCostCalculator(QWidget* parent, const QString& code, const QString& name,
                                                  double quantity, bool mayTakePrice) {
  frmDQuoteTP calculator(parent);
  calculator.start(code, name, quantity, mayTakePrice);
  // Nothing is returned unless the dialog was accepted through Cmd_Ok, which sets sYn to 1. From
  // then on sPrteQs holds the price and no longer the quantity.
  if (calculator.exec() != QDialog::Accepted || calculator.sYn != 1) return std::nullopt;
  return calculator.sPrteQs;
}

}  // namespace ganu::sales::quotations
