/*
 * Lists the depreciated assets in a grid, lets the user tick rows and adjust amounts, and hands
 * the ticked rows to RunDepreciation as orders. The grid is the store between listing and run:
 * runDepreciation reads its orders back out of the cells, one of them in a hidden column. Ticking,
 * editing and running rely on one row layout: titles in row 0, type headings among the assets, the
 * total in the last row. A run that yields an outcome reads the list anew, which drops the ticks
 * and typed amounts.
 */
#include "ganu/accounting/assets/frmAccFAsMr.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <map>
#include <utility>

#include "ganu/core/Dates.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowOpening.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/documents/DocumentDialogs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::assets {

namespace {
// Also the mark of a heading row: isAssetRow tells headings from assets by comparing the number
// cell with this text.
const QString kHeading = QStringLiteral("財產類型：");
const QString kTotal = QStringLiteral("//總計//");
}  // namespace

// Positions are in twips, 1440 to the inch, so at 96 dpi the width of 11880 becomes 792 pixels.
// The grid and its handlers must stand before the opening read at the end fills the list. The
// window deletes itself on closing, so no pointer to it may be used afterwards.
frmAccFAsMr::frmAccFAsMr(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmAccFAsMr"));
  setWindowTitle(QStringLiteral("資產折舊作業"));
  setAttribute(Qt::WA_DeleteOnClose);
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(11880, dpi), platform::twipsToPixels(7200, dpi));
  LabPRT0 = placeChild<QLabel>(this, QStringLiteral("LabPRT0"), at(120, 150, 1000, 300), QStringLiteral("折舊日期："));
  MBox_Imp0 = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp0"), at(1120, 120, 1300, 330));
  Cmd_Date0 = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date0"), at(2430, 120, 300, 330), QStringLiteral("…"));
  Cmd_Date0->setFocusPolicy(Qt::NoFocus);
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(2900, 90, 1500, 390), QStringLiteral("重列折舊項目"));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), at(4500, 90, 1300, 390), QStringLiteral("全      選"));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), at(5900, 90, 1300, 390), QStringLiteral("取消選取"));
  Command4 = placeChild<QPushButton>(this, QStringLiteral("Command4"), at(7300, 90, 1600, 390), QStringLiteral("執行提列折舊"));
  Cmd_Print = placeChild<QPushButton>(this, QStringLiteral("Cmd_Print"), at(9200, 90, 1100, 390), QStringLiteral("列印"));
  Cmd_Quit = placeChild<QPushButton>(this, QStringLiteral("Cmd_Quit"), at(10400, 90, 1100, 390), QStringLiteral("結束"));
  Cmd_Print->setEnabled(false);  // nothing to print
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(100, 600, 11680, 6500));
  MBox_Imp0->setInputMask(DateInputMask(session().gDateMask));
  MBox_Imp0->setText(FormatDispDate(MonthEnd(platform::clock().today())));

  // Headings and the total are refused as a whole; on an asset row the tick, the amount and the
  // note are open.
  fa->onBeforeEdit = [this](int row, int col) {
    return isAssetRow(row) && (col == kTick || col == kAmount || col == kNote);
  };
  // A month's amount that is no number is taken as 0, as the register stores a figure that is none.
  fa->setColNumberRule(kAmount, ::text::NonNumberRule::stored(0));
  // Rounds a typed amount and writes it in the list's own pattern, so that the run later reads the
  // same figure the user sees.
  fa->onAfterEdit = [this](int row, int col) {
    if (col == kAmount)
      fa->setTextMatrix(row, col, grid::formatNumber(RoundAmount(::text::readNumber(fa->TextMatrix(row, col))), AmountPattern()));
  };
  // The picker opens on the date in the box. A pick that yields no date leaves the box as it was.
  connect(Cmd_Date0, &QPushButton::clicked, this, [this] {
    if (!documents::documentDialogs().pickDate) return;
    const std::optional<qint32> picked = documents::documentDialogs().pickDate(this, DateStrToLong(MBox_Imp0->text()));
    if (picked) MBox_Imp0->setText(LongToDateStr(*picked));
  });
  // The listing reads stored data and can fail, hence the wrapper. Ticking touches the grid alone,
  // and runDepreciation wraps its own calls.
  connect(Command1, &QPushButton::clicked, this, [this] { runShowingErrors([this] { listAssets(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { tickAll(true); });
  connect(Command3, &QPushButton::clicked, this, [this] { tickAll(false); });
  connect(Command4, &QPushButton::clicked, this, [this] { runDepreciation(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, &QWidget::close);
  closeOnEscape(this);
  // The assets are the window's opening read: unread, it does not open.
  platform::openingRead(*this, [this] { listAssets(); });
}

void frmAccFAsMr::setupGrid() {
  using grid::Align;
  // Starts from the title row alone; listAssets then appends one row at a time.
  fa->Clear();
  fa->setCols(kColumns);
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(0);
  fa->setFontSize(11);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  // The order must match the Col values, since cells are addressed by them: seventeen entries for
  // kColumns = 17.
  const std::vector<grid::GridColumn> columns = {
      {"", 260, Align::Center},          {"財產編號", 1200, Align::Left},    {"財產名稱", 2200, Align::Left},
      {"折舊金額*", 1200, Align::Right}, {"附註*", 1800, Align::Left},       {"前期折舊金額", 1450, Align::Right},
      {"累計折舊", 1200, Align::Right},  {"前期折舊日期", 1450, Align::Left}, {"取得日期", 1200, Align::Left},
      {"取得原價", 1200, Align::Right},  {"預留殘值", 1200, Align::Right},   {"耐用年限", 1000, Align::Right},
      {"折舊科目", 1200, Align::Left},   {"費用科目", 1200, Align::Left},    {"現況", 1200, Align::Left},
      {"傳票編號", 1200, Align::Left},   {"", 800, Align::Left}};
  grid::setColumns(*fa, columns);
  fa->setColDataType(kTick, grid::ColType::Check);
  for (int c : {kAmount, kLastAmount, kAccumulated, kCost, kResidual, kLife, kLastItem})
    fa->setColDataType(c, grid::ColType::Number);
  // Hidden, but needed: it carries the item of the latest depreciation from the listing to the
  // order's listedItem.
  fa->setColHidden(kLastItem, true);
  fa->setFrozenCols(session().gTLockCol);
}

// Holds for a finished list, where the last row is the total: with 10 rows, rows 1 to 8 can be
// assets. While listAssets is still appending, the newest asset would pass for the total.
bool frmAccFAsMr::isAssetRow(int row) const {
  return row >= 1 && row < fa->Rows() - 1 && fa->TextMatrix(row, kNumber) != kHeading;
}

// A heading goes in wherever the type differs from the asset before. Types A, A, B give a heading
// in row 1, assets in 2 and 3, a heading in 4, an asset in 5 and the total in 6. A type that came
// back later would get a second heading.
void frmAccFAsMr::listAssets() {
  setupGrid();
  const DepreciationList list = ListDepreciation();
  const QString pattern = AmountPattern();
  const auto amount = [&](double v) { return grid::formatNumber(RoundAmount(v), pattern); };
  const QColor headingColour(64, 0, 0);
  QString previous;
  for (const DepreciationItem& item : list.items) {
    const FixedAsset& a = item.asset;
    // The count before growing is the index of the row to add; a heading takes that index and
    // moves the asset one down.
    int row = fa->Rows();
    if (a.type != previous) {
      fa->setRows(row + 1);
      fa->setTextMatrix(row, kNumber, kHeading);
      fa->setTextMatrix(row, kName, a.type);
      for (int c : {kNumber, kName}) fa->setCellForeColor(row, c, headingColour);
      ++row;
    }
    previous = a.type;
    fa->setRows(row + 1);
    fa->setTextMatrix(row, kNumber, a.number);
    fa->setTextMatrix(row, kName, a.name);
    fa->setTextMatrix(row, kAmount, amount(item.proposal));
    // An asset never depreciated has no latest entry, and its four cells stay empty.
    if (item.latest) {
      fa->setTextMatrix(row, kLastAmount, amount(item.latest->amount));
      fa->setTextMatrix(row, kAccumulated, amount(item.latest->accumulated));
      fa->setTextMatrix(row, kLastDate, QString::number(item.latest->date));
      fa->setTextMatrix(row, kLastItem, QString::number(item.latest->item));
    }
    fa->setTextMatrix(row, kAcquired, LongToDateStr(a.acquired));
    fa->setTextMatrix(row, kCost, amount(a.cost));
    fa->setTextMatrix(row, kResidual, amount(a.residual));
    fa->setTextMatrix(row, kLife, grid::formatNumber(a.life, pattern));
    fa->setTextMatrix(row, kDepreciationAccount, a.depreciationAccount);
    fa->setTextMatrix(row, kExpenseAccount, a.expenseAccount);
    fa->setTextMatrix(row, kStatus, a.status);
  }
  // The total must be appended last, as isAssetRow and the row loops leave out the final row. Its
  // figures come with the list and are not added up from the cells.
  const int total = fa->Rows();
  fa->setRows(total + 1);
  fa->setTextMatrix(total, kNumber, kTotal);
  fa->setTextMatrix(total, kAmount, amount(list.proposalTotal));
  fa->setTextMatrix(total, kCost, amount(list.costTotal));
  fa->setTextMatrix(total, kResidual, amount(list.residualTotal));
  for (int c = 1; c <= 15; ++c) fa->setCellBackColor(total, c, QColor(255, 70, 163));
}

// Ticks go to asset rows alone, while clearing may pass over headings too.
void frmAccFAsMr::tickAll(bool on) {
  for (int r = 1; r < fa->Rows() - 1; ++r)
    if (!on || isAssetRow(r)) fa->setCellChecked(r, kTick, on);
}

void frmAccFAsMr::runDepreciation() {
  // An amount or note still open in the cell editor would otherwise be missing from its order.
  fa->commitEditor();
  std::vector<DepreciationOrder> orders;
  for (int r = 1; r < fa->Rows() - 1; ++r) {
    if (!isAssetRow(r) || !fa->CellChecked(r, kTick)) continue;
    DepreciationOrder o;
    o.number = fa->TextMatrix(r, kNumber);
    o.name = fa->TextMatrix(r, kName);
    o.amount = ::text::readNumber(fa->TextMatrix(r, kAmount));
    o.note = fa->TextMatrix(r, kNote);
    o.expenseAccount = fa->TextMatrix(r, kExpenseAccount);
    o.depreciationAccount = fa->TextMatrix(r, kDepreciationAccount);
    o.listedItem = int(::text::readNumber(fa->TextMatrix(r, kLastItem)));
    orders.push_back(o);
  }
  // The result lives outside the wrapped call, so outcomes entered before an error can still be
  // read; done is filled only when the run returns.
  DepreciationResult result;
  std::optional<DepreciationResult> done;
  const bool ran = runShowingErrors([&] { done = RunDepreciation(MBox_Imp0->text(), orders, &result); });
  // The list shows what is stored now; the voucher numbers written stay beside their assets.
  std::map<QString, QString> vouchers;
  for (const DepreciationOutcome& o : result.outcomes)
    if (!o.voucher.isEmpty()) vouchers[o.number] = o.voucher;
  // If the run fails before its first outcome, the list is left alone and the ticks and typed
  // amounts stay for another try.
  if (!result.outcomes.empty() || done) {
    runShowingErrors([this] { listAssets(); });
    // Vouchers are matched by asset number, not by row, because the new list may have its rows
    // elsewhere.
    for (int r = 1; r < fa->Rows() - 1; ++r) {
      const auto found = vouchers.find(fa->TextMatrix(r, kNumber));
      if (found != vouchers.end()) fa->setTextMatrix(r, kVoucher, found->second);
    }
  }
  if (ran && done) platform::inform(done->message(), QStringLiteral("提列折舊"));
}

// Placed at the first showing only; later ones leave the window where the user has moved it.
void frmAccFAsMr::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Wherever the desktop put it (below the windows already open, on a second computer's smaller screen), the
  // window stays whole on the screen, so that its grid and buttons are reachable.
  if (!std::exchange(placed_, true)) platform::placeWindow(this, frameGeometry().topLeft());
}

// The grid takes the space left by margins of 100 twips at the sides and the bottom. A window too
// small for that keeps the grid's last size.
void frmAccFAsMr::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int dpi = logicalDpiX();
  const int w = width() - platform::twipsToPixels(200, dpi);
  const int h = height() - fa->y() - platform::twipsToPixels(100, dpi);
  if (w > 0 && h > 0) fa->resize(w, h);
}

}  // namespace ganu::assets
