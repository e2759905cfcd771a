/*
 * Builds the write-off window and keeps its statements in lines_, one vector per tab, which the
 * grids mirror. Tab 0 is the receivable side and tab 1 the payable side, and both run through the
 * same methods. Once a tab is filled, row 0 holds the captions, row r shows lines_[tab][r - 1] and
 * the last row holds the totals. An accepted edit goes from the cell to its line in afterEdit, and
 * what depends on it is drawn again from the lines. runWriteOff hands the lines of the tab shown
 * to RunWriteOff and then redraws the rows from them.
 */
#include "ganu/finance/writeoffs/frmFCkMb.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/UsageLog.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/finance/writeoffs/StatementStatistics.h"
#include "ganu/finance/writeoffs/WriteOffReports.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/WindowOpening.h"

#include "ganu/finance/writeoffs/Helpers.h"

namespace ganu::finance::writeoffs {

using namespace helpers;
using text::u;

namespace {

const QString kTotalsCaption = QStringLiteral("//合計//");

}  // namespace

// A pick without a code counts as no pick, so the partner shown before stays in place. The pair is
// code first and name second, the order in which the Cmd_FSQ handler unpacks it.
std::function<std::optional<std::pair<QString, QString>>(QWidget*)> frmFCkMb::pickPartner =
    [](QWidget* parent) -> std::optional<std::pair<QString, QString>> {
  const auto pick = queries::frmPrtSQ::pick(parent, 0);
  if (!pick || pick->code.isEmpty()) return std::nullopt;
  return std::make_pair(pick->code, pick->name);
};

frmFCkMb::frmFCkMb(QWidget* parent) : QWidget(parent), rights_(kWriteOffFunction, kWriteOffName) {
  setObjectName(QStringLiteral("frmFCkMb"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(u("收付款沖帳作業"));
  resize(platform::twipsRect(this, 0, 0, 15000, 8400).size());

  placeChild<QLabel>(this, QStringLiteral("Label42"), platform::twipsRect(this, 120, 150, 1000, 300), u("對帳月份："));
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), platform::twipsRect(this, 1120, 120, 900, 330));
  placeChild<QLabel>(this, QStringLiteral("Label40"), platform::twipsRect(this, 2040, 150, 250, 300), u("年"));
  Combo2 = placeChild<QComboBox>(this, QStringLiteral("Combo2"), platform::twipsRect(this, 2300, 120, 750, 330));
  placeChild<QLabel>(this, QStringLiteral("Label41"), platform::twipsRect(this, 3070, 150, 250, 300), u("月"));
  for (QComboBox* c : {Combo1, Combo2}) {
    c->setEditable(true);
    c->setCompleter(nullptr);  // a typed month is taken as typed: "1" is January, not "10"
  }
  placeChild<QLabel>(this, QStringLiteral("Label1"), platform::twipsRect(this, 3500, 150, 1000, 300), u("公司名稱："));
  // Read-only and skipped by the Tab key, because the name is there to be seen. The load filters
  // by the code in Lab2, so a name typed here would change nothing.
  Txt1 = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), platform::twipsRect(this, 4500, 120, 2400, 330));
  Txt1->setReadOnly(true);
  Txt1->setFocusPolicy(Qt::NoFocus);
  Cmd_FSQ = placeChild<QPushButton>(this, QStringLiteral("Cmd_FSQ0"), platform::twipsRect(this, 6920, 120, 330, 330), u("..."));
  Lab2 = placeChild<QLabel>(this, QStringLiteral("Lab2"), platform::twipsRect(this, 7300, 150, 1200, 300));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), platform::twipsRect(this, 8550, 120, 900, 330), u("不指定"));
  Command3->setToolTip(u("不指定名稱"));
  Check1 = placeChild<QCheckBox>(this, QStringLiteral("Check1"), platform::twipsRect(this, 9600, 150, 2900, 300), u("僅列出有未收/付款之公司"));
  Cmd_RestView = placePictureButton(this, QStringLiteral("Cmd_RestView"), platform::twipsRect(this, 12600, 60, 900, 450),
                                    QStyle::SP_BrowserReload, u("重新顯示"));
  SSTab1 = placeChild<QTabWidget>(this, QStringLiteral("SSTab1"), platform::twipsRect(this, 100, 600, 14800, 6900));
  for (int tab = 0; tab < 2; ++tab) {
    auto* page = new QWidget;
    SSTab1->addTab(page, tab == 0 ? u("應  收  對  帳") : u("應  付  對  帳"));
    grid::FlexGrid* g = placeChild<grid::FlexGrid>(page, tab == 0 ? QStringLiteral("fa") : QStringLiteral("fa2"), platform::twipsRect(this, 60, 60, 14600, 6300));
    (tab == 0 ? fa : fa2) = g;
    // Editable are the columns from ColDiscount on, in statement rows that are not yet posted.
    // With 3 statements the grid has 5 rows, so rows 1 to 3 pass and row 3 reads index 2. The row
    // test must stand before the lookup, since the captions and the totals have no line behind
    // them.
    g->onBeforeEdit = [this, tab](int row, int col) {
      const grid::FlexGrid* own = grid(tab);
      if (row < 1 || row >= own->Rows() - 1 || col < ColDiscount) return false;
      return !lines_[size_t(tab)][size_t(row - 1)].posted;
    };
    // An amount that is no number becomes 0, as the edit rewrites every amount.
    for (int col = ColDiscount; col <= ColCheque; ++col) g->setColNumberRule(col, ::text::NonNumberRule::stored(0));
    // This check looks at the two date columns alone. Amounts are left to the number rule set
    // above, and the other columns pass as typed.
    g->onValidateEdit = [](int, int col, QString& text) { return (col != ColDate && col != ColDue) || CheckTypedDateCell(text); };
    g->onAfterEdit = [this, tab](int row, int col) { afterEdit(tab, row, col); };
    g->onCellButtonClick = [this, tab](int row, int col) { pickDate(tab, row, col); };
  }
  CmdMb = placeChild<QPushButton>(this, QStringLiteral("CmdMb"), platform::twipsRect(this, 120, 7800, 3000, 450), u("執行沖帳"));
  Check2 = placeChild<QCheckBox>(this, QStringLiteral("Check2"), platform::twipsRect(this, 3300, 7820, 2000, 400), u("自動更新下期款"));
  Cmd_Print = placePictureButton(this, QStringLiteral("Cmd_Print"), platform::twipsRect(this, 5500, 7800, 900, 450), QStyle::SP_FileDialogDetailedView,
                                 u("列印"));
  Command5 = placeChild<QPushButton>(this, QStringLiteral("Command5"), platform::twipsRect(this, 10300, 7800, 1200, 450), u("應收表"));
  Command5->setToolTip(u("切換到應收對帳單管理"));
  Command6 = placeChild<QPushButton>(this, QStringLiteral("Command6"), platform::twipsRect(this, 11600, 7800, 1200, 450), u("應付表"));
  Command6->setToolTip(u("切換到應付對帳單管理"));
  Cmd_Quit = placePictureButton(this, QStringLiteral("Cmd_Quit"), platform::twipsRect(this, 13900, 7800, 900, 450), QStyle::SP_DialogCloseButton, u("結束"));

  connect(Cmd_FSQ, &QPushButton::clicked, this, [this] {
    if (const auto picked = pickPartner(this)) {
      Lab2->setText(picked->first);
      Txt1->setText(picked->second);
    }
  });
  // The code goes along with the name, as an empty Lab2 is what tells the load that no partner is
  // chosen. The grids keep their rows until Cmd_RestView is pressed.
  connect(Command3, &QPushButton::clicked, this, [this] {
    Txt1->clear();
    Lab2->clear();
  });
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] { LoadWriteOffStatements(); });
  // The first addTab already makes a page current, and the handler writes to CmdMb. Connecting
  // after both the pages and the button exist keeps it from running on an unset pointer.
  connect(SSTab1, &QTabWidget::currentChanged, this,
          [this](int tab) { CmdMb->setText(tab == 1 ? u("確認執行 應付 對帳沖帳") : u("確認執行 應收 對帳沖帳")); });
  connect(CmdMb, &QPushButton::clicked, this, [this] { runWriteOff(); });
  // The printout gets the grid itself, including edits that have not been run, and the month as
  // the two boxes read at that moment.
  connect(Cmd_Print, &QPushButton::clicked, this, [this] {
    const int tab = SSTab1->currentIndex();
    PrintWriteOff(kindOf(tab), *grid(tab), Combo1->currentText() + u("年") + Combo2->currentText() + u("月"), this);
  });
  connect(Command5, &QPushButton::clicked, this, [this] { openRegister(72, u("應收對帳單"), QStringLiteral("frmFCkRac")); });
  connect(Command6, &QPushButton::clicked, this, [this] { openRegister(73, u("應付對帳單"), QStringLiteral("frmFCkPac")); });
  connect(Cmd_Quit, &QPushButton::clicked, this, &QWidget::close);
  closeOnEscape(this);

  // Opening: the receivable tab, this year and last month, the remembered carry-forward option, empty grids.
  SSTab1->setCurrentIndex(0);
  // Set by hand, because tab 0 is already current at this point and choosing it again emits no
  // currentChanged.
  CmdMb->setText(u("確認執行應收對帳沖帳"));
  const QDate today = platform::clock().today();
  // The boxes count years in the Republic of China calendar: 2025 gives 2025 - 1911 = 114, so the
  // list runs from 104 to 124. Index 10 is the middle of these 21 entries, the year itself.
  const int year = today.year() - 1911;
  for (int y = year - 10; y <= year + 10; ++y) Combo1->addItem(QStringLiteral("%1").arg(y, 3, 10, QLatin1Char('0')));
  Combo1->setCurrentIndex(10);
  for (int m = 1; m <= 12; ++m) Combo2->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  Combo2->setCurrentIndex(today.addMonths(-1).month() - 1);
  // Read under the same two names that closeEvent writes as 1 or 0. Here a number other than 0
  // ticks the box.
  Check2->setChecked(text::readNumber(platform::GetSetting(u("Settings"), u("FckMb"), u("1"))) != 0);
  for (int tab = 0; tab < 2; ++tab) setUpGrid(tab);
  // What it shows is its opening read: a file held says so once, and it does not open.
  platform::openingRead(*this, [&] {
    // The run's own rights, whatever function was opened last.
    platform::readSayingFailures(*this, [&] { rights_.open(0); }, [](const std::exception& e) { platform::showError(e); });
  });
}

// Takes a grid back to its caption row and empties the tab's lines with it. The handlers turn a
// row into an index of lines_, so the rows and the lines have to be dropped together.
void frmFCkMb::setUpGrid(int tab) {
  grid::FlexGrid* g = grid(tab);
  const bool in = tab == 0;
  g->setRedraw(false);
  g->Clear();
  g->setCols(ColCount);
  g->setRows(1);
  g->setFixedRows(1);
  g->setFixedCols(1);
  const struct {
    WriteOffColumn at;
    QString caption;
    int width;
  } columns[] = {{ColFixed, QString(), 200},
                 {ColNumber, u("對帳單號"), 1500},
                 {ColName, in ? u("客戶名稱") : u("廠商名稱"), 900},
                 {ColTotal, in ? u("本期應收") : u("本期應付"), 1100},
                 {ColOpen, in ? u("本期未收") : u("本期未付"), 1100},
                 {ColPaid, in ? u("本期收款") : u("本期付款"), 1100},
                 {ColDiscount, u("折讓款"), 1050},
                 {ColCash, u("現金"), 1050},
                 {ColCheque, u("票據"), 1100},
                 {ColDate, in ? u("收款日") : u("付款日"), 1100},
                 {ColDue, u("到期日"), 1100},
                 {ColChequeNo, u("支票號碼"), 1500},
                 {ColAccount, u("帳號"), 1500},
                 {ColBank, u("付款行庫"), 1100},
                 {ColNote, u("備註"), 1100},
                 {ColPosted, u("入帳"), 500}};
  // Each entry names the column it belongs to, so the order of the table does not decide where a
  // caption lands.
  for (const auto& [c, caption, width] : columns) {
    g->setTextMatrix(0, c, caption);
    g->setColWidth(c, width);
    // The six amount columns stand side by side from ColTotal to ColCheque. showLine and
    // refreshTotals lean on the same run when they index their arrays by c - ColTotal.
    const bool number = c >= ColTotal && c <= ColCheque;
    g->setColAlignment(c, c == ColFixed || c == ColPosted ? grid::Align::Center : number ? grid::Align::Right : grid::Align::Left);
    if (number) g->setColDataType(c, grid::ColType::Number);
  }
  g->setColDataType(ColPosted, grid::ColType::Check);
  // The three dots give the cell a button in place of a list. Its click arrives in pickDate
  // through onCellButtonClick.
  g->setColComboList(ColDate, QStringLiteral("..."));
  g->setColComboList(ColDue, QStringLiteral("..."));
  g->setEditable(grid::EditMode::KeyboardMouse);
  g->setTabLeavesGrid(true);
  g->setRedraw(true);
  lines_[size_t(tab)].clear();
}

// Both grids are emptied before the first read, so no row of the former month can stand under the
// new one. If reading the receivables fails, both tabs stay empty; if reading the payables fails,
// the receivables just loaded remain. Amounts typed but not yet run are dropped by the reload.
void frmFCkMb::LoadWriteOffStatements() {
  const QString key = MonthKey(Combo1->currentText(), Combo2->currentText());
  for (int tab = 0; tab < 2; ++tab) setUpGrid(tab);
  for (int tab = 0; tab < 2; ++tab) {
    try {
      // The namespace has to be written out, because inside the class the bare name finds the
      // member function being executed and not the free function that reads the statements.
      lines_[size_t(tab)] = writeoffs::LoadWriteOffStatements(kindOf(tab), key, Lab2->text(), Check1->isChecked());
      fillGrid(tab);
    } catch (const std::exception& e) {
      // fillGrid may have thrown after it switched painting off, so painting is switched on again
      // here; otherwise the grid would stay frozen behind the message.
      grid(tab)->setRedraw(true);
      platform::showError(e);
      return;
    }
  }
}

// Needs n + 2 rows for n lines: the captions in row 0, the lines in rows 1 to n and the totals in
// row n + 1. A month without statements therefore still shows its totals row. The rows must be set
// before showLine and refreshTotals write into them.
void frmFCkMb::fillGrid(int tab) {
  grid::FlexGrid* g = grid(tab);
  const std::vector<WriteOffLine>& lines = lines_[size_t(tab)];
  const int n = static_cast<int>(lines.size());
  g->setRedraw(false);
  g->setRows(n + 2);
  for (size_t i = 0; i < lines.size(); ++i) {
    showLine(tab, i);
    // Blue covers the columns up to ColPaid, the ones that onBeforeEdit keeps from being edited.
    for (int c = ColNumber; c <= ColPaid; ++c) g->setCellForeColor(int(i) + 1, c, blueText());
  }
  g->setTextMatrix(n + 1, ColNumber, kTotalsCaption);
  refreshTotals(tab);
  for (int c = ColNumber; c < ColCount; ++c) g->setCellForeColor(n + 1, c, redText());
  g->setRedraw(true);
}

// Writes one row anew from its line and leaves the colours as fillGrid set them. The two arrays
// follow the order of the columns: amounts[3] is the discount at ColTotal + 3, and details[2] is
// the cheque number at ColDate + 2. A column that moves in WriteOffColumn has to move here and in
// refreshTotals as well.
void frmFCkMb::showLine(int tab, size_t index) {
  grid::FlexGrid* g = grid(tab);
  const WriteOffLine& l = lines_[size_t(tab)][index];
  const int row = static_cast<int>(index) + 1;
  g->setTextMatrix(row, ColNumber, l.number);
  g->setTextMatrix(row, ColName, l.shortName);
  const double amounts[] = {l.total, l.open, l.paid, l.discount, l.cash, l.cheque};
  for (int c = ColTotal; c <= ColCheque; ++c) g->setTextMatrix(row, c, wholeAmount(amounts[c - ColTotal]));
  const QString details[] = {l.details.date, l.details.due, l.details.chequeNo, l.details.account, l.details.bank, l.details.note};
  for (int c = ColDate; c <= ColNote; ++c) g->setTextMatrix(row, c, details[c - ColDate]);
  // The box shows ticked, the user's choice for the next run. Whether a line is locked against
  // editing depends on posted, a separate field.
  g->setCellChecked(row, ColPosted, l.ticked);
}

// Adds up the lines and not the cell texts, so the way amounts are formatted does not enter the
// sums. Lines count whether they are ticked or not.
void frmFCkMb::refreshTotals(int tab) {
  grid::FlexGrid* g = grid(tab);
  double sums[6] = {};
  for (const WriteOffLine& l : lines_[size_t(tab)]) {
    const double amounts[] = {l.total, l.open, l.paid, l.discount, l.cash, l.cheque};
    for (int k = 0; k < 6; ++k) sums[k] += amounts[k];
  }
  for (int c = ColTotal; c <= ColCheque; ++c) g->setTextMatrix(g->Rows() - 1, c, wholeAmount(sums[c - ColTotal]));
}

// Carries an edit into the line. An amount is passed to setParts together with the two parts that
// did not change: with discount 50 and cash 200 in the line, a typed cheque of 300 gives
// setParts(50, 200, 300). The whole row and the totals are then redrawn, so the cells show what
// the line holds after that call.
void frmFCkMb::afterEdit(int tab, int row, int col) {
  grid::FlexGrid* g = grid(tab);
  if (row < 1 || row >= g->Rows() - 1) return;
  WriteOffLine& l = lines_[size_t(tab)][size_t(row - 1)];
  if (col >= ColDiscount && col <= ColCheque) {
    const double value = text::readTypedNumber(g->TextMatrix(row, col)).value_or(0);
    l.setParts(col == ColDiscount ? value : l.discount, col == ColCash ? value : l.cash, col == ColCheque ? value : l.cheque);
    showLine(tab, size_t(row - 1));
    refreshTotals(tab);
    return;
  }
  // The details and the tick enter no sum, so storing them is enough and nothing is redrawn.
  const QString text = g->TextMatrix(row, col);
  switch (col) {
    case ColDate: l.details.date = text; break;
    case ColDue: l.details.due = text; break;
    case ColChequeNo: l.details.chequeNo = text; break;
    case ColAccount: l.details.account = text; break;
    case ColBank: l.details.bank = text; break;
    case ColNote: l.details.note = text; break;
    case ColPosted: l.ticked = g->CellChecked(row, col); break;
    default: break;
  }
}

void frmFCkMb::pickDate(int tab, int row, int col) {
  if (col != ColDate && col != ColDue) return;
  grid::FlexGrid* g = grid(tab);
  // Asks the edit rule directly, so that the button obeys what typing obeys: a posted line keeps
  // its dates.
  if (!g->onBeforeEdit(row, col)) return;
  const auto picked = dialogs::askDate(this, DateStrToLong(g->TextMatrix(row, col)));
  if (!picked) return;
  g->setTextMatrix(row, col, LongToDateStr(*picked));
  // Text set by code raises no edit event, so the line is brought up to date by this call. Without
  // it the cell would show the new date while the run used the old one.
  afterEdit(tab, row, col);
}

// A refused right or a declined question ends the method before anything is logged or changed. The
// usage entry is written before the run, so a run that fails is logged too.
void frmFCkMb::runWriteOff() {
  const int tab = SSTab1->currentIndex();
  const StatementKind kind = kindOf(tab);
  if (rights_.checkButton(QStringLiteral("mButton2")) == 0) return;
  if (platform::prompter().message(WriteOffQuestion(kind), kWriteOffName, platform::Icon::Question, platform::Buttons::OkCancel) !=
      platform::Answer::Ok)
    return;
  LogUserAction(kWriteOffName, u("沖帳"));
  session().services.setBusyCursor(true);
  WriteOffResult result;
  try {
    result = RunWriteOff(kind, lines_[size_t(tab)], Check2->isChecked());
  } catch (const std::exception& e) {
    // The busy cursor goes before the message, since the message waits for the user. The normal
    // way out below keeps the same order.
    session().services.setBusyCursor(false);
    platform::showError(e, u(","), QString());
    return;
  }
  grid::FlexGrid* g = grid(tab);
  g->setRedraw(false);
  // Redraws from the lines in memory without a new read, so the rows keep their places and a month
  // or partner changed in the boxes meanwhile plays no part.
  for (size_t i = 0; i < lines_[size_t(tab)].size(); ++i) showLine(tab, i);
  refreshTotals(tab);
  g->setRedraw(true);
  session().services.setBusyCursor(false);
  // Skipped and unbooked statements are each told in a box of their own, when there are some. The
  // summary follows whenever the run has returned without an error.
  if (!result.skipped.isEmpty()) platform::inform(SkippedText(result.skipped), kSkippedTitle);
  if (!result.unbooked.isEmpty()) platform::inform(UnbookedText(result.unbooked), kSkippedTitle);
  platform::inform(WriteOffSummary(kind, result), kWriteOffDoneTitle);
}

// Closes this window only when the other one has opened, so that a refusal leaves the user here
// with the lines still loaded.
void frmFCkMb::openRegister(int item, const QString& name, const QString& window) {
  if (!openFunctionWindow(item, name, window)) return;
  close();
}

// The constructor calls resize before the controls exist. Qt holds the event of a hidden window
// back until it is shown, and by then the pointers used here are set.
void frmFCkMb::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int width = this->width(), height = this->height();
  const auto px = [this](int twips) { return platform::twipsToPx(this, twips); };
  // A side that would come out at zero or less keeps its former size. At 96 dpi a pixel is 15
  // twips, so a window 560 pixels high gives a tab control of 560 - 100 = 460, and its grids 460 -
  // 40 = 420.
  if (width - px(200) > 0) SSTab1->resize(width - px(200), SSTab1->height());
  if (height - px(1500) > 0) SSTab1->resize(SSTab1->width(), height - px(1500));
  for (grid::FlexGrid* g : {fa, fa2}) g->resize(std::max(SSTab1->width() - px(200), 1), std::max(SSTab1->height() - px(600), 1));
  const int top = height - px(555);
  for (QWidget* w : std::initializer_list<QWidget*>{CmdMb, Cmd_Print, Command5, Command6, Cmd_Quit}) w->move(w->x(), top);
  Check2->move(Check2->x(), top + px(20));
}

// The option is remembered at each close, whether or not a run took place.
void frmFCkMb::closeEvent(QCloseEvent* event) {
  platform::RememberSetting(u("Settings"), u("FckMb"), Check2->isChecked() ? u("1") : u("0"));
  event->accept();
}

}  // namespace ganu::finance::writeoffs
