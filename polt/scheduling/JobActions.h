#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

// The scheduling grid's job commands as writes to the job table Mark and the work queue Tmp_Mark. Each command is
// one transaction: every row it writes is written, or none. The jobs are read as stored, inside the write, never
// from the grid's cells.

namespace polt {

// "轉加工程": puts the jobs into the work queue in the order given (the grid's order), with the next queue
// positions after the highest one in the queue, and flags them queued. A job that no longer exists or is queued
// already (flagged, or with a queue row from the order hand-over, which is then flagged) is not copied again.
// Returns the jobs copied.
std::vector<qint32> queueJobs(db::Connection& connection, const std::vector<qint32>& jobs);

// "刪除發料單": deletes the jobs, and with `withQueueRows` their work-queue rows too. Process records stay.
void deleteJobs(db::Connection& connection, const std::vector<qint32>& jobs, bool withQueueRows);

// The flow-and-amount dialog's write: a new flow mask into the job and its queue row, a new amount into the job
// (none: unchanged).
void setFlowAndAmount(db::Connection& connection, qint32 job, const std::optional<QString>& flow,
                      const std::optional<double>& amount);

// The delivery-number dialog's write: DvrNo of the jobs.
void setDeliveryNumber(db::Connection& connection, const std::vector<qint32>& jobs, const QString& dvrNo);

// The abnormality setting's write: the eight flags ("0"/"1" for processes 1 to 8) and the note of one job.
void saveAbnormalFlags(db::Connection& connection, qint32 job, const QString& flags, const QString& note);
// The flags and note set for a job; none when it has no row.
struct AbnormalSetting {
  QString flags;
  QString note;
};
std::optional<AbnormalSetting> readAbnormalFlags(db::Connection& connection, qint32 job);

}  // namespace polt
