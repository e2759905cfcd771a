#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

// The work queue Tmp_Mark and its completion points Umwork: the one place that moves, removes, sorts, re-dates and
// ships queued jobs. Every operation is one transaction that reads the queue as stored at that moment (never a
// window's grid) and leaves it with distinct positions in queue order, so that two workstations editing the queue
// at once never give two jobs one position; a failure anywhere leaves the queue as it was.

namespace polt::queue {

// The line break inside a two-line grid cell: one carriage return.
inline const QChar kCr(13);

// The columns of the queue editor's grid.
namespace queuecol {
inline constexpr int kPosition = 0, kOrder = 1, kProduct = 2, kQuantity = 3, kDue = 4, kCustomer = 5, kPlan = 6,
                     kStatus = 7, kValue = 8, kMark = 9;
}

// The columns of the delivery list's grid.
namespace dvrcol {
inline constexpr int kNumber = 0, kOrder = 1, kProduct = 2, kQuantity = 3, kDue = 4, kCustomer = 5, kShipped = 6,
                     kUser = 7;
}

// One queued job: a row of Tmp_Mark.
struct QueuedJob {
  qint32 sNum = 0;
  QVariant sOp;
  QString orderNum;  // order number, a carriage return, issue number
  QString prtNum;    // product code, a carriage return, product name
  double markQ = 0;
  QVariant orderDate;  // ROC date number
  QString cusName;
  QVariant planStart;  // ROC date number
  double amount = 0;   // per piece
  QString sWork;
};

// The queue in queue order (ties, which the operations here never leave, by job key).
std::vector<QueuedJob> readQueue(db::Connection& connection);

// The process-status text of a job from its newest process record as stored ("4折床加工中：05" CR "01/15 10:30",
// "3沖孔暫停_0501/15", "2程式完成_05 01/15 10:30", "8出貨01/20：07"), with a further line "出貨單:" and the
// delivery number when the job has one; empty for a job without records. Among the records of the newest process
// the first stored counts, a record that ended with nothing done (stopped by another worker's finish) after the others.
QString jobStatus(db::Connection& connection, qint32 sNum);
// The stage of a status text: the number its first character is; 0 for an empty text or another character.
int StageOfStatus(const QString& status);

// "MM/DD" of a ROC date number (six or seven digits); "/" for none.
QString rocMonthDay(const QVariant& rocNumber);
// A whole amount grouped by thousands, as the queue shows values: 12000 is "12,000".
QString moneyText(double value);

// The completion points: index p (1 to 8) holds the queue position up to which process p is to be completed, 0
// when it has none. Column A(9 - p) of the row "勿刪" of Umwork.
using Points = std::array<qint64, 9>;
Points readPoints(db::Connection& connection);
// The point of one process at a position. A position that is not a whole number is refused (std::invalid_argument).
void setPoint(db::Connection& connection, int process, qint64 position);
// Stores all eight points at once (index 1 to 8).
void storePoints(db::Connection& connection, const Points& points);

// One row of the queue editor: the job, its status, its value (amount x quantity), the running total of the run of
// rows whose status starts with the same character, and its completion-point mark (the lowest process whose point
// is its position; 0 none).
struct QueueLine {
  QueuedJob job;
  QString status;
  double value = 0;
  double runningTotal = 0;
  int mark = 0;
};
std::vector<QueueLine> queueLines(db::Connection& connection, const std::vector<QueuedJob>& jobs, const Points& points);

// The automatic completion points: walking the rows, the first run of each stage s below 8 gives process s + 1 its
// point, on the first row of the run whose running total exceeds the day's quota, or on the run's last row. Points
// no run serves are 0.
Points automaticPoints(const std::vector<QueueLine>& lines, double dayQuota);
// Computes the automatic points from the queue as stored and stores them, in one transaction.
Points storeAutomaticPoints(db::Connection& connection, double dayQuota);

// The plan's week number of a day: weeks run Sunday to Saturday, week 1 holds 1 January.
int planWeek(const QDate& day);
// Today's planned production value: DayQu of the plan week of `today`, rounded; 0 without one.
qint64 dayQuota(db::Connection& connection, const QDate& today);

// Row moves of one job, by its key.
enum class Move { Top, Up, Down, End };
enum class MoveOutcome { Moved, AtTop, AtEnd, NotQueued };
// Moves the job within the stored queue; the positions the queue holds stay as they are and pass to the jobs in
// their new order (positions belong to places). A queue whose positions are not distinct is numbered 1 to n.
MoveOutcome moveJob(db::Connection& connection, qint32 sNum, Move move);

// Takes the jobs out of the queue (their jobs and records stay) and numbers the rest 1 to n in queue order.
// Returns the jobs removed (those still queued).
std::vector<qint32> removeJobs(db::Connection& connection, const std::vector<qint32>& jobs);
// Shipment confirmation: stamps each job still queued with the moment `at` (Mark.DvrMDate), takes it out of the
// queue and numbers the rest 1 to n. A job no longer queued (confirmed at another workstation) is not stamped
// again. Returns the jobs confirmed.
std::vector<qint32> confirmShipment(db::Connection& connection, const std::vector<qint32>& jobs, const QDateTime& at);

// Sort keys of the sort dialog, chosen from its lists: never text spliced into a statement.
enum class SortKey { None, Stage, DueDate, Customer };
// "(無)", "加工狀況", "交貨日期", "客戶"
QString sortKeyCaption(SortKey key);
// The key of a list caption; none for any other text.
std::optional<SortKey> sortKeyOfCaption(const QString& caption);
// The ordering term of a key ("WorkMone DESC", "OrderDate", "CusName"; empty for none): SortKeyTerm.
QString SortKeyTerm(const QString& caption);

// The sorted copy: Tmp_Mark2 emptied and refilled with the queue as stored, each job with its stage read from its
// own process records, and read back in the order of the keys and then the job key. Positions are the old ones.
// One transaction.
struct SortedJob {
  QueuedJob job;
  int stage = 0;
};
std::vector<SortedJob> sortedCopy(db::Connection& connection, const std::vector<SortKey>& keys);
// Saves the sorted order: makes the sorted copy afresh and gives the queue's jobs the positions 1 to n in its
// order, in the same transaction. Returns the number of jobs.
int saveSortedQueue(db::Connection& connection, const std::vector<SortKey>& keys);

// Due date and quantity of a queued job; none when it is not queued.
struct DueAndQuantity {
  qint32 orderDate = 0;
  double markQ = 0;
};
std::optional<DueAndQuantity> readDueAndQuantity(db::Connection& connection, qint32 sNum);
// Writes a new due date and/or quantity into the queue row and the job, in one transaction.
void changeDueAndQuantity(db::Connection& connection, qint32 sNum, std::optional<qint32> orderDate,
                          std::optional<double> markQ);

// Appends jobs to the end of the queue (positions after the highest one stored).
void appendToQueue(db::Connection& connection, const std::vector<QueuedJob>& jobs);

// Delivery-note numbers: DvrNo of the jobs, in one transaction.
void numberDeliveries(db::Connection& connection, const std::vector<qint32>& jobs, const QString& dvrNo);
// The delivery-note number shown in a status cell: the text after "出貨單:" (empty without one).
QString deliveryNumberOfStatus(const QString& status);
// The status cell with its "出貨單:" line set to `dvrNo`: every status line stays, a former number line is
// replaced.
QString statusWithDeliveryNumber(const QString& status, const QString& dvrNo);

// The delivery list: jobs with a delivery number and no delivery time, grouped by number.
struct OpenDelivery {
  qint32 sNum = 0;
  QString dvrNo;
  QVariant orderNum, markNum, prtNum, prtName, markQ, orderDate, cusName;
};
std::vector<OpenDelivery> openDeliveries(db::Connection& connection);
// Stamps every undelivered job of each note with the moment and the deliverer, all notes in one transaction. Jobs
// delivered earlier keep their stamp. Returns the number of jobs stamped.
int stampDeliveries(db::Connection& connection, const std::vector<QString>& notes, const QString& user,
                    const QDateTime& at);

// The texts of SAn: the ten shop-floor announcements (rows 1 to 10, index 0 to 9), then the line of common symbols
// (row 11).
inline constexpr int kAnnouncements = 10;
inline constexpr int kSymbolsLine = kAnnouncements;
inline constexpr size_t kAnnouncementTexts = kAnnouncements + 1;
// The texts by index; none for a Null or missing row.
std::array<std::optional<QString>, kAnnouncementTexts> readAnnouncements(db::Connection& connection);
// Stores the eleven texts, in one transaction.
void saveAnnouncements(db::Connection& connection, const std::array<QString, kAnnouncementTexts>& texts);

// Customers' short names (CusNa, neither empty nor Null) in name order; `numberPart` / `namePart` narrow the list
// to numbers / names containing them (LIKE, the user's own wildcards acting as wildcards).
QStringList customerNames(db::Connection& connection, const QString& numberPart = {}, const QString& namePart = {});

}  // namespace polt::queue
