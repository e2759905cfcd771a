#pragma once
#include <QDateTime>
#include <QString>
#include <array>
#include <stdexcept>
#include <vector>

#include "platform/db/Connection.h"

// The shop-floor terminal without its window: the list of the work queue for one process with each job's
// progress, the row state a work code may act on, the worker's output, and the four operations that write the
// process records (start, resume, pause, finish). Each operation is one transaction that decides from the records
// as stored at that moment, so that two terminals on one job never count an interval twice.

namespace polt {

inline constexpr int kWorkGridCols = 11;

// The columns of the terminal's work grid.
namespace workcol {
inline constexpr int kPosition = 0, kOrder = 1, kProduct = 2, kQuantity = 3, kDue = 4, kCustomer = 5, kPlan = 6,
                     kStart = 7, kEnd = 8, kWorkers = 9, kPoint = 10;
}

struct WorkRow {
  qint32 sNum = 0;
  std::array<QString, kWorkGridCols> cells;
  bool productAbnormal = false;  // column 2 red
  bool paused = false;           // columns 7 to 9 in the pause colour (blue) rather than green
  bool withinPoint = false;      // column 10 red: within the process's completion point
};

struct WorkList {
  std::vector<WorkRow> rows;
  // The pause colour of the last record examined (the terminal's StateColor): true = blue.
  bool lastPaused = false;
  double openJobs = 0;
  qint64 openAmount = 0;
  // "  (尚有 12.0 件工程，金額：3,500 未完成)"
  QString captionTail;
};

// The queue in SOp order for process `process` (0: every queued job with a quantity) as the control holder
// `peID` sees it: jobs routed through the process, not yet done in it, whose earlier processes of their route
// each have a finished first record. The open amount is Amount (per piece) times the job quantity.
WorkList listWorkQueue(db::Connection& connection, int process, const QString& peID);

// "MM/DD" of a ROC date number; "/" for none.
QString monthDay(const QVariant& rocNumber);
// Worker ids without carriage returns, the first two on one line and the rest on the next.
QString SplitWorkerList(QString workers);
// Whether `id` is one of the two-character ids of a 作員 cell.
bool workerListed(const QString& workersCell, const QString& id);

// The action state of a row for the control holder: 3 may start again (or the last record seen was paused),
// 1 may start or join, 2 running (may finish or pause), 0 anything else.
int RowWorkState(bool lastPaused, const QString& start, const QString& end, const QString& workers,
                 const QString& quantityCell, const QString& peID);

// What a worker is credited for the whole days from `first` to `last`: the one figure of every report and of the
// terminal. The pieces of his process records that ended in the period count at the job's amount per piece, and a
// job he delivered in the period brings him the rest of its whole value (amount per piece times the job quantity)
// beyond the pieces of his records on it that ended by the delivery, wherever those fell; his records on it that end
// after the delivery count nowhere. So each job he delivered is worth its whole value to him once, however the
// periods split it, and the figures of a year's months add up to the year's. A running record counts nowhere.
struct WorkerCredit {
  double work = 0;       // his records' pieces, those ended after he delivered their job left out
  double delivered = 0;  // the rest of the jobs he delivered
  double seconds = 0;    // the working time of his records
  int records = 0;       // his records that ended in the period
  int deliveries = 0;    // the jobs he delivered in it
  bool valued = false;   // whether any of his records or deliveries carries an amount
  double amount() const { return work + delivered; }
};
WorkerCredit workerCredit(db::Connection& connection, const QString& id, const QDate& first, const QDate& last);

// The worker's output: target, this month's and today's output (quantity times the job's amount per piece of the
// records that stopped in the period), whole numbers.
struct WorkerOutput {
  qint64 month = 0;
  qint64 target = 0;
  qint64 today = 0;
};
WorkerOutput workerOutput(db::Connection& connection, const QString& peID, const QDateTime& now);
// "month / target  difference D:today", each grouped by thousands.
QString workerOutputText(const WorkerOutput& output);

// A finish or pause of a worker who has no open record of the job and process.
class NoStartedRecord : public std::runtime_error {
 public:
  NoStartedRecord() : std::runtime_error("no started record") {}
};
// The same when the job's process is done meanwhile (its records report the job quantity, as stored): another
// terminal finished it, which stopped this worker's record too.
class ProcessFinished : public NoStartedRecord {};

// A pause of as many pieces as are open now, or more: other terminals reported pieces of the job since this one
// listed it. Nothing is written.
class PauseNotBelowOpen : public std::runtime_error {
 public:
  PauseNotBelowOpen() : std::runtime_error("pause not below the open pieces") {}
};

enum class StartOutcome { Started, Resumed, AlreadyRunning };
// "+": resumes the worker's paused record of the job and process; a worker already running it writes nothing;
// otherwise a new running record.
StartOutcome startWork(db::Connection& connection, qint32 sNum, int process, const QString& worker,
                       const QDateTime& now);
// "-" (finish) and "*" (pause) of the worker's open record: the running one gains the seconds since its start
// and stops now; a paused one gains no time (its paused interval is never work). The reported quantity is added
// once, against what is open as stored at that moment, so that the pieces credited never pass the job's quantity:
// a finish takes at most what is open, and a pause must stay below it. A finish that completes the job's process
// (its records now report the job quantity, as stored at that moment), or that the terminal marks as completing
// (`clearPaused`), finishes every other record of the job and process in the same transaction: a paused one as it
// stands, a running one now, with its time up to now and no pieces, so that no worker is left working on a job
// that is done. Gives the workers whose running records it finished so. Throws NoStartedRecord when the worker has
// no open record, ProcessFinished when that is because the job's process is done, PauseNotBelowOpen for a pause of
// as many pieces as are open or more.
QStringList stopWork(db::Connection& connection, qint32 sNum, int process, const QString& worker, const QDateTime& now,
                     double quantity, bool finish, bool clearPaused = false);

// The moment form of the process records.
QString storedMoment(const QDateTime& moment);

}  // namespace polt
