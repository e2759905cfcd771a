/*
 * Lists the jobs still open at a process, works out what a worker has earned, and writes the
 * process records behind both. Progress lives in Mark_son, one worker's record of a job and
 * process per row: an empty EDate means running, a set Pause means stopped but not finished. The
 * list turns these rows into cell texts, and RowWorkState reads the same texts back to decide what
 * a work code may do. startWork and stopWork instead read the rows again inside their transaction,
 * because a listed row may be outdated by then.
 */
#include "polt/scheduling/ShopFloor.h"

#include <cmath>
#include <optional>

#include "platform/db/NamedRow.h"
#include "platform/db/SaveTransaction.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"
#include "polt/core/Helpers.h"
#include "polt/core/Jobs.h"
#include "polt/scheduling/Cells.h"

namespace polt {

namespace {


// Only the first 19 characters are parsed, so a fraction of a second behind them does no harm.
// Empty or differently formed text gives an invalid moment, which callers must test for.
QDateTime readMoment(const QString& stored) {
  return QDateTime::fromString(stored.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A missing or unreadable moment becomes an empty cell, which RowWorkState takes as not started or
// not ended.
QString timeCell(const QVariant& stored) {
  const QDateTime t = readMoment(stored.toString());
  return t.isValid() ? FormatTimeCell(t) : QString();
}

qint64 whole(double v) { return static_cast<qint64>(std::nearbyint(v)); }

}  // namespace

// Text in this form sorts in time order, which the SQL comparisons of EDate and DvrDate rely on.
// readMoment expects the same form.
QString storedMoment(const QDateTime& moment) { return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QString monthDay(const QVariant& rocNumber) {
  if (rocNumber.isNull() || !rocNumber.isValid() || rocNumber.toString().isEmpty()) return QStringLiteral("/");
  // Counting from the right treats six and seven digits alike: 990506 and 1130506 both give
  // "05/06".
  const QString digits = QString::number(rocNumber.toLongLong());
  return digits.mid(qMax<qsizetype>(0, digits.size() - 4), 2) + QLatin1Char('/') + digits.right(2);
}

// Old breaks go first, so splitting a cell twice changes nothing. "0102" stays on one line;
// "010203" becomes "0102" over "03".
QString SplitWorkerList(QString workers) {
  workers.remove(kCr);
  if (workers.size() < 5) return workers;
  return workers.left(4) + kCr + workers.mid(4);
}

// Steps by two from the start, so a match cannot straddle two ids: "0112" holds 01 and 12, not 11.
// The line break is removed first because it would shift the pairs.
bool workerListed(const QString& workersCell, const QString& id) {
  if (id.isEmpty()) return false;
  const QString all = QString(workersCell).remove(kCr);
  for (qsizetype i = 0; i + 2 <= all.size(); i += 2)
    if (text::codesEqual(all.mid(i, 2), id)) return true;
  return false;
}

// The tests run in order and the first that applies decides, so the pause flag outranks whatever
// the cells say.
int RowWorkState(bool lastPaused, const QString& start, const QString& end, const QString& workers,
                 const QString& quantityCell, const QString& peID) {
  if (lastPaused) return 3;
  if (start.isEmpty() && end.isEmpty() && workers.isEmpty()) return 1;
  const bool listed = workerListed(workers, peID);
  // Somebody is running the job: a listed holder can stop it, another may join.
  if (!start.isEmpty() && end.isEmpty()) return listed ? 2 : 1;
  const bool twoLines = quantityCell.contains(kCr);
  const qint64 done = whole(text::readNumber(GetFirstLine(quantityCell)));
  // "3" over "10" reads as 3 done of 10. A cell with a single line has no total, and 0 keeps the
  // next test from holding.
  const qint64 total = twoLines ? whole(text::readNumber(GetSecondLine(quantityCell))) : 0;
  if (!start.isEmpty() && !end.isEmpty() && !listed && done < total) return 3;
  return 0;
}

// Makes one pass over the queue with further queries for each job, and drops a job as soon as it
// proves not open. p must be 0 to 8, since it indexes both the points and the eight unit flags.
// With p at 0 no process records are read, done stays 0, and any job with a quantity above 0 is
// listed.
WorkList listWorkQueue(db::Connection& connection, int p, const QString& peID) {
  WorkList list;
  std::array<double, 9> points{};
  {
    const db::Recordset u = connection.query(QStringLiteral("SELECT A8, A7, A6, A5, A4, A3, A2, A1 FROM Umwork"));
    // Column A(9 - p) holds the point of process p: A8 first.
    if (!u.isEmpty())
      for (int process = 1; process <= 8; ++process) points[size_t(process)] = text::readNumber(u.value(0, process - 1));
  }
  // Declared outside the loop because the list also reports the state of the last record examined,
  // even when that record's job is then left out.
  bool statePaused = false;
  double amount = 0;
  const db::Recordset queue = connection.query(QStringLiteral(
      "SELECT SNum, SOp, OrderNum, PrtNum, MarkQ, OrderDate, CusName, PlanStart, Amount, SWork FROM Tmp_Mark "
      "ORDER BY SOp"));
  for (const auto& q : queue.rows()) {
    const qint32 sNum = q[0].toInt();
    const QString flow = q[9].toString();
    // Character p of the route is "1" when the job passes process p. A route "101" is listed for 1
    // and 3, but not for 2, nor for 4, which lies beyond its end.
    if (p != 0 && (flow.size() < p || flow.at(p - 1) != QLatin1Char('1'))) continue;
    const QString prtNum = q[3].toString();
    bool abnormal = false;
    const QVariant units = connection.scalar(
        QStringLiteral("SELECT COALESCE(相關單位, '') FROM 異常單 WHERE 貨品編號 = ? ORDER BY rowid LIMIT 1"),
        {GetFirstLine(prtNum)});
    if (units.isValid()) {
      // Padding on the left aligns short texts with process 8: "1" becomes "00000001". For p = 0
      // the existence of a sheet is enough.
      const QString flags = units.toString().right(8).rightJustified(8, QLatin1Char('0'));
      abnormal = p == 0 || flags.at(p - 1) == QLatin1Char('1');
    }
    double done = 0;
    QString workers, start, end;
    if (p != 0) {
      const db::Recordset records = connection.query(
          QStringLiteral("SELECT Worker, SDate, EDate, Pause, MarkQ FROM Mark_son WHERE SNum = ? AND WorkType = ? "
                         "ORDER BY rowid"),
          {sNum, p});
      int shown = -1;
      // Adds up the pieces and ids of all workers, but picks one record for the times: a single
      // record whoever owns it, otherwise the holder's latest, otherwise the first. With records
      // of 01, 02, 01 and holder 01, the third is shown.
      for (int i = 0; i < records.rowCount(); ++i) {
        done += text::readNumber(records.value(i, 4));
        workers += records.value(i, 0).toString();
        if (records.rowCount() == 1 || text::codesEqual(records.value(i, 0).toString(), peID))
          shown = i;
      }
      if (records.rowCount() > 1 && shown < 0) shown = 0;
      if (shown >= 0) {
        statePaused = records.value(shown, 3).toInt() != 0;
        start = timeCell(records.value(shown, 1));
        end = timeCell(records.value(shown, 2));
      }
    }
    const qint64 quantity = whole(text::readNumber(q[4]));
    bool blocked = false;
    // For route "1011" and p = 4, processes 1 and 3 are checked and 2 is passed over. An earlier
    // process without any record blocks the job too.
    for (int earlier = 1; earlier < p && !blocked; ++earlier) {
      if (flow.size() < earlier || flow.at(earlier - 1) != QLatin1Char('1')) continue;
      const db::Recordset first = connection.query(
          QStringLiteral("SELECT EDate FROM Mark_son WHERE SNum = ? AND WorkType = ? ORDER BY rowid LIMIT 1"),
          {sNum, earlier});
      blocked = first.isEmpty() || first.value(0, 0).toString().isEmpty();
    }
    if (!(double(quantity) > done) || blocked) continue;

    WorkRow row;
    row.sNum = sNum;
    auto& c = row.cells;
    c[workcol::kPosition] = q[1].isNull() ? QString() : text::numberText(q[1].toDouble());
    c[workcol::kOrder] = q[2].toString();
    c[workcol::kProduct] = prtNum;
    row.productAbnormal = abnormal;
    c[workcol::kQuantity] = QString::number(quantity);
    c[workcol::kDue] = monthDay(q[5]);
    c[workcol::kCustomer] = q[6].toString();
    c[workcol::kPlan] = monthDay(q[7]);
    // The open amount: the amount per piece times the job's quantity, whatever the process.
    amount = double(whole(amount + text::readNumber(q[8]) * text::readNumber(q[4])));
    if (p != 0) {
      // Done above, quantity below: RowWorkState takes this cell apart again by its line break.
      c[workcol::kQuantity] = text::numberText(done) + kCr + QString::number(quantity);
      c[workcol::kStart] = start;
      c[workcol::kEnd] = end;
      c[workcol::kWorkers] = SplitWorkerList(workers);
      row.paused = statePaused;
      // A point of 5 marks the jobs whose queue position is 5 or lower.
      row.withinPoint = points[size_t(p)] >= text::readNumber(q[1]);
    }
    list.rows.push_back(std::move(row));
  }
  list.lastPaused = statePaused;
  list.openJobs = double(list.rows.size());
  list.openAmount = qint64(amount);
  list.captionTail = QStringLiteral("  (尚有 ") + grid::formatNumber(list.openJobs, QStringLiteral("#,##0.0")) +
                     QStringLiteral(" 件工程，金額：") + grid::formatNumber(double(list.openAmount), QStringLiteral("#,##0")) +
                     QStringLiteral(" 未完成)");
  return list;
}

// Example: a job of 10 pieces at 5 each, of which his records report 4 by the delivery. The
// records bring 20, the delivery the remaining 30, together 50. A later record of 2 pieces adds
// nothing.
WorkerCredit workerCredit(db::Connection& connection, const QString& id, const QDate& first, const QDate& last) {
  const QString from = first.toString(QStringLiteral("yyyy-MM-dd"));
  // The upper bound is exclusive and one day on, so that moments at any hour of the last day still
  // sort below it.
  const QString to = last.addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
  WorkerCredit credit;
  // A job he delivered is worth its whole value to him once: his records on it that ended by the delivery count in
  // their own periods, the delivery adds the rest of the job's value, and his records that end after it count
  // nowhere. Every period's figure then stays as it was once the period is over, and the periods add up.
  const db::Recordset delivered = connection.query(
      QStringLiteral("SELECT count(*), sum(m.Amount * (m.MarkQ - (SELECT total(s.MarkQ) FROM Mark_son s "
                     "WHERE s.SNum = m.SNum AND s.Worker = m.DvrUser AND s.EDate > '' AND s.EDate <= m.DvrDate))) "
                     "FROM Mark m WHERE m.DvrUser = ? AND m.DvrDate >= ? AND m.DvrDate < ?"),
      {id, from, to});
  credit.deliveries = delivered.value(0, 0).toInt();
  credit.delivered = delivered.value(0, 1).toDouble();
  credit.valued = !delivered.value(0, 1).isNull();
  // A record that ended after the delivery is worth 0 here, yet still counts in the number of
  // records and the seconds. Records whose job has no row in Mark drop out through the join.
  const db::Recordset work = connection.query(
      QStringLiteral("SELECT count(*), sum(CASE WHEN m.DvrUser = s.Worker AND m.DvrDate > '' AND m.DvrDate < s.EDate "
                     "THEN 0 ELSE s.MarkQ * m.Amount END), total(s.HTime) FROM Mark_son s JOIN Mark m ON m.SNum = s.SNum "
                     "WHERE s.Worker = ? AND s.EDate >= ? AND s.EDate < ?"),
      {id, from, to});
  credit.records = work.value(0, 0).toInt();
  credit.work = work.value(0, 1).toDouble();
  credit.valued = credit.valued || !work.value(0, 1).isNull();
  credit.seconds = work.value(0, 2).toDouble();
  return credit;
}

WorkerOutput workerOutput(db::Connection& connection, const QString& peID, const QDateTime& now) {
  WorkerOutput out;
  out.target = whole(text::readNumber(connection.scalar(QStringLiteral("SELECT Amount FROM CUser WHERE ID = ?"), {peID})));
  const QDate first(now.date().year(), now.date().month(), 1);
  // The first of the next month less one day is the last day of this one, whatever its length.
  out.month = whole(workerCredit(connection, peID, first, first.addMonths(1).addDays(-1)).amount());
  out.today = whole(workerCredit(connection, peID, now.date(), now.date()).amount());
  return out;
}

// The difference is month less target, hence negative until the target is reached.
QString workerOutputText(const WorkerOutput& o) {
  const auto f = [](qint64 v) { return grid::formatNumber(double(v), QStringLiteral("#,##0")); };
  return f(o.month) + QStringLiteral(" / ") + f(o.target) + QStringLiteral("  ") + f(o.month - o.target) +
         QStringLiteral(" D:") + f(o.today);
}

namespace {

// The job's quantity as stored now: from the queue, or else from the job table; none for a job in neither.
std::optional<double> jobQuantity(db::SaveTransaction& save, qint32 sNum) {
  const QVariant ordered = save.scalar(
      QStringLiteral("SELECT coalesce((SELECT MarkQ FROM Tmp_Mark WHERE SNum = ?), (SELECT MarkQ FROM Mark WHERE SNum = ?))"),
      {sNum, sNum});
  // An unknown quantity must not turn into 0, or processDone would hold for a job without any
  // pieces reported.
  if (ordered.isNull()) return std::nullopt;
  return text::readNumber(ordered);
}

// The pieces the job's records of the process report, as stored now.
double piecesReported(db::SaveTransaction& save, qint32 sNum, int process) {
  return text::readNumber(save.scalar(
      QStringLiteral("SELECT total(MarkQ) FROM Mark_son WHERE SNum = ? AND WorkType = ?"), {sNum, process}));
}

// Whether the job's records of the process report its whole quantity, as stored now.
bool processDone(db::SaveTransaction& save, qint32 sNum, int process) {
  const std::optional<double> ordered = jobQuantity(save, sNum);
  return ordered && whole(piecesReported(save, sNum, process)) >= whole(*ordered);
}

// The pieces of the job still open at the process, as stored now; none for a job in neither table.
std::optional<double> openPieces(db::SaveTransaction& save, qint32 sNum, int process) {
  const std::optional<double> ordered = jobQuantity(save, sNum);
  if (!ordered) return std::nullopt;
  // Never below zero: with 12 reported of 10, a finish credits 0 rather than taking pieces away.
  return qMax(0.0, *ordered - piecesReported(save, sNum, process));
}

}  // namespace

// Looks through all of the worker's records before writing, so a running one prevents a resume
// even if a paused one was found earlier. Of several paused records the last is resumed.
StartOutcome startWork(db::Connection& connection, qint32 sNum, int process, const QString& worker,
                       const QDateTime& now) {
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    const db::Recordset own = save.query(
        QStringLiteral("SELECT rowid, EDate IS NULL OR EDate = '', Pause FROM Mark_son "
                       "WHERE SNum = ? AND WorkType = ? AND Worker = ? ORDER BY rowid"),
        {sNum, process, worker});
    qint64 paused = 0;
    for (const auto& r : own.rows()) {
      if (r[1].toInt() != 0) return StartOutcome::AlreadyRunning;
      if (r[2].toInt() != 0) paused = r[0].toLongLong();
    }
    if (paused != 0) {
      // HTime and MarkQ are kept, since stopWork adds to them. The new SDate keeps the pause out
      // of the time: 60 seconds, a pause, then 30 more give 90.
      save.execute(QStringLiteral("UPDATE Mark_son SET SDate = ?, EDate = NULL, Pause = 0 WHERE rowid = ?"),
                   {storedMoment(now), paused});
      return StartOutcome::Resumed;
    }
    // HTime and MarkQ must start at 0: stopWork adds to them in SQL, where null plus a number
    // stays null.
    db::insertRow(save, QStringLiteral("Mark_son"),
                  {{QStringLiteral("SNum"), sNum},
                   {QStringLiteral("WorkType"), process},
                   {QStringLiteral("Worker"), worker},
                   {QStringLiteral("SDate"), storedMoment(now)},
                   {QStringLiteral("EDate"), QVariant()},
                   {QStringLiteral("Pause"), 0},
                   {QStringLiteral("MarkQ"), 0},
                   {QStringLiteral("HTime"), 0}});
    return StartOutcome::Started;
  });
}

// Works in two stages: first it closes or pauses the worker's own record, then, after a finish
// that completes the process, it closes everybody else's.
QStringList stopWork(db::Connection& connection, qint32 sNum, int process, const QString& worker, const QDateTime& now,
                     double quantity, bool finish, bool clearPaused) {
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    const db::Recordset own = save.query(
        QStringLiteral("SELECT rowid, SDate, EDate IS NULL OR EDate = '', Pause FROM Mark_son "
                       "WHERE SNum = ? AND WorkType = ? AND Worker = ? ORDER BY rowid"),
        {sNum, process, worker});
    int running = -1, paused = -1;
    for (int i = 0; i < own.rowCount(); ++i) {
      if (own.value(i, 2).toInt() != 0) running = i;
      else if (own.value(i, 3).toInt() != 0) paused = i;
    }
    // A running record goes before a paused one, as only it has time still to be added.
    const int target = running >= 0 ? running : paused;
    if (target < 0) {
      // Nothing has been written yet. ProcessFinished derives from NoStartedRecord, so a handler
      // for both must catch it first.
      if (processDone(save, sNum, process)) throw ProcessFinished();
      throw NoStartedRecord();
    }
    const QDateTime started = readMoment(own.value(target, 1).toString());
    if (!started.isValid()) throw NoStartedRecord();
    const qint64 id = own.value(target, 0).toLongLong();
    // The terminal's figure of what is open was read when its list was filled; another terminal may have reported
    // pieces of the job since. A finish reports what is open now; a pause must stay below it.
    double credited = quantity;
    // With 10 ordered and 7 reported, 3 are open: a finish of 5 credits 3, a pause of 2 passes, a
    // pause of 3 is refused. For a job in neither table the quantity is taken as given.
    if (const std::optional<double> open = openPieces(save, sNum, process)) {
      if (finish) credited = qMin(quantity, *open);
      else if (quantity >= *open) throw PauseNotBelowOpen();
    }
    if (target == running) {
      // A clock behind the stored start gives 0, so HTime never shrinks.
      const qint64 span = qMax<qint64>(0, started.secsTo(now));
      save.execute(QStringLiteral("UPDATE Mark_son SET EDate = ?, HTime = HTime + ?, MarkQ = MarkQ + ?, Pause = ? "
                                  "WHERE rowid = ?"),
                   {storedMoment(now), span, credited, finish ? 0 : 1, id});
    } else {
      // EDate and HTime stay as the pause left them.
      save.execute(QStringLiteral("UPDATE Mark_son SET MarkQ = MarkQ + ?, Pause = ? WHERE rowid = ?"),
                   {credited, finish ? 0 : 1, id});
    }
    QStringList stopped;
    if (!finish) return stopped;
    // Must follow the update above, so that the pieces just credited count towards completion.
    if (!clearPaused && !processDone(save, sNum, process)) return stopped;
    const db::Recordset others = save.query(
        QStringLiteral("SELECT rowid, Worker, SDate FROM Mark_son WHERE SNum = ? AND WorkType = ? AND rowid <> ? "
                       "AND (EDate IS NULL OR EDate = '') ORDER BY rowid"),
        {sNum, process, id});
    for (const auto& other : others.rows()) {
      const QDateTime otherStart = readMoment(other[2].toString());
      // A record with an unreadable start is still closed, with no time added.
      const qint64 span = otherStart.isValid() ? qMax<qint64>(0, otherStart.secsTo(now)) : 0;
      save.execute(QStringLiteral("UPDATE Mark_son SET EDate = ?, HTime = HTime + ?, Pause = 0 WHERE rowid = ?"),
                   {storedMoment(now), span, other[0]});
      stopped << other[1].toString();
    }
    // Clears the paused records, which the loop above did not select, so that startWork finds none
    // to resume. Their time and pieces stay.
    save.execute(QStringLiteral("UPDATE Mark_son SET Pause = 0 WHERE SNum = ? AND WorkType = ? AND Pause <> 0"),
                 {sNum, process});
    return stopped;
  });
}

}  // namespace polt
