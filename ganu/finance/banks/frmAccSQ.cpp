/*
 * Runs a combined query over bank ledgers and cheques, shows it on four tabs and prints what the
 * grids show. restView takes the filter from the input boxes, fills the ledgers (fa) with their
 * account summary (fa5), then the receivable and payable cheques (fa2, fa3), and last the sums by
 * due day (fa4). That order is needed: the due-day step works on the cheque lists kept in
 * receivable_ and payable_, and it also refreshes the balance figures, which need fa5. Changing a
 * tick recalculates totals from the cells without a new query, and the print methods read the same
 * cells back.
 */
#include "ganu/finance/banks/frmAccSQ.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <memory>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/Listing.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::banks {

namespace {

// Caption of an account's total in the ledgers and of the last row of the due-day list.
const QString kTotal = QStringLiteral("//合計//");
const QString kGrandTotal = QStringLiteral("//彙總合計//");
// Bank figures are shown with two decimals, cheque amounts without any: 1234.5 is 1,234.50 in the
// first format.
const QString kMoney = QStringLiteral("#,##0.00");
const QString kWhole = QStringLiteral("#,##0");
const QColor kHeaderBack(125, 255, 190);
const QColor kTotalBack(255, 221, 255);
const QColor kGrandBack(255, 70, 163);
const QColor kLaterDue(26, 26, 255);
const QColor kCashed(168, 0, 168);

// The window's error box: number and description joined by a comma, no title.
void showFailure(const std::exception& e) { platform::showError(e, QStringLiteral(","), QString()); }

QString money(double value) { return grid::formatNumber(value, kMoney); }
QString whole(double value) { return grid::formatNumber(value, kWhole); }
// A figure as a plain number, of the amounts as shown (two decimals at most).
QString plain(double value) { return text::numberText(text::roundHalfAway(value, 2)); }

// Both column bounds are included.
void setBack(grid::FlexGrid* g, int row, int firstCol, int lastCol, const QColor& color) {
  for (int c = firstCol; c <= lastCol; ++c) g->setCellBackColor(row, c, color);
}

// The number of captions sets the number of columns, so `widths` needs at least as many entries;
// its elements are read without a range check. Code that loops over Cols() has to come after this
// call.
void setCaptions(grid::FlexGrid* g, const QStringList& captions, const std::vector<int>& widths) {
  g->setCols(int(captions.size()));
  for (int c = 0; c < captions.size(); ++c) {
    g->setTextMatrix(0, c, captions[c]);
    g->setColWidth(c, widths[size_t(c)]);
  }
}

// A grid with its caption row only.
void resetGrid(grid::FlexGrid* g) {
  g->setRows(1);
  g->setFixedRows(1);
}

// A row of the ledgers (fa) as their row source forms it: its cells by the grid's columns, and what it shows.
struct LedgerGridRow {
  QStringList cells;
  frmAccSQ::LedgerRow kind = frmAccSQ::EntryRow;
};
using LedgerGridRows = grid::Listing<LedgerGridRow>;

// The ledgers' rows below the captions, formed from the accounts read whenever the grid reads one: for each
// account a blank row after the account before, its header, its entries and its total; then a blank row and the
// grand total, whose figures the window writes as the ticks change.
class LedgerGridMaker : public LedgerGridRows::Maker {
 public:
  // Works out where each account's header falls, counting listing rows from 0. For two accounts
  // with 3 and 0 entries, the first has its header at 0, entries at 1 to 3 and total at 4; row 5
  // is blank, the second header is at 6 and its total at 7. The count is then 10, with a blank row
  // at 8 and the grand total at 9. Without accounts, just those last two rows remain.
  explicit LedgerGridMaker(std::vector<AccountLedger> accounts) : accounts_(std::move(accounts)) {
    size_t row = 0;
    for (const AccountLedger& a : accounts_) {
      if (row > 0) ++row;
      headers_.push_back(row);
      row += a.entries.size() + 2;
    }
    count_ = row + 2;
  }

  const std::vector<AccountLedger>& accounts() const { return accounts_; }
  // The listing's rows of account `k`'s header and total.
  size_t headerRow(size_t k) const { return headers_[k]; }
  // The total follows directly on the entries, so an account without entries has it one row below
  // its header.
  size_t totalRow(size_t k) const { return headers_[k] + accounts_[k].entries.size() + 1; }

  size_t count() const override { return count_; }
  // Forms a row from its index alone, so rows can be asked for in any order. The row starts out
  // blank, and positions that match no header, entry or total stay that way.
  void make(size_t index, LedgerGridRow& row) const override {
    grid::blankCells(row.cells, frmAccSQ::LedgerCols);
    row.kind = frmAccSQ::BlankRow;
    if (index + 1 == count_) {
      row.kind = frmAccSQ::GrandTotalRow;
      row.cells[frmAccSQ::LNumber] = kGrandTotal;
      return;
    }
    // Finds the last header at or before `index`. With headers at 0 and 6, index 7 gives account 1
    // and place 1; index 5 gives account 0 and place 5, which for 3 entries is past its total at
    // place 4 and so is a blank row.
    const auto after = std::upper_bound(headers_.begin(), headers_.end(), index);
    // Reached only without accounts, for the blank row above the grand total; otherwise the first
    // header is at 0.
    if (after == headers_.begin()) return;
    const size_t k = size_t(after - headers_.begin()) - 1;
    const AccountLedger& a = accounts_[k];
    const size_t place = index - headers_[k];
    if (place == 0) {
      header(a, row);
    } else if (place <= a.entries.size()) {
      // Place 0 is the header, so the entries are shifted by one: place 1 shows entries[0].
      entry(a.entries[place - 1], row);
    } else if (place == a.entries.size() + 1) {
      total(a, row);
    }
  }

 private:
  // The header borrows the entry columns: the account number stands under the date, the kind under
  // the deposits and the rate under the withdrawals.
  static void header(const AccountLedger& a, LedgerGridRow& row) {
    row.kind = frmAccSQ::HeaderRow;
    QStringList& cells = row.cells;
    cells[frmAccSQ::LNumber] = a.bankName;
    cells[frmAccSQ::LDate] = a.accountNo;
    // The currency is added for the foreign kind alone, in brackets after the kind.
    cells[frmAccSQ::LDeposit] = a.kind == kForeignKind ? a.kind + QStringLiteral(" (") + a.currency + QLatin1Char(')') : a.kind;
    if (a.converted) cells[frmAccSQ::LWithdrawal] = QStringLiteral("匯率：") + text::numberText(a.rate);
    // This is the account's current balance, whereas the total row shows the closing balance of
    // the ledger.
    cells[frmAccSQ::LBalance] = money(a.currentBalance);
  }
  static void entry(const LedgerEntry& e, LedgerGridRow& row) {
    row.kind = frmAccSQ::EntryRow;
    QStringList& cells = row.cells;
    cells[frmAccSQ::LNumber] = e.number;
    cells[frmAccSQ::LDate] = LongToDateStr(e.date);
    // An amount goes into one of the two columns; the other keeps the empty text from blankCells.
    cells[e.deposit ? frmAccSQ::LDeposit : frmAccSQ::LWithdrawal] = money(e.amount);
    cells[frmAccSQ::LBalance] = money(e.balance);
    cells[frmAccSQ::LSummary] = e.summary;
    cells[frmAccSQ::LRemark] = e.remark;
    cells[frmAccSQ::LDocument] = e.document;
  }
  static void total(const AccountLedger& a, LedgerGridRow& row) {
    row.kind = frmAccSQ::TotalRow;
    QStringList& cells = row.cells;
    cells[frmAccSQ::LNumber] = kTotal;
    cells[frmAccSQ::LDeposit] = money(a.deposits);
    cells[frmAccSQ::LWithdrawal] = money(a.withdrawals);
    cells[frmAccSQ::LBalance] = money(a.closing);
  }

  // The header positions are computed from these accounts once, in the constructor, so the list
  // must not change afterwards.
  std::vector<AccountLedger> accounts_;
  std::vector<size_t> headers_;  // the listing's row of each account's header
  size_t count_ = 0;
};

// The fill of a ledger row's columns from 編號 on: the header's, a total's or the grand total's.
void ledgerColours(const LedgerGridRow& row, grid::SourceRow& out) {
  const QColor back = row.kind == frmAccSQ::HeaderRow       ? kHeaderBack
                      : row.kind == frmAccSQ::TotalRow      ? kTotalBack
                      : row.kind == frmAccSQ::GrandTotalRow ? kGrandBack
                                                            : QColor();
  // Entries and blank rows have no fill: an invalid QColor means that no colour is passed on.
  if (!back.isValid()) return;
  // Starts at 編號, which leaves the tick column unfilled.
  for (int c = frmAccSQ::LNumber; c <= frmAccSQ::LDocument; ++c) out.backColors.emplace_back(c, back);
}

}  // namespace

// A static, replaceable function through which this window opens its pickers. pickAccount passes
// list 3 and pickPartner list 0. The default forwards to frmPrtSQ::pick; an assigned replacement
// applies to every instance of the window.
std::function<std::optional<queries::QuickPick>(QWidget* parent, int list)> frmAccSQ::quickPick =
    [](QWidget* parent, int list) { return queries::frmPrtSQ::pick(parent, list); };

// The controls must exist before the settings and dates are written into them, and fitCaptions
// runs after the captions are in place.
frmAccSQ::frmAccSQ(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmAccSQ"));
  setWindowTitle(QStringLiteral("整合性財務查詢 ") + QStringLiteral(" [") + session().gUserName + QLatin1Char(']'));
  closeOnEscape(this);
  buildControls();
  resetGrids();

  const Session& s = session();
  // The conversion box is ticked when no setting has been stored yet; closeEvent stores its state
  // for the next window.
  Chk1->setChecked(text::readNumber(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("AccSQ1"), QStringLiteral("1"))) != 0);
  const QString mask = DateInputMask(s.gDateMask);
  const QDate today = platform::clock().today();
  // The mask is set before the dates, so they are entered into the boxes in its layout.
  for (QLineEdit* box : MBox_Imp) box->setInputMask(mask);
  // The period starts 30 days before today: opened on 31 March, it runs from 1 March to 31 March.
  MBox_Imp[0]->setText(FormatDispDate(today.addDays(-30)));
  MBox_Imp[1]->setText(FormatDispDate(today));
  Combo2->setCurrentIndex(0);
  Op1->setChecked(true);
  fitCaptions(this);
  platform::CenterForm(this);
  MBox_Imp[0]->setFocus();
}

frmAccSQ::~frmAccSQ() {
  // The grids are child widgets and are destroyed by the QWidget base, after members such as
  // ledgerTotalRows_ are gone. Their hooks capture `this`, so they are removed while the window is
  // still whole.
  for (grid::FlexGrid* g : {fa, fa2, fa3, fa4, fa5}) g->clearHooks();
}

// Creates the controls, sets up the grid columns and connects the signals. Positions are given in
// twips and converted to pixels for this window. The pointers set here are used by the rest of the
// class, so this runs first in the constructor.
void frmAccSQ::buildControls() {
  resize(platform::twipsToPx(this, 11900), platform::twipsToPx(this, 8000));
  const auto at = [this](int x, int y, int w, int h) { return platform::twipsRect(this, x, y, w, h); };
  const auto label = [&](const char* name, const char* caption, int x, int y, int w) {
    // Moved down by 30 to centre the 270 high label beside a 330 high box: with y = 120 the box
    // spans 120 to 450 and the label 150 to 420.
    return placeChild<QLabel>(this, QString::fromUtf8(name), at(x, y + 30, w, 270), QString::fromUtf8(caption));
  };
  label("Label1", "期間：", 120, 120, 660);
  MBox_Imp[0] = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp0"), at(780, 120, 1200, 330));
  Cmd_Date[0] = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date0"), at(1995, 120, 330, 330), QStringLiteral("…"));
  label("Label2", "~", 2370, 120, 180);
  MBox_Imp[1] = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp1"), at(2550, 120, 1200, 330));
  Cmd_Date[1] = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date1"), at(3765, 120, 330, 330), QStringLiteral("…"));
  label("Label3", "銀行帳號：", 4260, 120, 1050);
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), at(5310, 120, 1800, 330));
  Cmd1 = placeChild<QPushButton>(this, QStringLiteral("Cmd1"), at(7125, 120, 330, 330), QStringLiteral("..."));
  Chk1 = placeChild<QCheckBox>(this, QStringLiteral("Chk1"), at(7620, 150, 2400, 270), QStringLiteral("外幣帳戶要自動換算"));

  label("Label4", "廠商名稱：", 120, 540, 1050);
  Text2 = placeChild<QLineEdit>(this, QStringLiteral("Text2"), at(1170, 540, 2580, 330));
  Cmd2 = placeChild<QPushButton>(this, QStringLiteral("Cmd2"), at(3765, 540, 330, 330), QStringLiteral("..."));
  label("Label5", "票據顯示：", 4260, 540, 1050);
  Combo2 = placeChild<QComboBox>(this, QStringLiteral("Combo2"), at(5310, 540, 1300, 330));
  // filter() goes by the position of these items, so their order must match its comparisons with 1
  // and 2.
  Combo2->addItems({QStringLiteral("全顯示"), QStringLiteral("已兌現"), QStringLiteral("未兌現")});
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), at(7620, 450, 2400, 480));
  Op1 = placeChild<QRadioButton>(Frame1, QStringLiteral("Op1"), platform::twipsRect(Frame1, 90, 150, 1050, 270), QStringLiteral("詳細表"));
  Op2 = placeChild<QRadioButton>(Frame1, QStringLiteral("Op2"), platform::twipsRect(Frame1, 1200, 150, 1050, 270), QStringLiteral("簡易表"));

  Cmd_RestView = placePictureButton(this, QStringLiteral("Cmd_RestView"), at(10140, 120, 540, 540),
                                    QStyle::SP_BrowserReload, QStringLiteral("查詢"));
  Cmd_Print = placePictureButton(this, QStringLiteral("Cmd_Print"), at(10710, 120, 540, 540), QStyle::SP_FileIcon,
                                 QStringLiteral("列印"));
  Cmd_Quit = placePictureButton(this, QStringLiteral("Cmd_Quit"), at(11280, 120, 540, 540), QStyle::SP_DialogCloseButton,
                                QStringLiteral("結束"));
  // Enter on a focused button presses it, as Space does.
  for (QPushButton* b : {Cmd_Date[0], Cmd_Date[1], Cmd1, Cmd2, Cmd_RestView, Cmd_Print, Cmd_Quit}) b->setAutoDefault(true);

  SSTab1 = placeChild<QTabWidget>(this, QStringLiteral("SSTab1"), at(120, 1020, 11700, 6860));
  const auto page = [&](const QString& caption) {
    auto* w = new QWidget;
    SSTab1->addTab(w, caption);
    return w;
  };
  QWidget* ledgers = page(QStringLiteral(" 銀行存款明細 "));
  QWidget* receivable = page(QStringLiteral(" 應收票據明細 "));
  QWidget* payable = page(QStringLiteral(" 應付票據明細 "));
  QWidget* combined = page(QStringLiteral("票據與銀行存款合併查詢"));
  const QRect whole = platform::twipsRect(this, 60, 60, 11460, 6280);
  fa = placeChild<grid::FlexGrid>(ledgers, QStringLiteral("fa"), whole);
  fa2 = placeChild<grid::FlexGrid>(receivable, QStringLiteral("fa2"), whole);
  fa3 = placeChild<grid::FlexGrid>(payable, QStringLiteral("fa3"), whole);
  fa4 = placeChild<grid::FlexGrid>(combined, QStringLiteral("fa4"), platform::twipsRect(this, 60, 60, 5100, 5760));
  fa5 = placeChild<grid::FlexGrid>(combined, QStringLiteral("fa5"), platform::twipsRect(this, 5220, 60, 6300, 5760));
  const char* const figureCaptions[3] = {"票據餘額：", "銀行存款餘額：", "估價差額："};
  for (int i = 0; i < 3; ++i) {
    // The three figures are spaced 3840 apart: captions at 60, 3900 and 7740, values 1500 to the
    // right of each.
    placeChild<QLabel>(combined, QStringLiteral("LabCap%1").arg(i), platform::twipsRect(this, 60 + i * 3840, 5940, 1500, 270),
                       QString::fromUtf8(figureCaptions[i]));
    Lab[size_t(i)] = placeChild<QLabel>(combined, QStringLiteral("Lab%1").arg(i), platform::twipsRect(this, 1560 + i * 3840, 5940, 2160, 270));
  }

  for (grid::FlexGrid* g : {fa, fa2, fa3, fa4, fa5}) {
    // Without fixed columns the tick column belongs to the ordinary cells.
    g->setFixedCols(0);
    g->setFixedRows(1);
    g->setTabLeavesGrid(true);
  }
  // Captions and widths stand in the order of the column enumerations; the first, empty caption
  // heads the tick column. The alignments are set afterwards, once the columns exist.
  setCaptions(fa, {QString(), QStringLiteral("編號"), QStringLiteral("日期"), QStringLiteral("存入"), QStringLiteral("支出"),
                   QStringLiteral("結額"), QStringLiteral("摘要"), QStringLiteral("備註"), QStringLiteral("單據")},
              {300, 1500, 1300, 1400, 1400, 1500, 2000, 1500, 1500});
  setCaptions(fa2, {QString(), QStringLiteral("編號"), QStringLiteral("兌現日"), QStringLiteral("客戶名稱"), QStringLiteral("支票號碼"),
                    QStringLiteral("支票帳號"), QStringLiteral("金    額"), QStringLiteral("託收銀行"), QStringLiteral("託收帳號"),
                    QStringLiteral("備    註")},
              {300, 1200, 1100, 1800, 1200, 1200, 1200, 1400, 1400, 1800});
  setCaptions(fa3, {QString(), QStringLiteral("編號"), QStringLiteral("兌現日"), QStringLiteral("廠商名稱"), QStringLiteral("支票號碼"),
                    QStringLiteral("支票帳號"), QStringLiteral("金    額"), QStringLiteral("付款行庫"), QStringLiteral("付款銀行"),
                    QStringLiteral("付款帳號"), QStringLiteral("備    註")},
              {300, 1200, 1100, 1800, 1200, 1200, 1200, 1400, 1400, 1400, 1800});
  setCaptions(fa4, {QString(), QStringLiteral("日期"), QStringLiteral("應收票金額"), QStringLiteral("應付票金額"), QStringLiteral("結額")},
              {200, 1100, 1200, 1200, 1200});
  setCaptions(fa5, {QString(), QStringLiteral("銀行名稱"), QStringLiteral("類別"), QStringLiteral("結額"), QStringLiteral("帳號")},
              {300, 1600, 900, 1500, 1600});
  for (int c : {LDeposit, LWithdrawal, LBalance}) fa->setColAlignment(c, grid::Align::Right);
  for (int c = LNumber; c < LedgerCols; ++c)
    if (c != LDeposit && c != LWithdrawal && c != LBalance) fa->setColAlignment(c, grid::Align::Left);
  for (grid::FlexGrid* g : {fa2, fa3}) {
    // The bound is taken from the grid because the two lists differ: the payable one has 11
    // columns, the receivable one 10.
    for (int c = CNumber; c < g->Cols(); ++c) g->setColAlignment(c, c == CAmount ? grid::Align::Right : grid::Align::Left);
  }
  for (int c = DDate; c < DayCols; ++c) fa4->setColAlignment(c, c == DDate ? grid::Align::Left : grid::Align::Right);
  for (int c = SBankName; c < SummaryCols; ++c) fa5->setColAlignment(c, c == SBalance ? grid::Align::Right : grid::Align::Left);
  // fa4 is absent here because it has no tick column.
  const std::pair<grid::FlexGrid*, int> ticks[] = {{fa, LTick}, {fa2, CTick}, {fa3, CTick}, {fa5, STick}};
  for (const auto& [g, tick] : ticks) {
    g->setColDataType(tick, grid::ColType::Check);
    g->setColAlignment(tick, grid::Align::Center);
  }
  // Only the ticks of the account totals (fa) and of the accounts (fa5) change; nothing else is edited.
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa5->setEditable(grid::EditMode::KeyboardMouse);
  fa2->setEditable(grid::EditMode::None);
  fa3->setEditable(grid::EditMode::None);
  fa4->setEditable(grid::EditMode::None);
  // Depends on the row data that fillBankLedgers sets. A total row without it could not be ticked.
  fa->onBeforeEdit = [this](int row, int col) { return col == LTick && fa->RowData(row).toInt() == TotalRow; };
  fa->onAfterEdit = [this](int, int) { recalcLedgerGrandTotal(); };
  // The last row is the grand total, which has no tick of its own.
  fa5->onBeforeEdit = [this](int row, int col) { return col == STick && row < fa5->Rows() - 1; };
  fa5->onAfterEdit = [this](int, int) { recalcBalanceFigures(); };

  connect(Cmd_Date[0], &QPushButton::clicked, this, [this] { dialogs::datePickerInput(MBox_Imp[0], this); });
  connect(Cmd_Date[1], &QPushButton::clicked, this, [this] { dialogs::datePickerInput(MBox_Imp[1], this); });
  connect(Cmd1, &QPushButton::clicked, this, [this] { pickAccount(); });
  connect(Cmd2, &QPushButton::clicked, this, [this] { pickPartner(); });
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] { restView(); });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { printReport(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, [this] { close(); });
  // Enter in a filter box goes on to the next control, as in the other windows.
  for (QWidget* w : std::initializer_list<QWidget*>{MBox_Imp[0], MBox_Imp[1], Text1, Text2, Combo2, Chk1, Op1, Op2})
    w->installEventFilter(this);
  setTabOrder(MBox_Imp[0], MBox_Imp[1]);
  setTabOrder(MBox_Imp[1], Text1);
  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Combo2);
  setTabOrder(Combo2, Chk1);
  setTabOrder(Chk1, Op1);
  setTabOrder(Op1, Cmd_RestView);
  setTabOrder(Cmd_RestView, Cmd_Print);
  setTabOrder(Cmd_Print, Cmd_Quit);
  setTabOrder(Cmd_Quit, SSTab1);
  // Keeps the picker buttons out of the Tab chain, and so out of the path that Enter takes through
  // focusNextChild. They are still reached by mouse, or through F2 in their box.
  for (QPushButton* b : {Cmd_Date[0], Cmd_Date[1], Cmd1, Cmd2}) b->setFocusPolicy(Qt::ClickFocus);
}

// Handles key presses for the controls that installed this filter. Returning true consumes the
// key, so the control itself does not see it; other events and keys go on to QWidget.
bool frmAccSQ::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter together with Shift, Ctrl or Alt is not taken as a step to the next control.
    if (enter && key->modifiers() == Qt::NoModifier) {
      focusNextChild();
      return true;
    }
    // F2 in a box with a picker opens it.
    if (key->key() == Qt::Key_F2) {
      // The comparison also makes the cast valid, since both candidates are QLineEdit objects.
      if (watched == MBox_Imp[0] || watched == MBox_Imp[1]) {
        dialogs::datePickerInput(static_cast<QLineEdit*>(watched), this);
        return true;
      }
      if (watched == Text1) {
        pickAccount();
        return true;
      }
      if (watched == Text2) {
        pickPartner();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Brings the grids back to their caption rows and empties the three figures, as before the first
// query.
void frmAccSQ::resetGrids() {
  for (grid::FlexGrid* g : {fa, fa2, fa3, fa4, fa5}) {
    g->setRedraw(false);
    resetGrid(g);
    g->setRedraw(true);
  }
  for (QLabel* l : Lab) l->clear();
}

void frmAccSQ::pickAccount() {
  // A cancelled picker or a pick with an empty code leaves the box as it was. The account's name
  // is kept as the tooltip, because the box itself holds the number.
  if (const auto pick = quickPick(this, 3); pick && !pick->code.isEmpty()) {
    Text1->setText(pick->code);
    Text1->setToolTip(pick->name);
  }
}

void frmAccSQ::pickPartner() {
  // Takes the name and not the code, since the box filters by partner name.
  if (const auto pick = quickPick(this, 0); pick && !pick->code.isEmpty()) Text2->setText(pick->name);
}

// Collects the inputs into a QueryFilter; an empty result means that a typed date was refused and
// the query must not start.
std::optional<QueryFilter> frmAccSQ::filter() const {
  // An empty start reaches back to the first day; a typed text that is no date is refused.
  if (!CheckTypedDates({MBox_Imp[0], MBox_Imp[1]})) return std::nullopt;
  QueryFilter f;
  f.from = DateStrToLong(MBox_Imp[0]->text());
  f.to = DateStrToLong(MBox_Imp[1]->text());
  f.accountNo = Text1->text().trimmed();
  f.partner = Text2->text().trimmed();
  // Positions 1 and 2 are the cashed and uncashed cheques. Any other position, including no
  // selection, means all of them.
  f.cheques = Combo2->currentIndex() == 1 ? QueryFilter::Cheques::Cashed
              : Combo2->currentIndex() == 2 ? QueryFilter::Cheques::Uncashed
                                            : QueryFilter::Cheques::All;
  f.convertForeign = Chk1->isChecked();
  f.detailed = Op1->isChecked();
  return f;
}

// Fills the tabs one after the other. If the ledgers cannot be read, the run ends there and the
// cheque tabs keep what they showed.
void frmAccSQ::restView() {
  const std::optional<QueryFilter> f = filter();
  if (!f) return;
  BusyCursor busy;
  try {
    fillBankLedgers(*f);
  } catch (const std::exception& e) {
    showFailure(e);
    return;
  }
  // Needs no try block here, because fillChequeLists reports its own failures; the due-day summary
  // is formed afterwards even then.
  fillChequeLists(*f);
  try {
    fillDueDaySummary(*f);
  } catch (const std::exception& e) {
    showFailure(e);
  }
}

// Fills the ledgers and the account summary from a single read, so both show the same accounts in
// the same order. The ledger rows are supplied by a LedgerGridMaker, while fa5 is written cell by
// cell.
void frmAccSQ::fillBankLedgers(const QueryFilter& f) {
  fa->setRedraw(false);
  fa5->setRedraw(false);
  resetGrid(fa);
  resetGrid(fa5);
  // Turns drawing back on whichever way the function is left. ReadBankLedgers can throw, and
  // without this guard both grids would then stay frozen.
  struct Redraw {
    grid::FlexGrid* a;
    grid::FlexGrid* b;
    ~Redraw() {
      a->setRedraw(true);
      b->setRedraw(true);
    }
  } redraw{fa, fa5};

  // Emptied before the read, so a failure does not leave row numbers behind that point into the
  // shortened grid.
  ledgerTotalRows_.clear();
  // Shared ownership lets the listing hold the maker, and the accounts in it, while this function
  // still asks it for row positions.
  const auto rows = std::make_shared<const LedgerGridMaker>(ReadBankLedgers(f));
  LedgerGridRows ledgers;
  ledgers.setMaker(rows);
  fa->InsertSourceRows(ledgers.source(ledgerColours));
  // The grid keeps what it is told of the rows that are no entries: what they show, and the totals' ticks.
  const std::vector<AccountLedger>& accounts = rows->accounts();
  // Turns listing rows into grid rows: below one caption row, a header at listing row 6 is grid
  // row 7 and the blank row before it is 6.
  const int first = fa->FixedRows();
  for (size_t k = 0; k < accounts.size(); ++k) {
    const int header = first + int(rows->headerRow(k));
    if (k > 0) fa->setRowData(header - 1, BlankRow);
    fa->setRowData(header, HeaderRow);
    const int total = first + int(rows->totalRow(k));
    fa->setRowData(total, TotalRow);
    // Accounts start out ticked, so the first grand total covers them all.
    fa->setCellChecked(total, LTick, true);
    ledgerTotalRows_.push_back(total);
  }
  // The last two rows exist even without accounts, so `last - 1` is then row 1, just below the
  // captions.
  const int last = fa->Rows() - 1;
  fa->setRowData(last - 1, BlankRow);
  fa->setRowData(last, GrandTotalRow);

  // One row for the captions and one for the grand total: two accounts make 4 rows, with the
  // accounts in 1 and 2 and the total in 3.
  fa5->setRows(int(accounts.size()) + 2);
  int s = 1;
  for (const AccountLedger& a : accounts) {
    fa5->setCellChecked(s, STick, true);
    fa5->setTextMatrix(s, SBankName, a.bankName);
    fa5->setTextMatrix(s, SKind, a.kind);
    fa5->setTextMatrix(s, SBalance, money(a.closing));
    fa5->setTextMatrix(s, SAccountNo, a.accountNo);
    ++s;
  }
  // `s` has moved past the last account and now stands on the grand total row. Its balance is
  // written later, by recalcBalanceFigures.
  fa5->setTextMatrix(s, SBankName, kGrandTotal);
  setBack(fa5, s, SBankName, SAccountNo, kGrandBack);
  recalcLedgerGrandTotal();
}

// Adds up the ticked account totals and writes the result into the last row. It runs after a query
// and after each change of a tick, and relies on ledgerTotalRows_ matching the rows now in the
// grid.
void frmAccSQ::recalcLedgerGrandTotal() {
  const int last = fa->Rows() - 1;
  // With just the caption row there is no grand total to write.
  if (last < 1) return;
  double sums[3] = {0, 0, 0};
  for (const int r : ledgerTotalRows_) {
    if (!fa->CellChecked(r, LTick)) continue;
    // Counts on the deposit, withdrawal and balance columns standing side by side in that order.
    for (int i = 0; i < 3; ++i) sums[i] += fa->ValueMatrix(r, LDeposit + i);  // the amounts as shown
  }
  for (int i = 0; i < 3; ++i) fa->setTextMatrix(last, LDeposit + i, money(sums[i]));
}

// Reads and shows the receivable cheques first, then the payable ones. Both kept lists are emptied
// beforehand, so after a failure the due-day summary does not pick up cheques of an earlier query;
// a receivable list already read stays in use.
void frmAccSQ::fillChequeLists(const QueryFilter& f) {
  receivable_ = {};
  payable_ = {};
  // Taken once, so both lists are coloured against the same day, even around midnight.
  const qint32 today = DateToLong(platform::clock().today());
  for (grid::FlexGrid* g : {fa2, fa3}) {
    g->setRedraw(false);
    resetGrid(g);
    g->setRedraw(true);
  }
  try {
    receivable_ = ReadCheques(f, true);
    fillChequeList(fa2, receivable_, false, today);
    payable_ = ReadCheques(f, false);
    fillChequeList(fa3, payable_, true, today);
  } catch (const std::exception& e) {
    showFailure(e);
  }
}

// Writes the cheques and then three totals rows below them. The lists share the columns up to the
// amount; `payable` chooses the columns after it.
void frmAccSQ::fillChequeList(grid::FlexGrid* list, const ChequeList& cheques, bool payable, qint32 today) {
  list->setRedraw(false);
  const int n = int(cheques.cheques.size());
  // The 4 extra rows are the captions and the three totals: 5 cheques make 9 rows, with the
  // cheques in 1 to 5 and the totals in 6 to 8.
  list->setRows(n + 4);
  int r = 1;
  for (const Cheque& c : cheques.cheques) {
    list->setCellChecked(r, CTick, c.cashed);
    list->setTextMatrix(r, CNumber, c.number);
    list->setTextMatrix(r, CDue, LongToDateStr(c.due));
    list->setTextMatrix(r, CPartner, c.partner);
    list->setTextMatrix(r, CChequeNo, c.chequeNo);
    list->setTextMatrix(r, CChequeAccount, c.chequeAccount);
    list->setTextMatrix(r, CAmount, whole(c.amount));
    // The payable list has one more column here, so its bank, account and remark stand one further
    // right: the remark is column 10 instead of 9.
    if (payable) {
      list->setTextMatrix(r, CPayingBank, c.payingBank);
      list->setTextMatrix(r, CPayableBank, c.bank);
      list->setTextMatrix(r, CPayableAccount, c.account);
      list->setTextMatrix(r, CPayableRemark, c.remark);
    } else {
      list->setTextMatrix(r, CBank, c.bank);
      list->setTextMatrix(r, CAccount, c.account);
      list->setTextMatrix(r, CRemark, c.remark);
    }
    // Cashed is tested first, so a cashed cheque gets that colour even when it is due later. An
    // uncashed cheque due today or earlier keeps the default colour.
    const QColor color = c.cashed ? kCashed : c.due > today ? kLaterDue : QColor();
    if (color.isValid())
      for (int col = 0; col < list->Cols(); ++col) list->setCellForeColor(r, col, color);
    ++r;
  }
  // The figures come with the list that was read; they are not added up from the cells.
  const std::pair<const char*, double> totals[3] = {
      {"合計金額：", cheques.all}, {"兌現合計：", cheques.cashed}, {"未兌現合計：", cheques.uncashed}};
  for (const auto& [caption, amount] : totals) {
    list->setTextMatrix(r, CNumber, QString::fromUtf8(caption));
    list->setTextMatrix(r, CAmount, whole(amount));
    ++r;
  }
  list->setRedraw(true);
}

// Sums the cheques by due day from receivable_ and payable_, so fillChequeLists must have run for
// the same filter. It ends by refreshing the figures below the grids.
void frmAccSQ::fillDueDaySummary(const QueryFilter& f) {
  fa4->setRedraw(false);
  resetGrid(fa4);
  const std::vector<DueDay> days = DueDaySummary(receivable_, payable_, f);
  fa4->setRows(int(days.size()) + 2);
  double sums[3] = {0, 0, 0};
  int r = 1;
  for (const DueDay& d : days) {
    fa4->setTextMatrix(r, DDate, LongToDateStr(d.date));
    // The order must match the columns, which are addressed as DReceivable plus 0, 1 and 2.
    const double values[3] = {d.receivable, d.payable, d.net()};
    for (int i = 0; i < 3; ++i) {
      fa4->setTextMatrix(r, DReceivable + i, whole(values[i]));
      // Adds the values themselves and not the rounded texts: two days of 100.4 each show 100, and
      // their total of 200.8 shows 201.
      sums[i] += values[i];
    }
    ++r;
  }
  fa4->setTextMatrix(r, DDate, kTotal);
  for (int i = 0; i < 3; ++i) fa4->setTextMatrix(r, DReceivable + i, whole(sums[i]));
  setBack(fa4, r, DDate, DNet, kGrandBack);
  fa4->setRedraw(true);
  // Has to be set before the recalculation, which reads this text back as a number.
  chequeBalance->setText(text::numberText(sums[2]));
  recalcBalanceFigures();
}

// Adds the ticked balances of fa5, writes the sum into its last row and derives the bank and
// estimated figures from it. It serves both a finished query and a changed tick.
void frmAccSQ::recalcBalanceFigures() {
  const int last = fa5->Rows() - 1;
  if (last < 1) return;
  double sum = 0;
  // Stops before the last row, which holds the sum itself; including it would add the previous
  // result.
  for (int r = 1; r < last; ++r)
    if (fa5->CellChecked(r, STick)) sum += fa5->ValueMatrix(r, SBalance);
  fa5->setTextMatrix(last, SBalance, money(sum));
  bankBalance->setText(plain(sum));
  // Calculated from the two texts shown, so the three figures agree on the screen: a bank balance
  // of 1500.5 and a cheque balance of -300 give 1200.5.
  estimatedBalance->setText(plain(text::readNumber(bankBalance->text()) + text::readNumber(chequeBalance->text())));
}

// --- Printing ----------------------------------------------------------------------------------------------------

std::vector<LedgerPrintRow> frmAccSQ::ledgerPrintRows() const {
  // Copies the ledger as shown, blank rows included, which keeps the gaps between accounts on
  // paper. Before a query the grid has just its captions and the result is empty.
  std::vector<LedgerPrintRow> rows;
  for (int r = 1; r < fa->Rows() - 1; ++r) {  // the grand total row stays on the screen
    LedgerPrintRow p;
    p.number = fa->TextMatrix(r, LNumber);
    p.date = fa->TextMatrix(r, LDate);
    p.deposit = fa->TextMatrix(r, LDeposit);
    p.withdrawal = fa->TextMatrix(r, LWithdrawal);
    p.balance = fa->TextMatrix(r, LBalance);
    p.summary = fa->TextMatrix(r, LSummary);
    // The tick is passed on for account totals alone, the one kind of row where it has a meaning.
    p.ticked = fa->RowData(r).toInt() == TotalRow && fa->CellChecked(r, LTick);
    rows.push_back(std::move(p));
  }
  return rows;
}

// Joins both cheque lists into one printout, each under its heading and with a blank line between
// them. The totals rows of each list are included, since they are ordinary rows below the
// captions.
std::vector<BillCkRow> frmAccSQ::chequePrintRows() const {
  std::vector<BillCkRow> rows{billCkHeading(QStringLiteral("應收票據明細："))};
  appendBillCkRows(rows, *fa2);
  rows.push_back(billCkHeading(QString()));
  rows.push_back(billCkHeading(QStringLiteral("應付票據明細：")));
  // The payable rows under the headings of what they hold: the bank and account the cheque is paid from, and
  // its remark.
  for (int r = 1; r < fa3->Rows(); ++r) rows.push_back(billCkRowFromGrid(*fa3, r, CPayableBank));
  return rows;
}

// Sets the due days and the accounts side by side, row by row. The longer grid decides the length:
// with 5 rows in fa4 and 3 in fa5 there are 4 printed rows, and the last two have an empty right
// half.
std::vector<CombinedPrintRow> frmAccSQ::combinedPrintRows() const {
  std::vector<CombinedPrintRow> rows;
  const int n = std::max(fa4->Rows(), fa5->Rows()) - 1;
  for (int i = 1; i <= n; ++i) {
    CombinedPrintRow p;
    if (i < fa4->Rows()) {
      p.date = fa4->TextMatrix(i, DDate);
      p.receivable = fa4->TextMatrix(i, DReceivable);
      p.payable = fa4->TextMatrix(i, DPayable);
      p.net = fa4->TextMatrix(i, DNet);
    }
    if (i < fa5->Rows()) {
      p.bankName = fa5->TextMatrix(i, SBankName);
      p.kind = fa5->TextMatrix(i, SKind);
      p.balance = fa5->TextMatrix(i, SBalance);
      p.accountNo = fa5->TextMatrix(i, SAccountNo);
      // The last row of fa5 is the grand total and prints without a tick.
      p.ticked = i < fa5->Rows() - 1 && fa5->CellChecked(i, STick);
    }
    rows.push_back(std::move(p));
  }
  return rows;
}

BalanceFigures frmAccSQ::figures() const {
  return {chequeBalance->text(), bankBalance->text(), estimatedBalance->text()};
}

// Prints from the grids as they stand, ticks included, without querying again. Up to three reports
// follow one another, as chosen in the print options.
void frmAccSQ::printReport() {
  records::PrintRequest request;
  request.kind = QStringLiteral("整合性財務查詢");
  request.documentKind = QStringLiteral("整合性財務查詢");
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return;
  // A report is chosen when its PrintSet value reads as 1; a missing value counts as not chosen.
  // The values are read after the options have been confirmed.
  const auto chosen = [](const char* key) {
    return text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"), QString::fromUtf8(key), QStringLiteral("0"))) == 1;
  };
  platform::KeepInFront front(this);
  // The reports share one try block, so a failure in one also leaves out those after it.
  try {
    if (chosen("Prt6")) {
      report::Report r = RptAccSQ(ledgerPrintRows());
      // The final false is the argument for which printBillCk passes its Modal comparison, so
      // these previews are modeless like that of the cheque list.
      records::outputReport(r, QStringLiteral("銀行存款明細報表 列印"), this, false);
    }
    if (chosen("Prt7"))
      printBillCk(QStringLiteral("應收/應付票據明細報表"), chequePrintRows(), QStringLiteral("票據明細報表 列印"),
                  PreviewKind::Modeless, this);
    if (chosen("Prt8")) {
      report::Report r = RptAccSQ2(combinedPrintRows(), figures());
      records::outputReport(r, QStringLiteral("票據與銀行存款查詢 列印"), this, false);
    }
  } catch (const std::exception& e) {
    showFailure(e);
  }
}

void frmAccSQ::closeEvent(QCloseEvent* event) {
  // Stored when the window closes, whether or not a query was made; the constructor reads the same
  // key.
  platform::RememberSetting(QStringLiteral("Settings"), QStringLiteral("AccSQ1"), Chk1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  QWidget::closeEvent(event);
}

}  // namespace ganu::finance::banks
