/*
 * Writes the scheduling commands on jobs into the tables Mark, Tmp_Mark and AbNormal. Queueing,
 * deleting, the change of flow and amount and the abnormality write each run their statements
 * inside a db::inTransaction block, while delivery numbers are passed on to the queue module. The
 * SQL here addresses jobs by SNum, and a number without a row makes an update or delete match
 * nothing. saveAbnormalFlags stores the flags in a form of its own, which readAbnormalFlags
 * undoes.
 */
#include "polt/scheduling/JobActions.h"

#include "polt/scheduling/Cells.h"
#include "platform/db/SaveTransaction.h"
#include "polt/queue/WorkQueue.h"

namespace polt {

namespace {

// A date number as the queue keeps it: a whole number, and a job without the date stays without it.
QVariant dateNumber(const QVariant& v) {
  // Without this test toLongLong would turn a missing date into 0, which the queue would then hold
  // as a date number.
  if (v.isNull() || !v.isValid()) return {};
  return v.toLongLong();
}
}  // namespace

std::vector<qint32> queueJobs(db::Connection& connection, const std::vector<qint32>& jobs) {
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    std::vector<qint32> queued;
    // A job listed twice is queued once: the first pass sets CWork to 1, and the second pass reads
    // that inside the same transaction and skips it.
    for (const qint32 job : jobs) {
      const db::Recordset rs = save.query(
          QStringLiteral("SELECT OrderNum, MarkNum, PrtNum, PrtName, PicKy, MarkQ, OrderDate, CusName, PlanStart, "
                         "Amount, SWork, CWork, EXISTS (SELECT 1 FROM Tmp_Mark t WHERE t.SNum = m.SNum) "
                         "FROM Mark m WHERE SNum = ?"),
          {job});
      // The empty result is tested first, so CWork is read only from a row that exists. A NULL
      // there reads as 0 and counts as not queued.
      if (rs.isEmpty() || rs.value(0, 11).toInt() != 0) continue;
      const auto& r = rs.rows().front();
      if (r[12].toInt() == 0) {
        const QString picKy = r[4].toString();
        const QString kind = picKy.isEmpty() ? QString() : QStringLiteral(" (") + picKy + QLatin1Char(')');
        // The queue puts the job at its end, after the highest position stored, inside this run.
        queue::QueuedJob entry;
        entry.sNum = job;
        entry.orderNum = r[0].toString() + kCr + r[1].toString();
        entry.prtNum = r[2].toString() + kCr + r[3].toString() + kind;
        entry.markQ = r[5].toDouble();
        entry.orderDate = dateNumber(r[6]);
        entry.cusName = r[7].toString();
        entry.planStart = dateNumber(r[8]);
        entry.amount = r[9].toDouble();
        entry.sWork = r[10].toString();
        queue::appendToQueue(save.connection(), {entry});
        queued.push_back(job);
      }
      save.execute(QStringLiteral("UPDATE Mark SET CWork = 1 WHERE SNum = ?"), {job});
    }
    return queued;
  });
}

void deleteJobs(db::Connection& connection, const std::vector<qint32>& jobs, bool withQueueRows) {
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    for (const qint32 job : jobs) save.execute(QStringLiteral("DELETE FROM Mark WHERE SNum = ?"), {job});
    if (withQueueRows)
      for (const qint32 job : jobs) save.execute(QStringLiteral("DELETE FROM Tmp_Mark WHERE SNum = ?"), {job});
  });
}

void setFlowAndAmount(db::Connection& connection, qint32 job, const std::optional<QString>& flow,
                      const std::optional<double>& amount) {
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    // Presence decides, not content: an empty flow text or an amount of 0 is written like any
    // other value.
    if (flow) {
      save.execute(QStringLiteral("UPDATE Mark SET SWork = ? WHERE SNum = ?"), {*flow, job});
      save.execute(QStringLiteral("UPDATE Tmp_Mark SET SWork = ? WHERE SNum = ?"), {*flow, job});
    }
    if (amount) save.execute(QStringLiteral("UPDATE Mark SET Amount = ? WHERE SNum = ?"), {*amount, job});
  });
}

void setDeliveryNumber(db::Connection& connection, const std::vector<qint32>& jobs, const QString& dvrNo) {
  queue::numberDeliveries(connection, jobs, dvrNo);
}

void saveAbnormalFlags(db::Connection& connection, qint32 job, const QString& flags, const QString& note) {
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    // A "1" goes in front of the flags: 01000000 is stored as 101000000, and the reader gets the
    // flags back as the last eight characters. This needs exactly eight flags, since with fewer
    // the leading 1 would be read as one of them.
    const QString stored = QLatin1Char('1') + flags;
    // execute gives the number of rows changed. 0 means that the job has no row yet, so one is
    // inserted.
    if (save.execute(QStringLiteral("UPDATE AbNormal SET AbNor = ?, AbNorNote = ? WHERE SNum = ?"),
                     {stored, note, job}) == 0)
      save.execute(QStringLiteral("INSERT INTO AbNormal (SNum, AbNor, AbNorNote) VALUES (?, ?, ?)"),
                   {job, stored, note});
  });
}

std::optional<AbnormalSetting> readAbnormalFlags(db::Connection& connection, qint32 job) {
  const db::Recordset rs =
      connection.query(QStringLiteral("SELECT AbNor, AbNorNote FROM AbNormal WHERE SNum = ? ORDER BY rowid"), {job});
  if (rs.isEmpty()) return std::nullopt;
  // A shorter stored text is filled with zeros on the left, so the caller gets eight flags: 101
  // gives 00000101.
  return AbnormalSetting{rs.value(0, 0).toString().right(8).rightJustified(8, QLatin1Char('0')),
                         rs.value(0, 1).toString()};
}

}  // namespace polt
