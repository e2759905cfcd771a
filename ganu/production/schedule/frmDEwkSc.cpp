/*
 * Lists work-order lines in an editable grid and stores back the machines, due dates and
 * completion figures entered there. LoadScheduleList fills the grid; a store command walks the
 * line rows, pairs the typed values with the work-order number and the hidden line number, passes
 * them to one store and reloads the list afterwards. Computing due dates only changes cells, so
 * storing them is a separate command. The walks depend on hasTotals_, which says whether the last
 * row is a total and must change together with the grid. List options and column widths are
 * restored on opening and kept on closing.
 */
#include "ganu/production/schedule/frmDEwkSc.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "ganu/core/Dates.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/production/schedule/ScheduleList.h"
#include "ganu/production/schedule/SchedulePrints.h"
#include "ganu/production/schedule/ScheduleStores.h"
#include "ganu/production/schedule/frmDEwkScAsk.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::production::schedule {

namespace {
// A reported figure that is no number stays as typed and books 0.
const ::text::NonNumberRule kTypedReport = ::text::NonNumberRule::keptAs(0);

const QString kTrade = QStringLiteral("Trade");
// Twenty-one widths for grid columns 1 to 21, so the entry at index 0 belongs to column 1. Column
// 0 and the columns after 21 have fixed widths.
const QString kDefaultWidths =
    QStringLiteral("700,1200,1800,1000,550,800,800,800,550,800,550,550,900,900,1000,1000,1000,800,800,1200,1600");
const QColor kTotalsColour(255, 70, 163);
const QColor kTypedColour(0, 0, 192);

// The caller's question ends in an open bracket with 共; the count and the closing 項)？ are added
// here. Anything but Ok counts as no.
bool confirmCount(const QString& question, int count, const QString& title) {
  return platform::prompter().message(question + QString::number(count) + QStringLiteral("項)？"), title,
                                      platform::Icon::Information,
                                      platform::Buttons::OkCancel) == platform::Answer::Ok;
}

}  // namespace

// The order matters towards the end: the grid rules, widths, list options and receipt setting must
// be in place before the first LoadScheduleList, because SetupScheduleGrid indexes columnWidths_
// and the load reads the controls.
frmDEwkSc::frmDEwkSc(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmDEwkSc"));
  setWindowTitle(QStringLiteral("工令表作業"));
  resize(platform::twipsToPx(this, 11895), platform::twipsToPx(this, 7110));
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  Frame2 = placeChild<QGroupBox>(this, QStringLiteral("Frame2"), at(120, 0, 6255, 1335));
  // The list options lie inside Frame2, placed relative to it.
  const auto in = at;
  Op2[0] = placeChild<QRadioButton>(Frame2, QStringLiteral("Op2_0"), in(120, 120, 2655, 375), QStringLiteral("1.全部未出貨之託工單"));
  Op2[1] = placeChild<QRadioButton>(Frame2, QStringLiteral("Op2_1"), in(120, 420, 2895, 375), QStringLiteral("2.已委入未出貨之託工單"));
  Check1 = placeChild<QCheckBox>(Frame2, QStringLiteral("Check1"), in(3405, 160, 2055, 255), QStringLiteral("僅顯示未完工項"));
  Label1 = placeChild<QLabel>(Frame2, QStringLiteral("Label1"), in(3360, 480, 735, 255), QStringLiteral("過濾："));
  Combo1 = placeChild<QComboBox>(Frame2, QStringLiteral("Combo1"), in(4080, 480, 1095, 315));
  Txt = placeChild<QLineEdit>(Frame2, QStringLiteral("Txt"), in(5160, 480, 975, 315));
  Label2 = placeChild<QLabel>(Frame2, QStringLiteral("Label2"), in(2880, 870, 1215, 255), QStringLiteral("工令排列："));
  Combo2 = placeChild<QComboBox>(Frame2, QStringLiteral("Combo2"), in(4080, 840, 2055, 315));
  // The picture buttons show the words of their pictures.
  Cmd_RestView = placeChild<QPushButton>(this, QStringLiteral("Cmd_RestView"), at(6480, 50, 1695, 405), QStringLiteral("重新顯示"));
  Cmd_Print = placeChild<QPushButton>(this, QStringLiteral("Cmd_Print"), at(8280, 50, 1695, 400), QStringLiteral("列印"));
  Cmd_Quit = placeChild<QPushButton>(this, QStringLiteral("Cmd_Quit"), at(10080, 50, 1695, 400), QStringLiteral("結束"));
  const auto command = [&](const char* name, int l, int t, const char* caption, QColor colour) {
    auto* b = placeChild<QPushButton>(this, QString::fromUtf8(name), at(l, t, 1695, 420), QString::fromUtf8(caption));
    QPalette p = b->palette();
    p.setColor(QPalette::Button, colour);
    b->setPalette(p);
    return b;
  };
  Command3 = command("Command3", 6480, 490, "自動預定交期", QColor(255, 255, 192));
  Command2 = command("Command2", 8280, 490, "回存機台排程", QColor(192, 255, 192));
  Command4 = command("Command4", 6480, 940, "回存預定交期", QColor(255, 255, 192));
  Command1 = command("Command1", 8280, 940, "執行完工回報", QColor(192, 255, 255));
  fa2 = placeChild<grid::FlexGrid>(this, QStringLiteral("fa2"), at(10080, 480, 1680, 900));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(120, 1440, 11520, 5580));
  QFont small = font();
  small.setPointSizeF(9.75);
  for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(fa),
                     static_cast<QWidget*>(fa2)})
    w->setFont(small);
  // Light yellow lines, selected cells in blue.
  QPalette body = fa->palette();
  body.setColor(QPalette::Base, QColor(255, 255, 202));
  body.setColor(QPalette::Highlight, QColor(0, 0, 255));
  fa->setPalette(body);
  fa2->setEditable(grid::EditMode::None);
  // Tab goes on through the window's controls; the arrows move from cell to cell.
  fa->setTabLeavesGrid(true);

  // Tab follows this sequence instead of the order in which the controls were created; the loop
  // links each entry to the one before it.
  QWidget* order[] = {Cmd_RestView, Cmd_Print, Cmd_Quit, fa, Command1, Op2[0], Op2[1], Check1, Combo1, Txt,
                      Command2, Combo2, Command3, Command4, fa2};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(Cmd_RestView, &QPushButton::clicked, this, [this] { LoadScheduleList(); });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { print(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, &QWidget::close);
  connect(Command1, &QPushButton::clicked, this, [this] { reportCompletion(); });
  connect(Command2, &QPushButton::clicked, this, [this] { storeMachineCells(); });
  connect(Command3, &QPushButton::clicked, this, [this] { computeDueDates(); });
  connect(Command4, &QPushButton::clicked, this, [this] { storeDueDateCells(); });
  // Held in a replaceable function, so reportCompletion does not depend on this dialog. The day is
  // read after exec returns, and 0 means that no booking is to be made.
  askCompletionDate = [](QWidget* parent, int count) {
    frmDEwkScAsk prompt(parent);
    prompt.Label1->setText(QStringLiteral("確定執行完工回報(共 ") + QString::number(count) + QStringLiteral(" 項)？"));
    prompt.exec();
    return prompt.sWkDay;
  };
  attachGridRules();
  closeOnEscape(this);

  // The kept settings; a width list with fewer or unreadable parts takes the default for the rest.
  const QStringList widths = platform::GetSetting(kTrade, QStringLiteral("DEwkScLWs"), kDefaultWidths).split(QLatin1Char(','));
  const QStringList defaults = kDefaultWidths.split(QLatin1Char(','));
  // A negative width also falls back to the default. The list that closeEvent writes ends in a
  // comma, which yields an empty 22nd part that this loop never reaches.
  for (int i = 0; i < 21; ++i) {
    const std::optional<double> w = i < widths.size() ? text::readWholeNumber(widths[i]) : std::nullopt;
    columnWidths_.push_back(w && *w >= 0 ? text::clampToInt<int>(*w) : defaults[i].toInt());
  }
  const bool second = platform::GetSetting(kTrade, QStringLiteral("DEwkScSql"), QStringLiteral("0")) == QLatin1String("1");
  Op2[second ? 1 : 0]->setChecked(true);
  Check1->setChecked(platform::GetSetting(kTrade, QStringLiteral("DEwkScSql2"), QStringLiteral("0")) == QLatin1String("1"));
  completionFactor_ = completionFactorSetting();
  Combo1->addItems(kScheduleFilters);
  // Filling an empty combo box selects its first entry, so the selection is taken back here. The
  // list then opens with filter index -1, no column chosen.
  Combo1->setCurrentIndex(-1);
  Combo2->addItems(kScheduleOrders);
  const int stored = text::clampToInt<int>(text::readNumber(platform::GetSetting(kTrade, QStringLiteral("DEwkScOrder"), QStringLiteral("0"))));
  // Only 0 to 5 are accepted as a stored order; a stored 7, for instance, selects the first one.
  Combo2->setCurrentIndex(stored >= 0 && stored < 6 ? stored : 0);
  // Must be known before the opening load below, which passes it on with the list options. A
  // missing setting counts as true.
  receiptAmountsAsNumbers_ = platform::GetSetting(kTrade, QStringLiteral("EntImpSmUi3"), QStringLiteral("0")) == QLatin1String("0");
  // The schedule and the machines are the window's opening read: a file held says so once, and it does not open.
  {
    platform::openingRead(*this, [this] {
      LoadScheduleList();
      LoadCapacityTable();
    });
  }
  Cmd_RestView->setFocus();
}

// Installs the callbacks once; they stay in force while SetupScheduleGrid rebuilds the contents.
// Only the tick, due date, machine and the two report columns accept edits.
void frmDEwkSc::attachGridRules() {
  grid::FlexGrid* g = fa;
  g->onBeforeEdit = [](int, int col) {
    return col == kTick || col == kDue || col == kMachine || col == kReportQuantity || col == kReportAmount;
  };
  // A report cell takes one number (shown as the number it books) or nothing; a text that is no number stays as
  // typed and books 0.
  // An emptied cell stays empty: nothing to report.
  for (int col : {kReportQuantity, kReportAmount}) g->setColNumberRule(col, kTypedReport, true);
  // Due dates are the only cells checked on leaving the editor; other columns pass here, with the
  // report columns covered by their number rule.
  g->onValidateEdit = [](int, int col, QString& typed) { return col != kDue || CheckTypedDateCell(typed); };
  // Only the edited column is summed again. Without a totals row the sum must not be written,
  // since the last row would then be a work-order line.
  g->onAfterEdit = [this](int, int col) {
    if (hasTotals_ && (col == kReportQuantity || col == kReportAmount)) writeColumnSum(col);
  };
  g->onCellButtonClick = [this, g](int row, int col) {
    if (col != kDue || !documents::documentDialogs().pickDate) return;
    const std::optional<qint32> picked = documents::documentDialogs().pickDate(this, DateStrToLong(g->TextMatrix(row, col)));
    if (picked) g->setTextMatrix(row, col, LongToDateStr(*picked));
  };
  // A sort by a caption keeps the totals row last, with the report sums it showed.
  g->setSortOnHeaderClick(true);
  // hasTotals_ stays true although the row is gone: that tells onAfterSort to put it back. Until
  // then lastLineRow() is one too low, so no walk over the lines belongs between the two
  // callbacks.
  g->onBeforeSort = [this, g](int) {
    if (!hasTotals_ || g->Rows() <= 1) return;
    reportSums_ = {g->TextMatrix(g->Rows() - 1, kReportQuantity), g->TextMatrix(g->Rows() - 1, kReportAmount)};
    g->RemoveItem(g->Rows() - 1);
  };
  // Rebuilding the row computes the other sums anew but leaves the report sums empty, which is why
  // those two are put back from reportSums_.
  g->onAfterSort = [this, g](int) {
    if (!hasTotals_) return;
    appendTotalsRow();
    g->setTextMatrix(g->Rows() - 1, kReportQuantity, reportSums_[0]);
    g->setTextMatrix(g->Rows() - 1, kReportAmount, reportSums_[1]);
  };
}

// Brings the grid to an empty state with captions, widths, alignments and edit settings. Anything
// typed and not yet stored is lost, so callers that reload do so after their store has succeeded.
void frmDEwkSc::SetupScheduleGrid() {
  grid::FlexGrid* g = fa;
  g->setRedraw(false);
  g->Clear();
  g->setFixedCols(0);
  g->setFixedRows(1);
  g->setCols(kScheduleColumns);
  g->setRows(2);
  g->setFontSize(9);
  g->setDefaultRowHeight(290);
  const Session& s = session();
  const char* const headers[kScheduleColumns] = {"", "客戶名", "", "規格", "數(重)量", "單位", "日期", "交期",
                                                 "完工量", "單位", "委入量", "單位", "機台", "回報數量", "回報單位",
                                                 "託工單號", "備註", "委入單號", "日期", "加工類", "單據備註", "產品備註",
                                                 "", ""};
  for (int c = 0; c < kScheduleColumns; ++c) {
    g->setTextMatrix(0, c, c == kName ? s.gPrtNaLabel : QString::fromUtf8(headers[c]));
    // Column 1 takes columnWidths_[0] and column 21 takes columnWidths_[20]; the tick column gets
    // 280 and the rest 300.
    g->setColWidth(c, c == 0 ? 280 : c <= 21 ? columnWidths_[size_t(c - 1)] : 300);
    const bool number = c == kQuantity || c == kDelivered || c == kReceived || c == kReportQuantity || c == kLineNo || c == kOpen;
    const bool right = c == kQuantity || c == kDelivered || c == kReceived;
    g->setColAlignment(c, right ? grid::Align::Right : grid::Align::Left);
    g->setColDataType(c, c == kTick ? grid::ColType::Check : number ? grid::ColType::Number : grid::ColType::Text);
    g->setMergeCol(c, false);
  }
  // These two columns carry data for the commands rather than for the user: the line number
  // identifies a line in the stores, and kOpen feeds the due-date calculation.
  g->setColHidden(kLineNo, true);
  g->setColHidden(kOpen, true);
  g->setColComboList(kDue, QStringLiteral("..."));
  g->setFrozenCols(4);  // the tick, customer, product name and specification stay in view
  g->setEditable(grid::EditMode::KeyboardMouse);
  g->setRedraw(true);
  // Clearing removed any totals row, so the flag has to follow before lastLineRow() is used again.
  hasTotals_ = false;
}

// Rebuilds the grid from the database with the options as the controls show them. It serves the
// opening, the refresh button and the reload after a store.
void frmDEwkSc::LoadScheduleList() {
  SetupScheduleGrid();
  BusyCursor busy;
  grid::FlexGrid* g = fa;
  g->setRedraw(false);
  // Drops the blank row left by the setup, so the first line lands in row 1, directly below the
  // captions.
  g->setRows(1);
  ScheduleOptions o;
  o.receivedOnly = Op2[1]->isChecked();
  o.unfinishedOnly = Check1->isChecked();
  o.completionFactor = completionFactor_;
  o.filterColumn = Combo1->currentIndex();
  o.filterText = Txt->text();
  o.order = Combo2->currentIndex();
  o.receiptAmountsAsNumbers = receiptAmountsAsNumbers_;
  // A failure keeps the lines filled before it, without a totals row.
  const auto read = [&] {
    // Called once per line while the read is running. Copying starts at column 1, which leaves the
    // tick unset.
    loadScheduleLines(o, [g](const ScheduleLine& line) {
      g->setRows(g->Rows() + 1);
      const int row = g->Rows() - 1;
      for (int c = 1; c < kScheduleColumns; ++c) g->setTextMatrix(row, c, line.cells[size_t(c)]);
      // A line with several receipts needs a taller row: one receipt gives the minimum of 290, two
      // give 420 and three give 630.
      g->setRowHeight(row, std::max(290, 210 * line.receiptLines));
      for (int c = kMachine; c <= kReportAmount; ++c) g->setCellForeColor(row, c, kTypedColour);
    });
  };
  // After a failed read hasTotals_ stays false, so lastLineRow() then counts the last filled row
  // as a line too.
  if (runShowingErrors(*this, read)) appendTotalsRow();
  // The setup switched merging off for all columns; it comes back for customer to specification
  // once the rows are filled.
  for (int c = kCustomer; c <= kSpec; ++c) g->setMergeCol(c, true);
  g->setMergeFirst(kCustomer, true);
  g->setRedraw(true);
}

// The new row must exist before writeTotals, which writes into whatever row is last. An empty list
// gets a totals row with zeros in row 1.
void frmDEwkSc::appendTotalsRow() {
  grid::FlexGrid* g = fa;
  g->setRows(g->Rows() + 1);
  const int totals = g->Rows() - 1;
  g->setTextMatrix(totals, kCustomer, QStringLiteral("//總計//"));
  for (int c = 1; c < kScheduleColumns; ++c) g->setCellBackColor(totals, c, kTotalsColour);
  hasTotals_ = true;
  writeTotals();
}

// Sums are kept in an array indexed by grid column, so reading and writing use the same constants.
// The loop stops before the totals row to keep old totals out of the new ones.
void frmDEwkSc::writeTotals() {
  grid::FlexGrid* g = fa;
  const int totals = g->Rows() - 1;
  double sums[kScheduleColumns] = {};
  for (int r = 1; r < totals; ++r) {
    for (int c : {kQuantity, kUnit, kDelivered, kDeliveredAmount}) sums[c] += g->ValueMatrix(r, c);
    // The receipt cells hold one line per receipt: every line counts.
    for (int c : {kReceived, kReceivedAmount}) sums[c] += sumOfCellLines(g->TextMatrix(r, c));
  }
  for (int c : {kQuantity, kDelivered, kDeliveredAmount, kReceived, kReceivedAmount})
    g->setTextMatrix(totals, c, text::numberText(sums[c]));
  g->setTextMatrix(totals, kUnit, grid::formatNumber(sums[kUnit], QStringLiteral("0.00")));
  // The report sums stay empty until a report cell is edited.
}

// Text that is no number adds 0, in line with what it would book: cells of 5, abc, empty and 3
// give 8. The result goes into the last row, so a totals row must be present.
void frmDEwkSc::writeColumnSum(int col) {
  grid::FlexGrid* g = fa;
  double sum = 0;
  for (int r = 1; r <= lastLineRow(); ++r) sum += text::readTypedNumber(g->TextMatrix(r, col)).value_or(0);
  g->setTextMatrix(g->Rows() - 1, col, text::numberText(sum));
}

// Rows are counted with the captions in row 0. Three lines make 5 rows with a total and 4 without,
// and both give 3. An empty list gives 0, so loops that start at 1 do not run.
int frmDEwkSc::lastLineRow() const { return hasTotals_ ? fa->Rows() - 2 : fa->Rows() - 1; }

// The capacity table's columns: the machine (製程) and its daily capacity, beside a narrow column 0.
constexpr int kCapacityMachine = 1, kCapacityFigure = 2;

// Fills the small table and keeps the machines for computeDueDates. The table has no caption row:
// captions appear only as a placeholder when there are no machines.
void frmDEwkSc::LoadCapacityTable() {
  grid::FlexGrid* g = fa2;
  g->Clear();
  g->setFixedRows(0);
  g->setFixedCols(0);
  g->setCols(3);
  g->setRows(1);
  g->setColWidth(0, 100);
  g->setColWidth(kCapacityMachine, 600);
  g->setColWidth(kCapacityFigure, 600);
  g->setColAlignment(kCapacityMachine, grid::Align::Left);
  // Emptied before the read, so that a failed read leaves no earlier machines behind and
  // computeDueDates declines to run.
  machines_.clear();
  const auto read = [&] { machines_ = loadMachines(); };
  runShowingErrors(*this, read);
  if (machines_.empty()) {
    g->setTextMatrix(0, kCapacityMachine, QStringLiteral("製程"));
    g->setTextMatrix(0, kCapacityFigure, QStringLiteral("數量"));
    return;
  }
  // One row per machine from row 0 on, plus a last row for the total capacity.
  g->setRows(int(machines_.size()) + 1);
  double total = 0;
  for (size_t i = 0; i < machines_.size(); ++i) {
    g->setTextMatrix(int(i), kCapacityMachine, machines_[i].name);
    g->setTextMatrix(int(i), kCapacityFigure, text::numberText(machines_[i].capacity));
    total += machines_[i].capacity;
  }
  g->setTextMatrix(int(machines_.size()), kCapacityMachine, QStringLiteral("合計"));
  g->setTextMatrix(int(machines_.size()), kCapacityFigure, text::numberText(total));
}

// Stores the machine cells that hold text. An emptied cell is passed over, so clearing it leaves
// the stored machine as it was.
void frmDEwkSc::storeMachineCells() {
  if (!scheduleAllows(QStringLiteral("mButton2"))) return;
  // Takes over text still in an open cell editor; otherwise the entry being typed would be missing
  // from the walk below.
  fa->commitEditor();
  std::vector<MachineEntry> entries;
  for (int r = 1; r <= lastLineRow(); ++r)
    if (!fa->TextMatrix(r, kMachine).isEmpty())
      entries.push_back({{fa->TextMatrix(r, kNumber), fa->ValueMatrix(r, kLineNo)}, fa->TextMatrix(r, kMachine)});
  const QString title = QStringLiteral("回存機台排程");
  if (!confirmCount(QStringLiteral("確定回存機台排程 (共"), int(entries.size()), title)) return;
  // On failure the method returns without reloading, so the typed machines stay in the grid for
  // another attempt.
  if (!runShowingErrors([&] {
        BusyCursor busy;
        storeMachines(entries);
      }))
    return;
  platform::inform(QStringLiteral("回存機台排程(機台)更新完成！"), title);
  LoadScheduleList();
}

// Plans due dates from the machines' daily capacities and the open quantities, and writes them
// into the grid only. storeDueDateCells has to follow to keep them.
void frmDEwkSc::computeDueDates() {
  if (machines_.empty()) {
    platform::inform(QStringLiteral("無設定固定製程！"), QStringLiteral("固定製程"));
    return;
  }
  fa->commitEditor();
  const QString title = QStringLiteral("自動預定交期");
  std::vector<PlannedLine> lines;
  // No line may be skipped here, even one without a machine: results are matched by position, and
  // entry i belongs to grid row i + 1.
  for (int r = 1; r <= lastLineRow(); ++r) lines.push_back({fa->TextMatrix(r, kMachine), fa->ValueMatrix(r, kOpen)});
  // A process that completes less than one piece a day would date its lines nowhere (or before today).
  if (const std::optional<Machine> slow = machineBelowOneADay(machines_, lines)) {
    platform::inform(QStringLiteral("固定製程「") + slow->name + QStringLiteral("」的數量為 ") +
                         text::numberText(slow->capacity) + QStringLiteral("，須至少為 1，無法排定預定交期！"),
                     QStringLiteral("固定製程"));
    return;
  }
  std::vector<std::optional<qint64>> offsets;
  {
    BusyCursor busy;
    offsets = dueDayOffsets(machines_, lines);
  }
  // The same day serves for the limit and for the dates, so the two cannot disagree around
  // midnight.
  const QDate today = platform::clock().today();
  const qint64 lastDay = today.daysTo(QDate(text::kLastDateYear, 12, 31));  // the last date a date number holds
  // Dates are collected first and written afterwards. An offset past the limit therefore ends the
  // command with no cell changed, even if earlier lines could be dated.
  std::vector<std::pair<int, QString>> dates;
  for (size_t i = 0; i < offsets.size(); ++i) {
    if (!offsets[i]) continue;
    if (*offsets[i] > lastDay) {
      platform::inform(QStringLiteral("未交量過大，預定交期超出日期範圍，無法排定預定交期！"), title);
      return;
    }
    // An offset of 3 at index 0 puts the date three days from today into row 1.
    dates.emplace_back(int(i) + 1, FormatDispDate(today.addDays(*offsets[i])));
  }
  // Lines whose machine names no fixed process keep their dates; when that leaves nothing to change, say why.
  if (dates.empty()) {
    platform::inform(QStringLiteral("沒有可排定預定交期的工令：工令的機台須為固定製程或空白！"), title);
    return;
  }
  bool changed = false;
  for (const auto& [row, due] : dates) {
    // The comparison must come before the cell is overwritten, or no change would ever be noticed.
    changed = changed || fa->TextMatrix(row, kDue) != due;
    fa->setTextMatrix(row, kDue, due);
  }
  if (!changed) platform::inform(QStringLiteral("預定交期與原交期相同，沒有變動！"), title);
}

// Checks and gathers all lines before asking for confirmation. A cell with the session's blank
// date is left out, so that line keeps its stored due date.
void frmDEwkSc::storeDueDateCells() {
  if (!scheduleAllows(QStringLiteral("mButton2"))) return;
  fa->commitEditor();
  // A cell that names no day stops the store before anything is written.
  std::vector<DueDateEntry> entries;
  for (int r = 1; r <= lastLineRow(); ++r) {
    const QString due = fa->TextMatrix(r, kDue);
    if (!CheckTypedDate(due)) {
      // Selects the cell in question, so the user can correct it and start the command again.
      fa->select(r, kDue);
      return;
    }
    if (due != session().gDateBlank)
      entries.push_back({{fa->TextMatrix(r, kNumber), fa->ValueMatrix(r, kLineNo)}, DateStrToLong(due)});
  }
  const QString title = QStringLiteral("回存預定交期");
  if (!confirmCount(QStringLiteral("確定回存預定交期 (共"), int(entries.size()), title)) return;
  if (!runShowingErrors([&] {
        BusyCursor busy;
        storeDueDates(entries);
      }))
    return;
  platform::inform(QStringLiteral("回存 預定交期 更新完成！"), title);
  LoadScheduleList();
}

// Gathers the lines with a quantity or an amount, asks for the day and books them together. At
// least one quantity is required. Lines of (10, 2), (0, 3) and (0, 0) give two entries, but the
// prompt counts only the one with a quantity.
void frmDEwkSc::reportCompletion() {
  if (!scheduleAllows(QStringLiteral("mButton2"))) return;
  fa->commitEditor();
  const QString title = QStringLiteral("完工回報");
  std::vector<CompletionEntry> entries;
  int withQuantity = 0;
  for (int r = 1; r <= lastLineRow(); ++r) {
    double typed[2] = {};
    for (int c : {kReportQuantity, kReportAmount}) {
      // Maps the two report columns to indexes 0 and 1, which requires kReportAmount to come
      // directly after kReportQuantity.
      typed[c - kReportQuantity] = fa->ValueMatrix(r, c);
    }
    const CompletionEntry e{{fa->TextMatrix(r, kNumber), fa->ValueMatrix(r, kLineNo)}, typed[0], typed[1]};
    if (e.quantity != 0) ++withQuantity;
    if (e.quantity != 0 || e.amount != 0) entries.push_back(e);
  }
  if (withQuantity == 0) {
    platform::inform(QStringLiteral("未輸入完工量！"), title);
    return;
  }
  // A day of 0, whether from the prompt or because no prompt is installed, ends the command with
  // nothing booked and the typed figures kept.
  const qint32 day = askCompletionDate ? askCompletionDate(this, withQuantity) : 0;
  if (day == 0) return;
  if (!runShowingErrors([&] {
        BusyCursor busy;
        bookCompletion(day, entries);
      }))
    return;
  platform::inform(QStringLiteral("完工回報量(已交量)更新完成！"), title);
  // Booking adds to the stored figures, so the reload matters: it empties the report cells, and
  // another press finds nothing to book again.
  LoadScheduleList();
}

void frmDEwkSc::print() {
  if (!scheduleAllows(QStringLiteral("mButton11"))) return;
  // An edit still open in a cell is taken over first, so the print includes it.
  fa->commitEditor();
  printSchedule(*fa, this);
}

// Writes the widths in the order in which the constructor reads them, columns 1 to 21. The filter
// column and its text are not kept.
void frmDEwkSc::closeEvent(QCloseEvent* event) {
  QString widths;
  for (int c = 1; c <= 21; ++c) widths += QString::number(fa->ColWidth(c)) + QLatin1Char(',');
  platform::RememberSetting(kTrade, QStringLiteral("DEwkScLWs"), widths);
  // A combo box without a selection reports -1, which is stored as the first order.
  platform::RememberSetting(kTrade, QStringLiteral("DEwkScOrder"), QString::number(std::max(0, Combo2->currentIndex())));
  platform::RememberSetting(kTrade, QStringLiteral("DEwkScSql"), Op2[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  platform::RememberSetting(kTrade, QStringLiteral("DEwkScSql2"), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  QWidget::closeEvent(event);
}

// The schedule grid alone follows the window's size, from its fixed top-left corner to a small
// margin. A window too small for it leaves the grid at its last size.
void frmDEwkSc::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int w = width() - platform::twipsToPx(this, 200);
  const int h = height() - fa->y() - platform::twipsToPx(this, 100);
  if (w > 0 && h > 0) fa->resize(w, h);
}

}  // namespace ganu::production::schedule
