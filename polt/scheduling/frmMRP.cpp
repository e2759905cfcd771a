/*
 * Runs the scheduling window: reads jobs from the database into a grid, one row per job from row
 * 1, and lets the menu commands act on those rows. Form_Load and listQuery read first and hand the
 * result to FillJobGrid, which rebuilds the whole grid. After that the grid itself is the working
 * state: commands take serial numbers from its cells, and even read back text colours as flags.
 * Commands that change jobs go to the database or a dialog first and then patch the affected
 * cells, so the list is not read again. Dialogs run through showDialog and report back through
 * their public fields.
 */
#include "polt/scheduling/frmMRP.h"

#include <map>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Helpers.h"
#include "polt/core/Session.h"
#include "polt/scheduling/Cells.h"
#include "polt/scheduling/JobActions.h"
#include "polt/scheduling/frmDel.h"
#include "polt/scheduling/frmMRP_AbNor.h"
#include "polt/scheduling/frmMRP_Dvr.h"
#include "polt/scheduling/frmMRP_SQLQ.h"
#include "polt/scheduling/frmSwork.h"
#include "polt/shell/CsvCommands.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::scheduling {

using shell::named;

// The default runs the dialog modally, so the callers below read the dialog's result fields as
// soon as this returns, while the dialog is still a local object.
std::function<void(QDialog&)> frmMRP::showDialog = [](QDialog& d) { d.exec(); };
std::function<std::optional<JobQuery>(QWidget*)> frmMRP::askQuery;
// Has to be set before a frmMRP is built: the constructor tests it once to enable the menu action.
// mnuAbNoWk_Click tests it again for direct calls.
std::function<void(const QStringList&)> frmMRP::openAbnormalityForm;

namespace {
// The first two colours carry data as well as looks. mnuQueue_Click treats a blue serial number as
// already queued, and mnuAbNor_Click turns red process cells back into flags, so nothing else may
// use these text colours in those cells.
const QColor kQueuedBlue(0, 0, 255), kAbnormalRed(255, 0, 0), kShade(192, 255, 192), kWhite(255, 255, 255);
const QString kNoRows = QStringLiteral("查無資料,請重新輸入查詢條件!");
const QString kNoJob = QStringLiteral("無法查詢您所選擇的編號,請重新選擇!");

// The shared refusal for commands that need a row with a serial number.
void noJobSelected() {
  platform::prompter().message(kNoJob, QStringLiteral("查無您所選擇的編號"), platform::Icon::Question,
                               platform::Buttons::Ok);
}
}  // namespace

// Builds the menu and an empty grid without touching the database; the rows come with Form_Load.
// The widgets have this window as parent, so Qt frees them with it.
frmMRP::frmMRP(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmMRP"));
  setWindowTitle(QStringLiteral("生管排程系統"));
  menuBar = named(new QMenuBar(this), QStringLiteral("menuBar"));
  menuBar->addAction(QStringLiteral("查詢及排序方式(&S)"), this, &frmMRP::mnuQuery_Click);
  menuBar->addAction(QStringLiteral("速查(&Q)"), this, &frmMRP::mnuQuick_Click);
  mnuEdit = menuBar->addMenu(QStringLiteral("生產流程編輯(&E)"));
  mnuEdit->addAction(QStringLiteral("轉加工程"), QKeySequence(Qt::CTRL | Qt::Key_C), this, &frmMRP::mnuQueue_Click);
  mnuEdit->addAction(QStringLiteral("刪除發料單"), QKeySequence(Qt::CTRL | Qt::Key_D), this, &frmMRP::mnuDelete_Click);
  mnuEdit->addSeparator();
  mnuEdit->addAction(QStringLiteral("加工流程及金額設定"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                     &frmMRP::mnuSwork_Click);
  mnuEdit->addAction(QStringLiteral("金額匯入"), QKeySequence(Qt::CTRL | Qt::Key_I), this, &frmMRP::mnuAmount_Click);
  mnuEdit->addAction(QStringLiteral("輸入 / 修改出貨編號"), QKeySequence(Qt::CTRL | Qt::Key_N), this,
                     &frmMRP::mnuDvr_Click);
  mnuEdit->addSeparator();
  mnuEdit->addAction(QStringLiteral("異常設定"), QKeySequence(Qt::CTRL | Qt::Key_M), this, &frmMRP::mnuAbNor_Click);
  QAction* abnormalityForm =
      mnuEdit->addAction(QStringLiteral("異常處理"), QKeySequence(Qt::CTRL | Qt::Key_A), this, &frmMRP::mnuAbNoWk_Click);
  // Without the abnormality report window in this build the command would do nothing: it does not look usable.
  abnormalityForm->setEnabled(bool(openAbnormalityForm));
  // The shortcuts work from the grid as from the menu bar.
  addActions(mnuEdit->actions());
  menuBar->addAction(QStringLiteral("離開(&X)"), this, &QWidget::close);

  MSHFlexGrid1 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid1->setEditable(grid::EditMode::None);
  MSHFlexGrid1->setCols(kJobGridCols);
  MSHFlexGrid1->setRows(1);
  MSHFlexGrid1->setFontSize(9);
  // Room for the three lines of a progress cell in the screen font, at least 600 twips.
  MSHFlexGrid1->setDefaultRowHeight(
      qMax(600, MSHFlexGrid1->pixelsToTwips(3 * QFontMetrics(MSHFlexGrid1->font()).lineSpacing() + 10)));
  // Contiguous whole rows fit the commands on a range: selectedRange gives back just a first and a
  // last row, and mnuDelete_Click takes everything between them.
  MSHFlexGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  // With this policy Qt emits customContextMenuRequested, which the connection below needs to open
  // the edit menu.
  MSHFlexGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The pop-up menu leaves the current row where it was: the commands act on it.
  connect(MSHFlexGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { mnuEdit->popup(MSHFlexGrid1->viewport()->mapToGlobal(at)); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(menuBar);
  layout->addWidget(MSHFlexGrid1);
  resize(1000, 700);
}

void frmMRP::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

void frmMRP::setHeader() {
  // One pair of width and caption per column, in grid order. The null caption at index 15 marks
  // the heading that is put together below from three lines joined by kCr.
  static const std::pair<int, const char*> cols[kJobGridCols] = {
      {700, "製令流水號"}, {1300, "訂單/發料單號"}, {450, "客戶"}, {2200, "產品編號/名稱"}, {450, "數量"},
      {450, "列帳"},      {450, "交期"},          {800, "計畫開始"}, {1400, "拆圖"},        {1400, "程式"},
      {1400, "沖孔"},     {1400, "折床"},         {1400, "焊接"},   {1400, "塗裝"},         {1400, "組立"},
      {1600, nullptr},    {600, "流程"},          {1050, "出貨確認"}};
  for (int c = 0; c < kJobGridCols; ++c) {
    MSHFlexGrid1->setColWidth(c, cols[c].first);
    MSHFlexGrid1->setTextMatrix(0, c, cols[c].second ? QString::fromUtf8(cols[c].second)
                                                     : QStringLiteral("出貨單號") + kCr + QStringLiteral("日期") + kCr +
                                                           QStringLiteral("金額"));
  }
  // The columns not named here (3, 4, 5, 15 and 16) keep the alignment they already have.
  for (int c : {0, 1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17}) MSHFlexGrid1->setColAlignment(c, grid::Align::Left);
}

// Shading follows the row number, so it has to be redone whenever rows move: after row 2 is
// removed, the old row 3 becomes row 2 and must change from white to green. Column 0 is left out.
void frmMRP::shadeRows() {
  for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
    for (int c = 1; c < kJobGridCols; ++c) MSHFlexGrid1->setCellBackColor(r, c, r % 2 == 0 ? kShade : kWhite);
}

void frmMRP::Form_Load(const std::optional<JobQuery>& handedOver) {
  // Handles the events already waiting, such as painting, before the read below occupies the
  // thread.
  QApplication::processEvents();
  // The jobs listed are the window's opening read. A file held or damaged is said once, and the window does not
  // open; any other failure (a file gone, a stored query the database refuses) is said by its description alone,
  // and the window opens with an empty grid.
  std::vector<JobRow> rows;
  // A query handed over wins over the stored one. The argument of value_or is evaluated in either
  // case, so storedJobQuery runs even when its result is not used.
  if (!platform::openingRead(*this, [&] { rows = readJobRows(*openDatabase(), handedOver.value_or(storedJobQuery())); },
                         [](const std::exception& e) { platform::showDescription(e); }))
    return;
  if (rows.empty()) {
    platform::inform(kNoRows, QStringLiteral("查無資料"));
    return;
  }
  FillJobGrid(rows);
}

// Replaces everything in the grid. Job i of the vector lands in row i + 1, because row 0 holds the
// headings.
void frmMRP::FillJobGrid(const std::vector<JobRow>& rows) {
  const int n = int(rows.size());
  // Owned here, so the progress window goes away when the function returns. It stays null when the
  // session has no openWait, hence the tests before each use.
  std::unique_ptr<WaitWindow> wait;
  if (session().openWait)
    wait = session().openWait(QStringLiteral("讀取生管排程資料(") + QString::number(n) + QStringLiteral("筆)，請稍後 . . ."), 1);
  if (wait) wait->setMaximum(n);
  // Qt stacks override cursors, so this call needs exactly one restoreOverrideCursor, which stands
  // at the end.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MSHFlexGrid1->setRedraw(false);
  MSHFlexGrid1->Clear();
  // At least 15 rows, the heading included: 3 jobs fill rows 1 to 3 and leave 4 to 14 blank, while
  // 20 jobs give 21 rows. Commands therefore have to check for an empty serial number before they
  // treat a row as a job.
  MSHFlexGrid1->setRows(qMax(n + 1, 15));
  setHeader();
  for (int i = 0; i < n; ++i) {
    const JobRow& job = rows[size_t(i)];
    const int r = i + 1;
    for (int c = 0; c < kJobGridCols; ++c) MSHFlexGrid1->setTextMatrix(r, c, job.cells[size_t(c)]);
    if (job.queued) MSHFlexGrid1->setCellForeColor(r, jobcol::kSNum, kQueuedBlue);
    // Character k of the flags belongs to column kFirstProcess + k: "01000000" turns only the
    // second process cell red. Positions 0 to 7 are read without a length check, so the flags must
    // hold at least eight characters.
    for (int k = 0; k < 8; ++k)
      if (job.abnormal.at(k) == QLatin1Char('1'))
        MSHFlexGrid1->setCellForeColor(r, jobcol::kFirstProcess + k, kAbnormalRed);
    // Reports every 256th row and the last one, so 600 jobs give 256, 512 and 600 rather than 600
    // updates.
    if (wait && (r % 256 == 0 || r == n)) wait->setValue(r);
  }
  if (n > 0) MSHFlexGrid1->select(1, jobcol::kOrder);
  shadeRows();
  MSHFlexGrid1->setRedraw(true);
  QApplication::restoreOverrideCursor();
}

// The read is complete before the grid is touched, so a failed or empty query leaves the earlier
// list standing.
bool frmMRP::listQuery(const JobQuery& query) {
  try {
    const std::vector<JobRow> rows = readJobRows(*openDatabase(), query);
    if (rows.empty()) {
      platform::inform(kNoRows, QStringLiteral("查無資料"));
      return false;
    }
    FillJobGrid(rows);
    return true;
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QString());
    return false;
  }
}

void frmMRP::mnuQuery_Click() {
  if (!askQuery) return;
  const std::optional<JobQuery> query = askQuery(this);
  // Stored only after it has listed rows. A query that failed or found nothing does not become the
  // one Form_Load starts from.
  if (query && listQuery(*query)) storeJobQuery(*query);
}

void frmMRP::mnuQuick_Click() {
  frmMRP_SQLQ dialog(this);
  showDialog(dialog);
  // The quick query is for this moment only: unlike mnuQuery_Click, it is not stored.
  if (dialog.YnQ == 1) listQuery(dialog.query);
}

// Works on the whole grid, not on the selection: every listed job that is not yet blue is queued.
void frmMRP::mnuQueue_Click() {
  std::vector<qint32> jobs;
  for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
    const QString serial = MSHFlexGrid1->TextMatrix(r, jobcol::kSNum);
    if (serial.isEmpty() || MSHFlexGrid1->CellForeColor(r, jobcol::kSNum) == kQueuedBlue) continue;
    jobs.push_back(serial.toInt());
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    queueJobs(*openDatabase(), jobs);
  } catch (const std::exception& e) {
    // The cursor is restored before the message, so the box does not appear under the wait cursor.
    // Returning here also leaves the colours as they were, and the jobs can be queued again.
    QApplication::restoreOverrideCursor();
    platform::showError(e, QString(), shell::programTitle());
    return;
  }
  for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
    if (!MSHFlexGrid1->TextMatrix(r, jobcol::kSNum).isEmpty())
      MSHFlexGrid1->setCellForeColor(r, jobcol::kSNum, kQueuedBlue);
  QApplication::restoreOverrideCursor();
  platform::prompter().message(QStringLiteral(" 轉入加工程資料庫完畢！"), QStringLiteral("資料轉換完成"),
                               platform::Icon::None, platform::Buttons::Ok);
}

// The selection model counts rows from 0, while the grid's first job row is 1, hence the + 1. With
// current row 5 and model rows 2 to 4 selected, the result is {3, 5}. Without a selection both
// ends are the current row.
std::pair<int, int> frmMRP::selectedRange() const {
  int first = MSHFlexGrid1->Row(), last = MSHFlexGrid1->Row();
  if (const QItemSelectionModel* s = MSHFlexGrid1->selectionModel())
    for (const QModelIndex& i : s->selectedIndexes()) {
      first = qMin(first, i.row() + 1);
      last = qMax(last, i.row() + 1);
    }
  return {first, last};
}

void frmMRP::mnuDelete_Click() {
  const auto [first, last] = selectedRange();
  if (first < 1) return;
  // The rows below the last job hold no job: a range reaching into them is refused whole, before the question.
  std::vector<qint32> jobs;
  for (int r = first; r <= last; ++r) {
    const QString serial = MSHFlexGrid1->TextMatrix(r, jobcol::kSNum);
    if (serial.isEmpty()) {
      noJobSelected();
      return;
    }
    jobs.push_back(serial.toInt());
  }
  frmDel dialog(QStringLiteral("確定刪除發料流水號 : ") + MSHFlexGrid1->TextMatrix(first, jobcol::kSNum) +
                    QStringLiteral(" 到 ") + MSHFlexGrid1->TextMatrix(last, jobcol::kSNum) +
                    QStringLiteral(" 的製程嗎?"),
                this);
  showDialog(dialog);
  if (dialog.DelYN == 0) return;
  try {
    // DelYN is 2 when the box in the dialog was ticked, and that is passed on as the last
    // argument.
    deleteJobs(*openDatabase(), jobs, dialog.DelYN == 2);
  } catch (const std::exception& e) {
    platform::showError(e, QString(), shell::programTitle());
    return;
  }
  // Reached only after the database has deleted the jobs. Removing from the bottom keeps the
  // remaining numbers valid: for rows 3 to 5, removing 3 first would make the old row 4 the new
  // row 3.
  for (int r = last; r >= first; --r) MSHFlexGrid1->RemoveItem(r);
  shadeRows();
}

QString frmMRP::jobLabel(int row) const {
  return QStringLiteral("製程流水號:") + MSHFlexGrid1->TextMatrix(row, jobcol::kSNum) + QStringLiteral("  發料單號:") +
         GetSecondLine(MSHFlexGrid1->TextMatrix(row, jobcol::kOrder)) + QStringLiteral("   產品編號/名稱:") +
         QLatin1Char('\n') + GetFirstLine(MSHFlexGrid1->TextMatrix(row, jobcol::kProduct)) + QStringLiteral("  ") +
         GetSecondLine(MSHFlexGrid1->TextMatrix(row, jobcol::kProduct));
}

void frmMRP::mnuSwork_Click() {
  const int r = MSHFlexGrid1->Row();
  if (r < 1 || MSHFlexGrid1->TextMatrix(r, jobcol::kSNum).isEmpty()) {
    noJobSelected();
    return;
  }
  // The flow cell breaks its text into two lines; the dialog gets it without the break. On the way
  // back the break is put in after the fourth character, so ABCDEFGH is shown as ABCD above EFGH.
  const QString mask = QString(MSHFlexGrid1->TextMatrix(r, jobcol::kFlow)).remove(kCr);
  const qint32 amount = amountOfDeliveryCell(MSHFlexGrid1->TextMatrix(r, jobcol::kDelivery));
  frmSwork dialog(MSHFlexGrid1->TextMatrix(r, jobcol::kSNum).toInt(), mask, amount, jobLabel(r), this);
  showDialog(dialog);
  // Flow and amount are compared with what was handed in, each on its own, so an unchanged value
  // leaves its cell alone.
  if (dialog.SworkMark != mask)
    MSHFlexGrid1->setTextMatrix(r, jobcol::kFlow, dialog.SworkMark.left(4) + kCr + dialog.SworkMark.mid(4));
  if (dialog.SworkAmount != amount)
    MSHFlexGrid1->setTextMatrix(r, jobcol::kDelivery,
                                withAmount(MSHFlexGrid1->TextMatrix(r, jobcol::kDelivery), dialog.SworkAmount));
}

void frmMRP::showAmounts(const std::vector<AmountLine>& lines) {
  // The rows are found by order and product once: a scan of the grid for every line takes minutes at 100,000 of
  // each. The grid compares the numbers exactly, while the database ignores case: a line whose numbers differ from
  // a job's only in case sets the job and leaves its row as it was.
  std::map<std::pair<QString, QString>, std::vector<int>> rows;
  for (int r = 1; r < MSHFlexGrid1->Rows(); ++r)
    rows[{GetFirstLine(MSHFlexGrid1->TextMatrix(r, jobcol::kOrder)),
          GetFirstLine(MSHFlexGrid1->TextMatrix(r, jobcol::kProduct))}]
        .push_back(r);
  // In file order, so that a later line for the same job wins, as it does in the database.
  for (const AmountLine& line : lines) {
    const auto found = rows.find({line.orderNum, line.prtNum});
    // The import may name jobs that the current query does not list; they have no row to update.
    if (found == rows.end()) continue;
    for (const int r : found->second)
      MSHFlexGrid1->setTextMatrix(r, jobcol::kDelivery,
                                  withAmount(MSHFlexGrid1->TextMatrix(r, jobcol::kDelivery), line.amount));
  }
}

void frmMRP::mnuAmount_Click() {
  const std::optional<AmountImport> imported = shell::ImportAmounts();
  if (imported) showAmounts(imported->lines);
}

void frmMRP::mnuDvr_Click() {
  const int r = MSHFlexGrid1->Row();
  if (r < 1) return;
  // The dialog gets the grid itself and rewrites the delivery cells on OK, so nothing is left to
  // do here afterwards. It skips blank rows on its own, which is why only the row number is
  // tested.
  frmMRP_Dvr dialog(MSHFlexGrid1, r, jobLabel(r), this);
  showDialog(dialog);
}

void frmMRP::mnuAbNor_Click() {
  const int r = MSHFlexGrid1->Row();
  if (r < 1 || MSHFlexGrid1->TextMatrix(r, jobcol::kSNum).isEmpty()) {
    noJobSelected();
    return;
  }
  // The flags are rebuilt from the text colours: red in the first and third process cells gives
  // "10100000".
  QString flags;
  for (int k = 0; k < 8; ++k)
    flags +=
        MSHFlexGrid1->CellForeColor(r, jobcol::kFirstProcess + k) == kAbnormalRed ? QLatin1Char('1') : QLatin1Char('0');
  frmMRP_AbNor dialog(MSHFlexGrid1->TextMatrix(r, jobcol::kSNum).toInt(), flags, this);
  // The dialog reads the stored note in its constructor. If that failed, the message has been
  // given and the dialog must not be shown.
  if (platform::openingFailed(dialog)) return;
  showDialog(dialog);
  // Runs after Cancel too, without effect on the flags: the dialog changes Abnors only once a save
  // has succeeded. An invalid QColor takes the red away again.
  for (int k = 0; k < 8; ++k)
    MSHFlexGrid1->setCellForeColor(r, jobcol::kFirstProcess + k,
                                   dialog.Abnors.at(k) == QLatin1Char('1') ? kAbnormalRed : QColor());
}

void frmMRP::mnuAbNoWk_Click() {
  if (!openAbnormalityForm) return;
  const int r = MSHFlexGrid1->Row();
  if (r < 1) return;
  // The order of the entries matters, as the form receives a plain list: customer, order cell on
  // one line, product code, product name.
  openAbnormalityForm({MSHFlexGrid1->TextMatrix(r, jobcol::kCustomer),
                       QString(MSHFlexGrid1->TextMatrix(r, jobcol::kOrder)).replace(kCr, QLatin1Char(' ')),
                       GetFirstLine(MSHFlexGrid1->TextMatrix(r, jobcol::kProduct)),
                       GetSecondLine(MSHFlexGrid1->TextMatrix(r, jobcol::kProduct))});
}

}  // namespace polt::scheduling
