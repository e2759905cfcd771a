/*
 * Edits the production queue: the grid shows one job per row, and the buttons move, remove,
 * re-sort, print, search, change or ship those jobs. Form_Load opens the connection and reload()
 * reads the queue, which FillQueueGrid turns into rows while recording each row's job number in
 * RowSNum. Commands find their job through the current row or selection and RowSNum, change the
 * database first, then reload or patch the affected cells. Re-sorting can pass through a preview
 * in which the grid shows an order that is not stored yet, until Command13_Click saves it or
 * Command14_Click reloads the stored one.
 */
#include "polt/queue/frmMRP_Work.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/PreviewWindow.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Helpers.h"
#include "polt/core/RocDates.h"
#include "polt/core/Session.h"
#include "polt/queue/GridWidths.h"
#include "polt/queue/RptMRP_Work.h"
#include "polt/queue/frmMRP_WorkC.h"
#include "polt/queue/frmMRP_WorkF.h"
#include "polt/queue/frmMRP_WorkO.h"
#include "polt/queue/frmMRP_Work_Dvr.h"
#include "polt/queue/frmSAn.h"
#include "polt/core/PoltSettings.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::queue {

using shell::named;

// Both hooks are replaceable statics through which this window shows its dialogs and the printed
// report; by default the dialogs run modally.
std::function<void(QDialog&)> frmMRP_Work::showDialog = [](QDialog& d) { d.exec(); };
std::function<void(const report::Report&, QWidget*)> frmMRP_Work::showReport = [](const report::Report& r, QWidget* p) {
  report::showPreview(r, true, p);
};

namespace {
const QColor kWhite(255, 255, 255), kAltRow(192, 255, 192), kPointPink(255, 196, 255), kSelected(126, 145, 231);
const QString kEmptyQueue = QStringLiteral("查無資料,請重新輸入查詢條件!");
const QString kCaption = QStringLiteral("生管製令編輯");
// The daily work report and the unit status are the panel's windows, opened as its buttons open them.
const QString kDailyReportOpener = QStringLiteral("Command14");
// These are keys for the shell's openers. They are unrelated to this window's own Command[13] and
// Command[14], which confirm and cancel the sort preview.
const QString kUnitStatusOpener = QStringLiteral("Command13");
}  // namespace

frmMRP_Work::frmMRP_Work(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmMRP_Work"));
  setWindowTitle(kCaption);
  MSHFlexGrid1 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid1->setEditable(grid::EditMode::None);
  MSHFlexGrid1->setCols(10);
  MSHFlexGrid1->setRows(1);
  MSHFlexGrid1->setFontSize(9);
  // Several columns show two lines per cell, so the height is that of two lines plus 8 pixels, at
  // least 420 twips. The font size is set first, since the metrics depend on it.
  MSHFlexGrid1->setDefaultRowHeight(
      qMax(420, MSHFlexGrid1->pixelsToTwips(2 * QFontMetrics(MSHFlexGrid1->font()).lineSpacing() + 8)));
  // Contiguous whole-row selection is what lets selectedRange() describe the selection by its
  // first and last row alone.
  MSHFlexGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  MSHFlexGrid1->setStyleSheet(QStringLiteral("QTableView { selection-background-color: rgb(126, 145, 231); }"));
  // The headings must be in place before the columns are widened, as the widths follow the texts.
  SetQueueGridHeader();
  widenColumnsToTexts(*MSHFlexGrid1);

  Frame1 = named(new QGroupBox(QStringLiteral("功能操作"), this), QStringLiteral("Frame1"));
  auto* buttons = new QVBoxLayout(Frame1);
  struct B {
    int index;
    const char* caption;
    const char* tip;
  };
  // The order of this list is the order on the screen; the first number is the slot in Command and
  // part of the object name. Reordering entries moves buttons without changing which handler they
  // call, because the connections below go by slot.
  const B list[] = {{1, "首  行 (&F)", nullptr},  {2, "上  移 (&U)", nullptr},   {3, "下  移 (&D)", nullptr},
                    {4, "末  行 (&L)", nullptr},  {5, "刪  除 (&D)", nullptr},   {7, "重  整(&R)", nullptr},
                    {6, "列  印(&P)", nullptr},   {10, "排 序 (&S)", "重新按交期排序"}, {11, "公 告 (&A)", nullptr},
                    {12, "改交/量 (&C)", "修改交期及數量"}, {15, "搜  尋 (&B)", nullptr}, {17, "出貨單號", "出貨單號輸入"},
                    {16, "出貨確認", nullptr},    {18, "現場日報表", nullptr},   {19, "單位現況", nullptr},
                    {8, "離  開 (&X)", nullptr}};
  for (const B& b : list) {
    auto* button = named(new QPushButton(QString::fromUtf8(b.caption), Frame1), QStringLiteral("Command%1").arg(b.index));
    if (b.tip) button->setToolTip(QString::fromUtf8(b.tip));
    Command[size_t(b.index)] = button;
    buttons->addWidget(button);
  }
  // 下移 and 刪除 carry the same letter: Alt+D moves the job down, a key pressed again and again, and the
  // removal takes Alt+Delete, so that neither key stands for two buttons.
  Command[5]->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Delete));
  Frame2 = named(new QGroupBox(QStringLiteral("預覽排序"), this), QStringLiteral("Frame2"));
  auto* preview = new QVBoxLayout(Frame2);
  Command[13] = named(new QPushButton(QStringLiteral("確  定 (&Y)"), Frame2), QStringLiteral("Command13"));
  Command[14] = named(new QPushButton(QStringLiteral("取  消 (&C)"), Frame2), QStringLiteral("Command14"));
  preview->addWidget(Command[13]);
  preview->addWidget(Command[14]);
  Frame2->hide();

  // A thin bar that is a child of the grid, so its position is in the grid's coordinates. It stays
  // hidden until the search dialog, which receives it in Command15_Click, has a use for it.
  Text1 = named(new QFrame(MSHFlexGrid1), QStringLiteral("Text1"));
  Text1->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 255); border: none;"));
  Text1->setGeometry(0, 0, platform::twipsToPx(this, 9645), qMax(2, platform::twipsToPx(this, 38)));
  Text1->hide();

  Pop = named(new QMenu(QStringLiteral("快速功能表表"), this), QStringLiteral("Pop"));
  mCntr_Auto = Pop->addAction(QStringLiteral("自動計算完成點"), this, &frmMRP_Work::mCntr_Auto_Click);
  Pop->addSeparator();
  const char* points[] = {"&8. 出貨完成點", "&7. 組立完成點 ", "&6. 塗裝完成點", "&5. 焊接完成點",
                          "&4. 折床完成點", "&3. 沖孔完成點", "&2. 程式完成點", "&1. 拆圖完成點"};
  // The entries run from the last process to the first, so entry i stands for process 8 - i;
  // mCntr_Click relies on this order. The index is captured by value, as the loop variable is gone
  // when the entry is chosen.
  for (int i = 0; i < 8; ++i)
    mCntr[size_t(i)] = Pop->addAction(QString::fromUtf8(points[i]), this, [this, i] { mCntr_Click(i); });
  MSHFlexGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  // For a scroll area the requested position is relative to the viewport, not to the grid's frame,
  // so the viewport does the mapping. popup() returns at once, and the chosen entry runs its own
  // slot.
  connect(MSHFlexGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Pop->popup(MSHFlexGrid1->viewport()->mapToGlobal(at)); });

  auto* side = new QVBoxLayout;
  side->addWidget(Frame1);
  side->addWidget(Frame2);
  side->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(MSHFlexGrid1, 1);
  layout->addLayout(side);

  connect(Command[1], &QPushButton::clicked, this, &frmMRP_Work::Command1_Click);
  connect(Command[2], &QPushButton::clicked, this, &frmMRP_Work::Command2_Click);
  connect(Command[3], &QPushButton::clicked, this, &frmMRP_Work::Command3_Click);
  connect(Command[4], &QPushButton::clicked, this, &frmMRP_Work::Command4_Click);
  connect(Command[5], &QPushButton::clicked, this, &frmMRP_Work::Command5_Click);
  connect(Command[6], &QPushButton::clicked, this, &frmMRP_Work::Command6_Click);
  connect(Command[7], &QPushButton::clicked, this, &frmMRP_Work::Command7_Click);
  connect(Command[8], &QPushButton::clicked, this, &QWidget::close);
  connect(Command[10], &QPushButton::clicked, this, &frmMRP_Work::Command10_Click);
  connect(Command[11], &QPushButton::clicked, this, &frmMRP_Work::Command11_Click);
  connect(Command[12], &QPushButton::clicked, this, &frmMRP_Work::Command12_Click);
  connect(Command[13], &QPushButton::clicked, this, &frmMRP_Work::Command13_Click);
  connect(Command[14], &QPushButton::clicked, this, &frmMRP_Work::Command14_Click);
  connect(Command[15], &QPushButton::clicked, this, &frmMRP_Work::Command15_Click);
  connect(Command[16], &QPushButton::clicked, this, &frmMRP_Work::Command16_Click);
  connect(Command[17], &QPushButton::clicked, this, &frmMRP_Work::Command17_Click);
  connect(Command[18], &QPushButton::clicked, this, &frmMRP_Work::Command18_Click);
  connect(Command[19], &QPushButton::clicked, this, &frmMRP_Work::Command19_Click);
  // The two report windows belong to the panel; without them in this build their buttons are not offered.
  Command[18]->setEnabled(shell::hasOpener(kDailyReportOpener));
  Command[19]->setEnabled(shell::hasOpener(kUnitStatusOpener));
  resize(platform::twipsToPx(this, 11880), platform::twipsToPx(this, 8505));
  move(platform::twipsToPx(this, 40), platform::twipsToPx(this, 10));
}

frmMRP_Work::~frmMRP_Work() = default;

db::Connection& frmMRP_Work::connection() { return windowConnection(WorkConn); }

namespace {

// A command stopped by what it found (the job gone from the queue, a due date that is none): said in the command's
// error box, the text alone and untitled.
void refuseCommand(const QString& text) {
  QApplication::restoreOverrideCursor();
  platform::inform(text, QString());
}

}  // namespace

// Shared end of the commands' catch blocks. FillQueueGrid may throw after setting the wait cursor,
// so one override is taken off here before the message appears; with none set the call has no
// effect.
void frmMRP_Work::commandFailed(const std::exception& e) {
  QApplication::restoreOverrideCursor();
  platform::showError(e, QString(), QString());
}

void frmMRP_Work::Form_Load() {
  // The caption's value and the queue are the window's opening read. A file held or damaged is said once, and the
  // window does not open; any other failure (a file gone) is said by its description alone, and the window opens
  // with what was filled so far.
  platform::openingRead(*this, [this] {
    WorkConn = openDatabase();
    // The daily quota is read once at opening. It appears in the caption and is later passed to
    // the automatic point calculation, so both use the same figure for the life of the window.
    DayQuota = dayQuota(*WorkConn, platform::clock().today());
    setWindowTitle(kCaption + QStringLiteral(" ( 本日預估產值為：") + moneyText(double(DayQuota)) + QStringLiteral(" )"));
    reload();
  }, [](const std::exception& e) { platform::showDescription(e); });
}

// Rereads the queue and chooses the row to stand on. A nonzero keep looks for that job number and
// wins over row when found; otherwise row is used, and a row below 1 leaves the first job selected
// by FillQueueGrid. Returns false, after a message, when the queue is empty.
bool frmMRP_Work::reload(qint32 keep, int row) {
  const std::vector<QueuedJob> jobs = readQueue(connection());
  if (jobs.empty()) {
    platform::inform(kEmptyQueue, QStringLiteral("查無資料"));
    MSHFlexGrid1->setRows(1);
    // Slot 0 belongs to the header row, so jobOfRow() now answers 0 for whatever row is asked and
    // commands that need a job stop early.
    RowSNum.assign(1, 0);
    return false;
  }
  FillQueueGrid(queueLines(connection(), jobs, readPoints(connection())));
  // This search has to follow FillQueueGrid, which rebuilds RowSNum for the new order.
  for (size_t k = 1; k < RowSNum.size() && keep != 0; ++k)
    if (RowSNum[k] == keep) row = int(k);
  if (row >= 1) {
    // The queue may have become shorter. If the last of 10 jobs was removed from row 10, Rows() is
    // now 10 including the header, and row 10 becomes 9.
    row = qMin(row, MSHFlexGrid1->Rows() - 1);
    MSHFlexGrid1->select(row, queuecol::kOrder);
  }
  return true;
}

void frmMRP_Work::SetQueueGridHeader() {
  // A null caption marks the amount column, whose two-line heading is put together below; the
  // empty string of the last column is a real, blank heading. Widths are in twips.
  static const std::pair<int, const char*> cols[10] = {{400, "項次"}, {750, "訂單/發料單號"}, {3750, "產品編號/名稱"},
                                                       {600, " 數量"}, {500, "交期"},         {330, "客戶"},
                                                       {500, "計畫開始"}, {2080, "加工狀況"}, {960, nullptr},
                                                       {200, ""}};
  for (int c = 0; c < 10; ++c) {
    MSHFlexGrid1->setColWidth(c, cols[c].first);
    MSHFlexGrid1->setTextMatrix(0, c, cols[c].second ? QString::fromUtf8(cols[c].second)
                                                     : QStringLiteral("總金額 / ") + kCr + QStringLiteral("累計金額"));
  }
  for (int c : {0, 1, 2, 7}) MSHFlexGrid1->setColAlignment(c, grid::Align::Left);
  MSHFlexGrid1->setColAlignment(3, grid::Align::Right);
}

// Rebuilds the whole grid from the lines in the order given, for the stored queue as well as for
// the sort preview. RowSNum is rebuilt alongside, so row k and RowSNum[k] name the same job in
// both cases.
void frmMRP_Work::FillQueueGrid(const std::vector<QueueLine>& lines) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int n = int(lines.size());
  MSHFlexGrid1->setRedraw(false);
  MSHFlexGrid1->Clear();
  MSHFlexGrid1->setRows(n + 1);
  // The grid was cleared just before, so captions, widths and alignments are set again.
  SetQueueGridHeader();
  FirstIdleRow = 0;
  RowSNum.assign(size_t(n + 1), 0);
  for (int k = 1; k <= n; ++k) {
    // Row 0 is the header, hence the shift: grid row 1 shows lines[0].
    const QueueLine& l = lines[size_t(k - 1)];
    RowSNum[size_t(k)] = l.job.sNum;
    MSHFlexGrid1->setTextMatrix(k, queuecol::kPosition, NullToStr(l.job.sOp));
    MSHFlexGrid1->setTextMatrix(k, queuecol::kOrder, l.job.orderNum);
    MSHFlexGrid1->setTextMatrix(k, queuecol::kProduct, l.job.prtNum);
    MSHFlexGrid1->setTextMatrix(k, queuecol::kQuantity, text::numberText(l.job.markQ));
    MSHFlexGrid1->setTextMatrix(k, queuecol::kDue, rocMonthDay(l.job.orderDate));
    MSHFlexGrid1->setTextMatrix(k, queuecol::kCustomer, l.job.cusName);
    MSHFlexGrid1->setTextMatrix(k, queuecol::kPlan, rocMonthDay(l.job.planStart));
    MSHFlexGrid1->setTextMatrix(k, queuecol::kStatus, l.status);
    // Keeps the first row whose status is empty; 0 means that each job has a status. With statuses
    // "a", "", "" the result is 2.
    if (FirstIdleRow == 0 && l.status.isEmpty()) FirstIdleRow = k;
    MSHFlexGrid1->setTextMatrix(k, queuecol::kValue, moneyText(l.value) + kCr + moneyText(l.runningTotal));
    // A mark of 0 means no completion point and is shown as an empty cell, which is what
    // ShadeQueueRows tests for.
    MSHFlexGrid1->setTextMatrix(k, queuecol::kMark, l.mark == 0 ? QString() : QString::number(l.mark));
  }
  ShadeQueueRows();
  widenColumnsToTexts(*MSHFlexGrid1);
  // Widths and heights are fitted after the cells are filled, since they depend on the texts.
  fitRowsToLines(*MSHFlexGrid1);
  if (n > 0) MSHFlexGrid1->select(1, queuecol::kOrder);
  MSHFlexGrid1->setRedraw(true);
  QApplication::restoreOverrideCursor();
}

// Paints even rows green and odd ones white, leaving column 0 alone. The stripe covers the mark
// column too, so the pink of a completion point has to be painted after it.
void frmMRP_Work::ShadeQueueRows() {
  for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
    for (int c = 1; c < 10; ++c) MSHFlexGrid1->setCellBackColor(r, c, r % 2 == 0 ? kAltRow : kWhite);
    if (!MSHFlexGrid1->TextMatrix(r, queuecol::kMark).isEmpty())
      MSHFlexGrid1->setCellBackColor(r, queuecol::kMark, kPointPink);
  }
}

void frmMRP_Work::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }

bool frmMRP_Work::event(QEvent* e) {
  // Gives the grid a current row when it has jobs but none is current, so that the row commands
  // have a job to work on.
  if (e->type() == QEvent::WindowActivate && MSHFlexGrid1->Rows() > 1 && MSHFlexGrid1->Row() < 1)
    MSHFlexGrid1->select(1, queuecol::kOrder);
  return QWidget::event(e);
}

// Returns the job number behind a grid row. The header, a row of -1 and rows past the end all give
// 0, which the callers treat as "no job", so a real job must not have the number 0.
qint32 frmMRP_Work::jobOfRow(int row) const {
  return row >= 1 && size_t(row) < RowSNum.size() ? RowSNum[size_t(row)] : 0;
}

// Returns the first and last grid row of the selection, starting from the current row, so without
// a selection both are the current row.
std::pair<int, int> frmMRP_Work::selectedRange() const {
  int first = MSHFlexGrid1->Row(), last = MSHFlexGrid1->Row();
  if (const QItemSelectionModel* s = MSHFlexGrid1->selectionModel())
    for (const QModelIndex& i : s->selectedIndexes()) {
      // The selection model does not count the header row, hence the + 1: model rows 2 to 4 with
      // current grid row 5 give 3 and 5.
      first = qMin(first, i.row() + 1);
      last = qMax(last, i.row() + 1);
    }
  return {first, last};
}

// Common path of the four move buttons. The job is identified by its number rather than its row,
// so it can be found again after the move has changed the rows.
void frmMRP_Work::moveCurrent(Move how) {
  const int r = MSHFlexGrid1->Row();
  const qint32 job = jobOfRow(r);
  if (job == 0) return;
  const int last = MSHFlexGrid1->Rows() - 1;
  // The refusals as the grid shows the queue; the stored queue decides again inside the move.
  const bool top = how == Move::Top || how == Move::Up;
  // In a queue of one job the row is both first and last, so each of the four moves is refused.
  if ((top && r == 1) || (!top && r == last)) {
    const QString text = top ? QStringLiteral("第一筆記錄無法再上移!")
                             : how == Move::Down ? QStringLiteral("無法再下移最後一筆記錄!") : QStringLiteral("最後一筆記錄,無法再下移!");
    platform::prompter().message(text, top ? QStringLiteral("無法上移") : QStringLiteral("無法下移"), platform::Icon::Critical,
                                 platform::Buttons::Ok);
    MSHFlexGrid1->setFocus();
    return;
  }
  try {
    moveJob(connection(), job, how);
    // Standing on the moved job again lets the user press the same button repeatedly to carry it
    // further.
    reload(job);
  } catch (const std::exception& e) {
    commandFailed(e);
    return;
  }
  MSHFlexGrid1->setFocus();
}

void frmMRP_Work::Command1_Click() { moveCurrent(Move::Top); }
void frmMRP_Work::Command2_Click() { moveCurrent(Move::Up); }
void frmMRP_Work::Command3_Click() { moveCurrent(Move::Down); }
void frmMRP_Work::Command4_Click() { moveCurrent(Move::End); }

void frmMRP_Work::Command5_Click() {
  const auto [a, b] = selectedRange();
  // An empty range start means there is no job to remove, so the question is not asked.
  if (jobOfRow(a) == 0) return;
  if (platform::prompter().message(QStringLiteral("確定刪除項次 : ") + QString::number(a) + QStringLiteral(" 到 ") +
                                       QString::number(b) + QStringLiteral(" 的製程嗎?"),
                                   QStringLiteral("確認刪除"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  // The numbers are collected before the database is changed, because the reload afterwards
  // replaces RowSNum.
  std::vector<qint32> jobs;
  for (int k = a; k <= b; ++k)
    if (jobOfRow(k) != 0) jobs.push_back(jobOfRow(k));
  try {
    removeJobs(connection(), jobs);
    // Row a now holds the job that followed the removed ones. Removing rows 3 to 5 of 8 leaves 5
    // jobs, and row 3 shows the former sixth; if the end was removed, reload() falls back to the
    // last row.
    if (!reload(0, a)) MSHFlexGrid1->setRows(1);
  } catch (const std::exception& e) {
    commandFailed(e);
  }
}

void frmMRP_Work::Command6_Click() {
  // One row is just the header; a first row without an order text counts as no data either.
  if (MSHFlexGrid1->Rows() < 2 || MSHFlexGrid1->TextMatrix(1, queuecol::kOrder).isEmpty()) {
    platform::inform(QStringLiteral("無資料列印,請先查詢製程資料!"), QStringLiteral("無資料"));
    return;
  }
  std::vector<QStringList> rows;
  // The report takes its texts from the grid, not from a new read of the queue, so it shows what
  // the user sees. Column order therefore matters to queuePrintRows.
  for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
    QStringList cells;
    for (int c = 0; c < 10; ++c) cells << MSHFlexGrid1->TextMatrix(r, c);
    rows.push_back(cells);
  }
  try {
    const report::Report printed = RptMRP_Work(stageQueuePrint(connection(), queuePrintRows(rows)));
    showReport(printed, this);
  } catch (const std::exception& e) {
    commandFailed(e);
  }
}

void frmMRP_Work::Command7_Click() {
  try {
    // The refreshed queue stands on the row that was current (its last row when it got shorter), its whole row
    // highlighted; on its first job when no row was current (an editor that had listed no job).
    reload(0, MSHFlexGrid1->Row());
  } catch (const std::exception& e) {
    commandFailed(e);
  }
}

void frmMRP_Work::Command10_Click() {
  frmMRP_WorkO dialog(this);
  showDialog(dialog);
  if (dialog.WorksYN != 1) return;
  // The chosen sort keys are kept in the window, since the confirmation may come later from
  // Command13_Click and must save by the same keys that were previewed.
  WkOrder = dialog.keys;
  try {
    // With the setting at "1" the sorted order is shown for confirmation first and nothing is
    // saved here; with another value it is saved at once.
    if (poltSetting(QStringLiteral("PWorkS")) == QLatin1String("1")) {
      std::vector<QueuedJob> jobs;
      // The sorted jobs go through the same line building and filling as the stored queue, so
      // statuses and amounts are laid out alike.
      for (const SortedJob& s : sortedCopy(connection(), WkOrder)) jobs.push_back(s.job);
      EnterSortPreview();
      FillQueueGrid(queueLines(connection(), jobs, readPoints(connection())));
      return;
    }
    Command13_Click();
  } catch (const std::exception& e) {
    commandFailed(e);
  }
}

void frmMRP_Work::EnterSortPreview() {
  previewing_ = true;
  // Index 9 has no button and is left out. LeaveSortPreview must enable the same set, or a button
  // would stay disabled after the preview.
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}) Command[size_t(i)]->setEnabled(false);
  Frame2->show();
}

void frmMRP_Work::LeaveSortPreview() {
  previewing_ = false;
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}) Command[size_t(i)]->setEnabled(true);
  Frame2->hide();
}

// Saves the sort, either from the preview's confirm button or directly from Command10_Click. In
// the direct case LeaveSortPreview merely enables buttons that are already enabled and hides a
// hidden frame.
void frmMRP_Work::Command13_Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    saveSortedQueue(connection(), WkOrder);
    // The wait cursor goes before the reload, which sets its own while filling and may show a
    // message. Should the reload throw, commandFailed takes off whatever override is left.
    QApplication::restoreOverrideCursor();
    if (!reload()) return;
  } catch (const std::exception& e) {
    commandFailed(e);
    return;
  }
  LeaveSortPreview();
  platform::inform(QStringLiteral("重新按交期排序完成!"), QStringLiteral("排序完成"));
}

// Drops the previewed order by reading the stored queue again; nothing was saved, so there is
// nothing to undo.
void frmMRP_Work::Command14_Click() {
  try {
    reload();
  } catch (const std::exception& e) {
    commandFailed(e);
  }
  LeaveSortPreview();
}

void frmMRP_Work::Command11_Click() {
  frmSAn dialog(this);
  // The dialog is shown only if its constructor did not record a failed opening.
  if (!platform::openingFailed(dialog)) showDialog(dialog);
}

void frmMRP_Work::Command12_Click() {
  const int r = MSHFlexGrid1->Row();
  const qint32 job = jobOfRow(r);
  if (job == 0) return;
  try {
    // The values are read from the database because the grid shows just month and day of the due
    // date, and because the job may have left the queue since the grid was filled.
    const std::optional<DueAndQuantity> now = readDueAndQuantity(connection(), job);
    if (!now) return refuseCommand(QStringLiteral("此製程已不在製令中"));
    const std::optional<QDate> due = readRocNumberText(QString::number(now->orderDate));
    if (!due) return refuseCommand(QStringLiteral("交期錯誤"));
    frmMRP_WorkC dialog(this);
    dialog.OrderDate2 = *due;
    dialog.WorkQu2 = now->markQ;
    dialog.CapStr = QStringLiteral("第") + MSHFlexGrid1->TextMatrix(r, queuecol::kPosition) + QStringLiteral("項次：") +
                    QStringLiteral("\r\n") + MSHFlexGrid1->TextMatrix(r, queuecol::kProduct);
    dialog.Form_Load();
    showDialog(dialog);
    if (dialog.CYN != 1) return;
    const qint32 newDate = DateToRocNum(dialog.OrderDate2);
    // Only what differs is passed on. Changing the quantity from 10 to 12 with the date untouched
    // gives an empty date and 12; when both are unchanged, nothing is written.
    const std::optional<qint32> date = newDate != now->orderDate ? std::optional<qint32>(newDate) : std::nullopt;
    const std::optional<double> quantity =
        dialog.WorkQu2 != now->markQ ? std::optional<double>(dialog.WorkQu2) : std::nullopt;
    if (!date && !quantity) return;
    changeDueAndQuantity(connection(), job, date, quantity);
    // The cells are patched after the database call has succeeded, so a failure leaves the old
    // values showing.
    if (date) MSHFlexGrid1->setTextMatrix(r, queuecol::kDue, rocMonthDay(*date));
    if (quantity) MSHFlexGrid1->setTextMatrix(r, queuecol::kQuantity, text::numberText(*quantity));
  } catch (const std::exception& e) {
    commandFailed(e);
  }
}

void frmMRP_Work::Command15_Click() {
  frmMRP_WorkF dialog(this);
  dialog.CusFun = 0;
  // The dialog gets the grid and the marker bar before its Form_Load runs. The bar belongs to this
  // window's grid and outlives the dialog, so it is hidden here afterwards.
  dialog.searchIn(MSHFlexGrid1, Text1);
  dialog.Form_Load();
  if (platform::openingFailed(dialog)) return;
  showDialog(dialog);
  Text1->hide();
}

void frmMRP_Work::Command16_Click() {
  const auto [a, b] = selectedRange();
  if (jobOfRow(a) == 0) return;
  // Taken before the question, so the time the user confirms is the time stored, however long the
  // question stays open.
  const QDateTime at = platform::clock().now();
  if (platform::prompter().message(QStringLiteral("確定出貨時間 ") + at.toString(QStringLiteral("yyyy/M/d HH:mm:ss")) +
                                       QStringLiteral("；項次：") + QString::number(a) + QStringLiteral(" 到 ") +
                                       QString::number(b) + QStringLiteral(" 的製程嗎?"),
                                   QStringLiteral("確認出貨"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  std::vector<qint32> jobs;
  for (int k = a; k <= b; ++k)
    if (jobOfRow(k) != 0) jobs.push_back(jobOfRow(k));
  try {
    confirmShipment(connection(), jobs, at);
    // As after a removal, the window returns to the first row of the range, or to the last row if
    // the queue has become shorter than that.
    if (!reload(0, a)) MSHFlexGrid1->setRows(1);
  } catch (const std::exception& e) {
    commandFailed(e);
  }
}

void frmMRP_Work::Command17_Click() {
  const int r = MSHFlexGrid1->Row();
  if (jobOfRow(r) == 0) return;
  // Keys from the current row to the end, so keys[0] is the current job. The check above
  // guarantees that r lies within RowSNum, which keeps the iterator range valid.
  std::vector<qint32> keys(RowSNum.begin() + r, RowSNum.end());
  const QString label = QStringLiteral("製程流水號:") + QString::number(jobOfRow(r)) + QStringLiteral("  發料單號:") +
                        GetSecondLine(MSHFlexGrid1->TextMatrix(r, queuecol::kOrder)) +
                        QStringLiteral("   產品編號/名稱:") + kCr +
                        GetFirstLine(MSHFlexGrid1->TextMatrix(r, queuecol::kProduct)) + QStringLiteral("  ") +
                        GetSecondLine(MSHFlexGrid1->TextMatrix(r, queuecol::kProduct));
  // The dialog works on this window's grid directly, starting at row r; no reload follows, so its
  // changes to the cells are what the user sees.
  frmMRP_Work_Dvr dialog(MSHFlexGrid1, r, label, keys, this);
  showDialog(dialog);
  // A number line added to a status cell needs its room.
  fitRowsToLines(*MSHFlexGrid1);
}

void frmMRP_Work::Command18_Click() { shell::openRegistered(kDailyReportOpener); }
void frmMRP_Work::Command19_Click() { shell::openRegistered(kUnitStatusOpener); }

// Sets the completion point of one process on the current row. Entry 0 is process 8 and entry 7 is
// process 1, so entry 2 gives process 6.
void frmMRP_Work::mCntr_Click(int index) {
  const int r = MSHFlexGrid1->Row();
  const int process = 8 - index;
  // No job on the current row (an empty queue has no current row): no point to set.
  if (jobOfRow(r) == 0) return;
  // The point is stored by the job's position in the queue, not by its job number, so the position
  // cell must read as a whole number; otherwise nothing is done.
  const std::optional<double> position = text::readWholeNumber(MSHFlexGrid1->TextMatrix(r, queuecol::kPosition));
  if (!position) return;
  try {
    setPoint(connection(), process, qint64(*position));
  } catch (const std::exception& e) {
    commandFailed(e);
    return;
  }
  // The old mark of this process is cleared before the new one is set. In the reverse order the
  // loop would stop at row r whenever r lies above the old row, and would wipe the new mark.
  for (int k = 1; k < MSHFlexGrid1->Rows(); ++k)
    if (MSHFlexGrid1->TextMatrix(k, queuecol::kMark) == QString::number(process)) {
      MSHFlexGrid1->setTextMatrix(k, queuecol::kMark, QString());
      // The amount cell carries the plain stripe colour of the row, so copying it removes the pink
      // without working out odd and even again.
      MSHFlexGrid1->setCellBackColor(k, queuecol::kMark, MSHFlexGrid1->CellBackColor(k, queuecol::kValue));
      break;
    }
  MSHFlexGrid1->setTextMatrix(r, queuecol::kMark, QString::number(process));
  MSHFlexGrid1->setCellBackColor(r, queuecol::kMark, kPointPink);
  MSHFlexGrid1->select(r, queuecol::kMark);
}

void frmMRP_Work::mCntr_Auto_Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    storeAutomaticPoints(connection(), double(DayQuota));
    // Restored before the reload so that the wait cursor does not lie under the one FillQueueGrid
    // sets; the restore in the catch block then covers a failure in the calculation or in the
    // fill.
    QApplication::restoreOverrideCursor();
    reload(0, MSHFlexGrid1->Row());
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    // A failure that reportBusyFailure handles needs no second message; for the others the
    // exception's own text is shown without an icon.
    if (!platform::reportBusyFailure(e))
      platform::prompter().message(QString::fromUtf8(e.what()), QString(), platform::Icon::None, platform::Buttons::Ok);
    return;
  }
  platform::inform(QStringLiteral("計算完成!"), QStringLiteral("完成點自動計算"));
}

}  // namespace polt::queue
