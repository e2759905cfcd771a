#pragma once
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

#include "platform/db/Connection.h"
#include "polt/scheduling/JobQuery.h"

// What the scheduling grid shows for each job: the eighteen cell texts of a row, the job's queued flag and its
// abnormality marks, with the three-line progress cells of processes 1 to 7. Read in a few statements for the
// whole list, so that a fill costs about what reading the same rows costs.

namespace polt {

inline constexpr int kJobGridCols = 18;
// Columns of the grid that the job commands read and write.
namespace jobcol {
inline constexpr int kSNum = 0, kOrder = 1, kCustomer = 2, kProduct = 3, kQuantity = 4, kListAcc = 5, kDue = 6, kPlan = 7,
                     kFirstProcess = 8, kDelivery = 15, kFlow = 16, kShipped = 17;
}

// A process record as the progress cell reads it.
struct ProcessRecord {
  QString worker;
  QString sDate;  // "yyyy-MM-dd HH:mm:ss" or empty
  QString eDate;
  double markQ = 0;
  qint64 hTime = 0;
};

// The time form of every estimate: "0"; minutes "30'"; hours and minutes "1:2'" (31 to 59 leftover seconds add a
// minute).
QString FormatWorkSeconds(qint64 seconds);
// True for a moment in the stored form "yyyy-MM-dd HH:mm:ss".
bool isStoredMoment(const QString& stored);
// A moment of a record as "MM/DD HH:MM"; the empty text for none.
QString progressMoment(const QString& stored);
// The history estimate of a job: the quantity and time summed over all process records of the other job of the
// same product with the highest number; none when no other job of the product has records.
struct History {
  bool found = false;
  double quantity = 0;
  double seconds = 0;
};
// The three-line cell of one process from its records in stored order: who and when started, who and when ended,
// the estimate for `jobQuantity` pieces and the history suffix. Empty without records.
QString processCellText(const std::vector<ProcessRecord>& records, qint64 jobQuantity, const History& history);
// The same for one job, read from the database (job number, process 1 to 7, quantity, product code).
QString ProcessCellText(db::Connection& connection, qint32 sNum, int process, qint64 jobQuantity,
                        const QString& prtNum);

struct JobRow {
  qint32 sNum = 0;
  bool queued = false;       // CWork: column 0 blue
  QString abnormal = QStringLiteral("00000000");  // flags of processes 1 to 8: columns 8 to 15 red
  std::array<QString, kJobGridCols> cells;
};

// The rows of the jobs the query lists, in its order. The abnormality marks are those set for the job through
// "異常設定" (AbNormal) where it has them, else those of the first abnormality report of its order and issue number.
std::vector<JobRow> readJobRows(db::Connection& connection, const JobQuery& query);

// The delivery cell: number with "-" and user (or three blanks), ROC date and time, "$" and amount.
QString deliveryCellText(const QString& dvrNo, const QString& dvrUser, const QString& dvrDate, const QVariant& amount);
// The delivery cell with a new amount after its "$".
QString withAmount(const QString& deliveryCell, double amount);
// The amount shown after the last "$" of a delivery cell, as a whole number; 0 when nothing follows.
qint32 amountOfDeliveryCell(const QString& deliveryCell);

}  // namespace polt
