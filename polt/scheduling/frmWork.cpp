/*
 * Drives a work-queue window from short typed codes. A key on the grid goes through keyOnGrid to
 * askCode, which reads the current row, shows the code entry and passes the accepted code to
 * RunWorkCode. That method writes a start, finish or pause to the database, or lists another
 * process through relist and FillWorkGrid. CurRow, RowSNum and the values kept at the key press
 * tie these steps together, so the grid must not be refilled between askCode and the write. A
 * timer moves the announcement text independently of this.
 */
#include "polt/scheduling/frmWork.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Helpers.h"
#include "polt/core/Jobs.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/Session.h"
#include "polt/core/Startup.h"
#include "polt/scheduling/Cells.h"
#include "polt/scheduling/ShopFloor.h"
#include "polt/scheduling/frmWorkChang.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::scheduling {

using shell::named;

QString frmWork::PeID;
int frmWork::ContrlWork = 0;
int frmWork::Worki = 0;
QString frmWork::NwSQL;
std::function<void(frmWorkChang&)> frmWork::showCodeEntry = [](frmWorkChang& d) { d.exec(); };
std::function<void(const QString&, QWidget*)> frmWork::openAbnormalityForProduct;

namespace {
// Some of these colours are read back as state: red in the product column lets a double-click open
// the reports, and blue in the start column marks a paused row. Repainting those cells in another
// colour changes behaviour, not just looks.
const QColor kGreen(0, 255, 0), kBlue(0, 0, 255), kYellow(255, 255, 0), kRed(255, 0, 0), kCyan(0, 255, 255),
    kDarkBlue(0, 0, 192), kBlack(0, 0, 0);
// Must match the header table in setHeader and the number of cells FillWorkGrid reads from each
// WorkRow.
constexpr int kCols = 11;
}  // namespace

frmWork::frmWork(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmWork"));
  setWindowTitle(QStringLiteral("現場作業"));
  // Closing hides the window and leaves the object alive, so its owner decides when it is
  // destroyed.
  setAttribute(Qt::WA_DeleteOnClose, false);
  MSHFlexGrid1 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid1->setEditable(grid::EditMode::None);
  MSHFlexGrid1->setCols(kCols);
  MSHFlexGrid1->setRows(1);
  QFont gridFont = MSHFlexGrid1->font();
  gridFont.setPointSize(12);
  gridFont.setBold(true);
  MSHFlexGrid1->setFont(gridFont);
  // Two text lines of the bold screen font, at least the terminal's 600 twips.
  MSHFlexGrid1->setDefaultRowHeight(
      qMax(600, MSHFlexGrid1->pixelsToTwips(2 * QFontMetrics(gridFont).lineSpacing() + 10)));
  QPalette p = MSHFlexGrid1->palette();
  p.setColor(QPalette::Base, kBlack);
  p.setColor(QPalette::Text, kGreen);
  p.setColor(QPalette::Button, palette().color(QPalette::WindowText));
  p.setColor(QPalette::ButtonText, kCyan);
  MSHFlexGrid1->setPalette(p);

  Label1 = named(new QLabel(this), QStringLiteral("Label1"));
  Label1->setToolTip(QStringLiteral("公告事項跑馬燈"));
  Label1->setStyleSheet(QStringLiteral("background: black; color: white; border: 1px solid gray;"));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label2 = named(new QLabel(this), QStringLiteral("Label2"));
  Label2->setToolTip(QStringLiteral("個人產值"));
  Label2->setStyleSheet(QStringLiteral("background: black; color: rgb(0,255,0); border: 1px solid gray;"));
  for (QLabel* l : {Label1, Label2}) {
    QFont f = l->font();
    f.setPointSizeF(l == Label1 ? 12 : 12.75);
    f.setBold(true);
    l->setFont(f);
  }
  Timer1 = new QTimer(this);
  Timer1->setInterval(250);
  connect(Timer1, &QTimer::timeout, this, &frmWork::Timer1_Timer);

  MSHFlexGrid1->onKeyDown = [this](QKeyEvent* key) {
    // Tested before the printable check, because the text of Escape is a control character and
    // would be turned away there.
    if (key->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    const QString typed = key->text();
    // Arrow keys and the like carry no printable text. They return false here and do not open the
    // code entry.
    if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
    keyOnGrid(typed);
    return true;
  };
  MSHFlexGrid1->onDblClick = [this] {
    const int r = MSHFlexGrid1->Row();
    // Row 0 is the header. The red set by FillWorkGrid is the sole sign here that the product has
    // reports to show.
    if (!openAbnormalityForProduct || r < 1 || r >= MSHFlexGrid1->Rows() ||
        MSHFlexGrid1->CellForeColor(r, workcol::kProduct) != kRed)
      return;
    openAbnormalityForProduct(GetFirstLine(MSHFlexGrid1->TextMatrix(r, workcol::kProduct)), this);
  };
  MSHFlexGrid1->onEnterCell = [this](int row, int) {
    // The old row is cleared before the new one is painted. When the cell changes within one row
    // both calls hit the same row, and the reverse order would leave it black.
    if (CurRow > 0 && CurRow < MSHFlexGrid1->Rows()) highlight(CurRow, false);
    highlight(row, true);
    CurRow = row;
  };
  // No connection exists yet, so this first header lacks the ◎ mark; FillWorkGrid sets the header
  // again once there is one.
  setHeader();
  resize(1000, 700);
}

frmWork::~frmWork() = default;

void frmWork::Form_Load() {
  // Keeps the low byte of the setting: 1 puts the message bar at the bottom, 0 at the top, and 256
  // becomes 0 as well.
  MsgBarBottom = settingNumber(poltSetting(key::kWksmrg)) & 0xFF;
  const QDateTime now = platform::clock().now();
  ticker.TickerLoaded = now;
  CloseOnActivate = false;
  // The queue, the worker ids and the announcements are the terminal's opening read: a failure is said once, and
  // the terminal does not open.
  platform::openingRead(*this, [&] {
    connection_ = openDatabase();
    woUser_ = readWorkerIds(*connection_);
    // Counted before the fill, because FillWorkGrid answers an empty list by opening the code
    // entry, which makes no sense while the terminal is still opening.
    if (connection_->scalar(QStringLiteral("SELECT COUNT(*) FROM Tmp_Mark")).toInt() == 0) {
      // The window may not be visible yet, so closing is left to event(), which acts on this flag
      // at the next show or activation.
      CloseOnActivate = true;
      platform::inform(QStringLiteral("查無資料,請連絡生管人員!"), QStringLiteral("查無資料"));
      return;
    }
    FillWorkGrid(0);
    ticker.GetTstr(*connection_, now);
    if (ticker.running()) {
      Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Label1->clear();
      Timer1->start();
    } else {
      Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      Label1->setText(QStringLiteral("無公告事項"));
    }
  }, QStringLiteral(" "), QString());
}

bool frmWork::event(QEvent* e) {
  // The zero timer lets the show or activation event finish first; close() then runs from the
  // event loop rather than inside its handling.
  if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && CloseOnActivate)
    QTimer::singleShot(0, this, &QWidget::close);
  return QWidget::event(e);
}

void frmWork::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int h = height(), w = width();
  // The message bar is at least as high as its labels' bold font needs.
  const int gap = MSHFlexGrid1->twipsToPixels(10);
  const int labelHeight = qMax(MSHFlexGrid1->twipsToPixels(320), Label2->sizeHint().height() + gap);
  const int bar = labelHeight + gap;
  // A window lower than the bar keeps its old layout, since the grid height h - bar would turn
  // negative.
  if (h < bar) return;
  if (MsgBarBottom != 0) {
    MSHFlexGrid1->setGeometry(0, 0, w, h - bar);
    Label1->setGeometry(gap, h - labelHeight, w / 2, labelHeight - gap);
  } else {
    Label1->setGeometry(gap, gap, w / 2, labelHeight - gap);
    MSHFlexGrid1->setGeometry(0, bar + gap / 2, w, h - bar);
  }
  // Takes its y and height from Label1, so it must be placed after it. With w = 1000 and gap = 1,
  // Label1 covers 500 pixels from x = 1, and Label2 covers 498 from x = 501, leaving one gap at
  // the right edge.
  Label2->setGeometry(w / 2 + gap, Label1->y(), w / 2 - 2 * gap, Label1->height());
}

void frmWork::setHeader() {
  bool multiPause = false;
  if (connection_) {
    // The value decides just the ◎ in one heading, so a failed read is ignored and the plain
    // heading shown.
    try {
      multiPause = connection_->scalar(QStringLiteral("SELECT SWork FROM KeyPro")).toInt() != 0;
    } catch (const std::exception&) {
    }
  }
  const std::pair<int, QString> cols[kCols] = {
      {500, QStringLiteral("項次")},
      {1400, QStringLiteral("訂單/發料單號")},
      {5000, multiPause ? QStringLiteral("產 品 編 號 / 名 稱 ◎ ") : QStringLiteral("產 品 編 號 / 名 稱")},
      {750, QStringLiteral(" 數量")},
      {880, QStringLiteral("交期")},
      {480, QStringLiteral("客戶")},
      {880, QStringLiteral("計畫開始")},
      {880, QStringLiteral("開始時間")},
      {880, QStringLiteral("完成時間")},
      {760, QStringLiteral("作員")},
      {100, QString()}};
  for (int c = 0; c < kCols; ++c) {
    MSHFlexGrid1->setTextMatrix(0, c, cols[c].second);
    MSHFlexGrid1->setColWidth(c, cols[c].first);
  }
  for (int c : {0, 1, 2, 7, 8, 9}) MSHFlexGrid1->setColAlignment(c, grid::Align::Left);
  MSHFlexGrid1->setColAlignment(3, grid::Align::Right);
  for (int c = 0; c < kCols; ++c) MSHFlexGrid1->setColForeColor(c, c >= 4 && c <= 6 ? kYellow : kGreen);
  // Comes after the loop, which has just set column 0 to green.
  MSHFlexGrid1->setColForeColor(0, kCyan);
}

void frmWork::highlight(int row, bool on) {
  // Row 0 stands for "no current row" and is also the header, so callers may pass it and nothing
  // is painted.
  if (row < 1 || row >= MSHFlexGrid1->Rows()) return;
  // Columns 0 (項次) to 9; column 10, the completion-point marker, keeps its colour.
  for (int c = 9; c >= 0; --c) MSHFlexGrid1->setCellBackColor(row, c, on ? kDarkBlue : kBlack);
}

// Rebuilds the grid from the queue; process 0 lists the jobs of all processes. It needs an open
// connection_, and exceptions pass to the caller, which shows them.
void frmWork::FillWorkGrid(int process) {
  const WorkList list = listWorkQueue(*connection_, process, PeID);
  MSHFlexGrid1->setRedraw(false);
  MSHFlexGrid1->Clear();
  MSHFlexGrid1->setRows(1 + int(list.rows.size()));
  setHeader();
  Worki = 0;
  // Indexed by grid row, with slot 0 for the header: three jobs give four entries, and the job in
  // row 2 is RowSNum[2]. Rows and entries must stay aligned, as the writes in RunWorkCode take
  // their job number from here.
  RowSNum.assign(list.rows.size() + 1, 0);
  for (size_t i = 0; i < list.rows.size(); ++i) {
    const WorkRow& w = list.rows[i];
    const int r = int(i) + 1;
    RowSNum[size_t(r)] = w.sNum;
    for (int c = 0; c < kCols; ++c) MSHFlexGrid1->setTextMatrix(r, c, w.cells[size_t(c)]);
    if (w.productAbnormal) MSHFlexGrid1->setCellForeColor(r, workcol::kProduct, kRed);
    if (process != 0) {
      for (int c : {7, 8, 9}) MSHFlexGrid1->setCellForeColor(r, c, w.paused ? kBlue : kGreen);
      if (w.withinPoint) MSHFlexGrid1->setCellBackColor(r, workcol::kPoint, kRed);
    }
  }
  StatePaused = list.lastPaused;
  // The tail is added to whatever title stands. RunWorkCode therefore sets a fresh caption before
  // each refill; without it the tails would pile up.
  setWindowTitle(windowTitle() + list.captionTail);
  OpenJobs = list.openJobs;
  OpenAmount = list.openAmount;
  openTail_ = list.captionTail;
  MSHFlexGrid1->setRedraw(true);
  if (!list.rows.empty()) {
    // With CurRow at 0, the onEnterCell hook has no old row to clear. If select() fires the hook,
    // CurRow becomes 1; if the cell was already current and no hook ran, the lines below highlight
    // the row by hand.
    CurRow = 0;
    MSHFlexGrid1->select(1, workcol::kOrder);
    if (CurRow != 1) {
      highlight(1, true);
      CurRow = 1;
    }
    const WorkerOutput output = process != 0 ? workerOutput(*connection_, PeID, platform::clock().now()) : WorkerOutput{};
    Label2->setText(workerOutputText(output));
    return;
  }
  platform::inform(WorkTypeTag(process) + QStringLiteral("尚無加工資料!"), shell::programTitle());
  // Reset before askCode, because a "/" code accepted there sets ContrlWork to its own process and
  // fills the grid again from inside this call. Nothing that relies on this fill may follow
  // askCode.
  ContrlWork = 0;
  CurRow = 0;
  askCode(QString(), false);
}

void frmWork::keyOnGrid(const QString& typed) {
  if (CurRow + 1 > MSHFlexGrid1->Rows() || CurRow < 1) {
    platform::inform(QStringLiteral("無產品可供製作，請洽詢生管人員。"), QStringLiteral("無產品可供製作"));
    return;
  }
  // In the list of all processes the entry opens without the row's quantities, product and
  // position.
  askCode(typed, ContrlWork != 0);
}

// Reads what the code entry and the later write need from the current row, shows the entry and
// runs the accepted code. Without a row the entry gets zeros and an empty product.
void frmWork::askCode(const QString& firstWord, bool withRow) {
  double jobQuantity = 0, remaining = 0;
  QString product;
  int position = 0;
  if (withRow && CurRow >= 1 && CurRow < MSHFlexGrid1->Rows()) {
    const QString start = MSHFlexGrid1->TextMatrix(CurRow, workcol::kStart),
                  end = MSHFlexGrid1->TextMatrix(CurRow, workcol::kEnd),
                  workers = MSHFlexGrid1->TextMatrix(CurRow, workcol::kWorkers),
                  quantity = MSHFlexGrid1->TextMatrix(CurRow, workcol::kQuantity);
    // The row's own pause colour, not the one of the record the fill looked at last.
    const bool rowPaused = MSHFlexGrid1->CellForeColor(CurRow, workcol::kStart) == kBlue;
    Worki = RowWorkState(rowPaused, start, end, workers, quantity, PeID);
    // Each worker ID is two characters once the separators are out: "A1B2C3" counts as 3 workers.
    workersAtKey_ = int(QString(workers).remove(kCr).size() / 2);
    // The quantity cell has two lines, the job's quantity on the second. With "40" above "100",
    // jobQuantity is 100 and remaining is 60.
    jobQuantity = text::readNumber(GetSecondLine(quantity));
    remaining = jobQuantity - text::readNumber(GetFirstLine(quantity));
    remainingAtKey_ = remaining;
    position = int(text::readNumber(MSHFlexGrid1->TextMatrix(CurRow, workcol::kPosition)));
    product = MSHFlexGrid1->TextMatrix(CurRow, workcol::kProduct);
  }
  frmWorkChang entry({PeID, ContrlWork, Worki, woUser_}, firstWord, jobQuantity, remaining, product, position, this);
  showCodeEntry(entry);
  // A cancelled entry leaves NwSQL and the reported quantity as they were.
  if (entry.WCYN == 0) return;
  NwSQL = entry.NwSQL;
  // These two must be stored before RunWorkCode, which reads the members and not the dialog.
  reportedQuantity_ = entry.WcPRTQ;
  woption_ = entry.Woption;
  RunWorkCode(NwSQL);
}

// The verb brings the opening bracket that is closed here. ID A1 with " , 查詢 [" gives "現場作業
// (使用者:A1 , 查詢 [", then the process tag, "] 工程 08:30:00" and the closing parenthesis.
QString frmWork::statusCaption(const QString& id, const QString& verb, int process) const {
  return QStringLiteral("現場作業 (使用者:") + id + verb + WorkTypeTag(process) + QStringLiteral("] 工程 ") +
         platform::clock().now().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(')');
}

void frmWork::showFailure(const std::exception& e) {
  platform::showError(e, QStringLiteral(" "), QString());
}

// Takes a new connection for every listing and keeps it for the writes that follow. With an empty
// queue the grid keeps its old rows. Failures are shown here and not passed on, so RunWorkCode
// does not report them a second time.
void frmWork::relist(int process) {
  try {
    connection_ = openDatabase();
    if (connection_->scalar(QStringLiteral("SELECT COUNT(*) FROM Tmp_Mark")).toInt() == 0) {
      platform::inform(QStringLiteral("查無資料,請重新輸入查詢條件!"), QStringLiteral("查無資料"));
      return;
    }
    FillWorkGrid(process);
  } catch (const std::exception& e) {
    showFailure(e);
  }
}

// Splits the code by position: two characters of worker ID, one process digit, and the operation
// as the last character. "A13+" is worker A1 starting at process 3. Codes shorter than four
// characters are ignored. PeID changes before the operation runs, so it stays changed even when
// that operation is refused.
void frmWork::RunWorkCode(const QString& code) {
  if (code.size() < 4) return;
  const QString id = code.left(2);
  PeID = id;
  const int process = code.at(2).digitValue();
  const QChar op = code.back();
  const QDateTime now = platform::clock().now();
  try {
    if (op == QLatin1Char('/')) {
      ContrlWork = process;
      setWindowTitle(statusCaption(id, QStringLiteral(" , 查詢 ["), process));
      relist(process);
      return;
    }
    // The caption of a start, finish or pause says what was stored: it changes once the write went through (a start
    // refused for want of a job row shows it first, as the terminal always has).
    if (op == QLatin1Char('+')) {
      const QString started = statusCaption(id, QStringLiteral(" , 開始 ["), process) + openTail_;
      // Option 1 starts the job one row below the current one: with CurRow 2 the start goes to row
      // 3. The check below catches the step past the last row.
      int row = CurRow + (woption_ == 1 ? 1 : 0);
      if (row < 1 || row >= MSHFlexGrid1->Rows() || size_t(row) >= RowSNum.size()) {
        setWindowTitle(started);
        platform::inform(QStringLiteral("無產品可供製作，請洽詢生管人員。"), QStringLiteral("無產品可供製作"));
        return;
      }
      // Written before any cell changes. If it throws, the outer handler shows the error and the
      // grid still matches what is stored.
      startWork(*connection_, RowSNum[size_t(row)], process, id, now);
      setWindowTitle(started);
      MSHFlexGrid1->setTextMatrix(row, workcol::kStart, FormatTimeCell(now));
      MSHFlexGrid1->setTextMatrix(row, workcol::kEnd, QString());
      const QString workers = MSHFlexGrid1->TextMatrix(row, workcol::kWorkers);
      // An empty cell, or one with just this worker, gets the ID alone. A worker not yet listed is
      // appended and the list split into lines again; one already among several leaves the cell as
      // it is.
      if (workers.isEmpty() || workers == id)
        MSHFlexGrid1->setTextMatrix(row, workcol::kWorkers, id);
      else if (!workerListed(workers, id))
        MSHFlexGrid1->setTextMatrix(row, workcol::kWorkers, SplitWorkerList(workers + id));
      for (int c : {7, 8, 9}) MSHFlexGrid1->setCellForeColor(row, c, kGreen);
      MSHFlexGrid1->setRow(row);
      CurRow = row;
      StatePaused = false;
      // Worki becomes 2 after a start, 1 after a finish and 3 after a pause.
      Worki = 2;
      return;
    }
    const bool finish = op == QLatin1Char('-');
    if (!finish && op != QLatin1Char('*')) return;
    if (CurRow < 1 || size_t(CurRow) >= RowSNum.size()) return;
    // True when a finish reports all that was open and several workers are on the job: 60 open, 60
    // reported and 3 workers qualify, 50 reported do not. Both row values date from the key press.
    const bool clearPaused = finish && reportedQuantity_ == remainingAtKey_ && workersAtKey_ > 1;
    QStringList stopped;
    // The three refusals caught here are expected outcomes with their own messages. Other
    // exceptions go to the outer handler. Two of the refusals refill the list because the grid is
    // out of date; a missing start leaves it alone.
    try {
      stopped = stopWork(*connection_, RowSNum[size_t(CurRow)], process, id, now, reportedQuantity_, finish, clearPaused);
    } catch (const ProcessFinished&) {
      // Another terminal finished the job here, which ended this worker's record too: the list shows it gone.
      platform::inform(QStringLiteral("本工程已完成,不允許輸入") +
                           (finish ? QStringLiteral("完成時間!") : QStringLiteral("暫停時間!")),
                       QStringLiteral("本工程已完成"));
      setWindowTitle(statusCaption(id, QStringLiteral(" , 查詢 ["), process));
      relist(process);
      return;
    } catch (const NoStartedRecord&) {
      platform::inform(QStringLiteral("尚未有開始時間,不允許輸入完成時間!"), QStringLiteral("沒有開始時間"));
      return;
    } catch (const PauseNotBelowOpen&) {
      // Another terminal reported pieces of the job since this list was filled: the list shows what is open now.
      refusePauseNotBelowOpen();
      setWindowTitle(statusCaption(id, QStringLiteral(" , 查詢 ["), process));
      relist(process);
      return;
    }
    setWindowTitle(statusCaption(id, finish ? QStringLiteral(" , 完成 [") : QStringLiteral(" , 暫停 ["), process));
    // The job is done at this process: the workers still on it stopped with this finish, and are told so.
    if (!stopped.isEmpty())
      platform::inform(QStringLiteral("本工程已完成，作員 ") + stopped.join(QStringLiteral("、")) +
                           QStringLiteral(" 的加工同時結束!"),
                       shell::programTitle());
    StatePaused = !finish;
    Worki = finish ? 1 : 3;
    ContrlWork = process;
    // The listing caption must be in place before relist, whose fill appends the summary to it.
    setWindowTitle(statusCaption(id, QStringLiteral(" , 查詢 ["), process));
    relist(process);
  } catch (const std::exception& e) {
    showFailure(e);
  }
}

void frmWork::Timer1_Timer() {
  const QDateTime now = platform::clock().now();
  if (ticker.reloadDue(now) && connection_) {
    // A failed reload is ignored, and the texts already loaded keep running.
    try {
      ticker.GetTstr(*connection_, now);
    } catch (const std::exception&) {
    }
    if (!ticker.running()) {
      // Once stopped, the timer no longer checks for a reload; Form_Load is what starts it again.
      Timer1->stop();
      Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      Label1->setText(QStringLiteral("無公告事項"));
      return;
    }
  }
  Label1->setText(ticker.tick());
}

}  // namespace polt::scheduling
