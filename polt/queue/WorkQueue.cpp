/*
 * Reads and rewrites the queue table Tmp_Mark, the points row of Umwork, and the delivery and
 * announcement tables. Writers run inside db::inTransaction and read the queue again there through
 * storedOrder, work out a new order in memory and hand it to writePositions, which updates only
 * rows that differ. The stage of a job is not held in Tmp_Mark: jobStatus builds a status text
 * from the process records, and StageOfStatus reads the stage back from its first character, so
 * sorting, running totals and automatic points all depend on how that text begins.
 */
#include "polt/queue/WorkQueue.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/db/NamedRow.h"
#include "platform/db/SaveTransaction.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"
#include "polt/core/Helpers.h"

namespace polt::queue {

namespace {

// Prefix of the delivery line in a status text. jobStatus writes it, while deliveryNumberOfStatus
// and statusWithDeliveryNumber search for it, so all three must share this one spelling.
const QString kDeliveryLine = QStringLiteral("出貨單:");
// Value of column A that selects the Umwork row in the updates of setPoint and storePoints.
const QString kPointRow = QStringLiteral("勿刪");

// Reads by index, so a row must come from a SELECT whose first ten columns are kQueueColumns in
// that order. Further columns may follow, as WorkMone does at index 10 in copyAndSort.
QueuedJob jobOfRow(const std::vector<QVariant>& r) {
  QueuedJob j;
  j.sNum = r[0].toInt();
  j.sOp = r[1];
  j.orderNum = r[2].toString();
  j.prtNum = r[3].toString();
  j.markQ = r[4].toDouble();
  j.orderDate = r[5];
  j.cusName = r[6].toString();
  j.planStart = r[7];
  j.amount = r[8].toDouble();
  j.sWork = r[9].toString();
  return j;
}

// The order here is a contract with the indexes in jobOfRow. The separator must stay a comma and
// exactly one blank, because the name list below is split on it, and this constant must stay above
// that list, since constants of one source file are initialised from top to bottom.
const QString kQueueColumns =
    QStringLiteral("SNum, SOp, OrderNum, PrtNum, MarkQ, OrderDate, CusName, PlanStart, Amount, SWork");
// The same columns one by one, for rows written by column name.
const QStringList kQueueColumnNames = kQueueColumns.split(QStringLiteral(", "));

// Accepts the blank-separated form this code writes and, failing that, the ISO form with a "T".
// Text in neither form gives an invalid moment, whose toString is empty, so a status then simply
// lacks its time.
QDateTime storedMoment(const QVariant& v) {
  const QString s = v.toString().trimmed();
  QDateTime t = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!t.isValid()) t = QDateTime::fromString(s, Qt::ISODate);
  return t;
}

bool isEmptyValue(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// A value of a number column of the queue. Earlier builds queued a job without a due date or planned start with an
// empty text in those columns: that reads as no value, as the job's own empty column does.
QVariant storedNumber(const QVariant& v) { return v.typeId() == QMetaType::QString && isEmptyValue(v) ? QVariant() : v; }

// The jobs of the stored queue in queue order, with their positions.
std::vector<std::pair<qint32, QVariant>> storedOrder(db::SaveTransaction& save) {
  // SNum as second sort term makes the order repeatable when positions are equal or missing, which
  // moveJob and renumber rely on to put such a queue right.
  std::vector<std::pair<qint32, QVariant>> order;
  // Naming the recordset in the loop's init part keeps it alive until the loop ends. Before C++23,
  // a temporary inside the range expression would be gone before the first row is read.
  for (const db::Recordset rs_ = save.query(QStringLiteral("SELECT SNum, SOp FROM Tmp_Mark ORDER BY SOp, SNum")); const auto& r : rs_.rows())
    order.emplace_back(r[0].toInt(), r[1]);
  return order;
}

// Gives the jobs of `keys` (in that order) the positions `positions`, writing only what changes.
void writePositions(db::SaveTransaction& save, const std::vector<std::pair<qint32, QVariant>>& before,
                    const std::vector<qint32>& keys, const std::vector<qint64>& positions) {
  // `keys` and `positions` run in parallel and must have the same length. A key that is not in
  // `before` gets a Null old position from the map and is therefore written.
  std::map<qint32, QVariant> old;
  for (const auto& [key, position] : before) old[key] = position;
  for (size_t i = 0; i < keys.size(); ++i) {
    const QVariant& was = old[keys[i]];
    // The Null test is needed because a Null converts to 0 and would pass for an unchanged
    // position 0.
    if (!was.isNull() && was.toLongLong() == positions[i]) continue;
    save.execute(QStringLiteral("UPDATE Tmp_Mark SET SOp = ? WHERE SNum = ?"), {positions[i], keys[i]});
  }
}

// Numbers the stored queue 1 to n in queue order.
void renumber(db::SaveTransaction& save) {
  // Closes gaps after removals: positions 1, 2, 4 become 1, 2, 3, and only the last row is
  // written.
  const auto order = storedOrder(save);
  std::vector<qint32> keys;
  std::vector<qint64> positions;
  for (const auto& entry : order) {
    keys.push_back(entry.first);
    // The size after the push is the 1-based place of the job just added.
    positions.push_back(qint64(keys.size()));
  }
  writePositions(save, order, keys, positions);
}

// Writes each job's stage into WorkMone so that the database can order by it, which the queue
// table alone does not allow. Tmp_Mark2 is shared scratch space, so filling it and reading it back
// must stay within the caller's one transaction.
std::vector<SortedJob> copyAndSort(db::SaveTransaction& save, const std::vector<SortKey>& keys) {
  // Without this, rows left from an earlier sort would turn up in the result.
  save.execute(QStringLiteral("DELETE FROM Tmp_Mark2"));
  const db::ColumnKinds queueKinds(save.connection(), QStringLiteral("Tmp_Mark"));
  for (const db::Recordset rs_ = save.query(QStringLiteral("SELECT ") + kQueueColumns + QStringLiteral(" FROM Tmp_Mark ORDER BY SOp, SNum")); const auto& r : rs_.rows()) {
    // Goes through the transaction's own connection, one query for each job, so the stage belongs
    // to the same state as the queue rows being copied.
    const int stage = StageOfStatus(jobStatus(save.connection(), r[0].toInt()));
    db::NamedValues values;
    values.reserve(r.size() + 1);
    for (size_t i = 0; i < r.size(); ++i) {
      const QString& column = kQueueColumnNames[qsizetype(i)];
      values.emplace_back(column, queueKinds.isNumber(column) ? storedNumber(r[i]) : r[i]);
    }
    values.emplace_back(QStringLiteral("WorkMone"), stage);
    db::insertRow(save, QStringLiteral("Tmp_Mark2"), values);
  }
  QStringList terms;
  std::set<SortKey> used;
  for (const SortKey key : keys) {
    // A key chosen twice counts only at its first place: Stage, None, Stage, Customer gives
    // "WorkMone DESC, CusName, SNum".
    if (key == SortKey::None || !used.insert(key).second) continue;
    terms << SortKeyTerm(sortKeyCaption(key));
  }
  // Settles ties by job key and also keeps the ORDER BY list from being empty when no key is
  // chosen.
  terms << QStringLiteral("SNum");
  std::vector<SortedJob> sorted;
  for (const db::Recordset rs_ = save.query(QStringLiteral("SELECT ") + kQueueColumns + QStringLiteral(", WorkMone FROM Tmp_Mark2 ORDER BY ") +
                                  terms.join(QStringLiteral(", "))); const auto& r : rs_.rows())
    sorted.push_back({jobOfRow(r), r[10].toInt()});
  return sorted;
}

}  // namespace

std::vector<QueuedJob> readQueue(db::Connection& connection) {
  std::vector<QueuedJob> jobs;
  for (const db::Recordset rs_ = connection.query(QStringLiteral("SELECT ") + kQueueColumns + QStringLiteral(" FROM Tmp_Mark ORDER BY SOp, SNum")); const auto& r : rs_.rows())
    jobs.push_back(jobOfRow(r));
  return jobs;
}

// One record decides the text, and the cases are tested in a fixed order: delivered, running,
// paused, finished. The leading digit is what StageOfStatus reads later, so a change to the start
// of any of these texts also changes sorting, running totals and automatic points.
QString jobStatus(db::Connection& connection, qint32 sNum) {
  // The highest WorkType counts as the newest process. The comparison in the second sort term
  // yields 0 or 1, so a record that ended unpaused with quantity 0 sorts behind the others of its
  // process and is used only when there is nothing else; rowid then picks the first stored.
  const db::Recordset rs = connection.query(
      QStringLiteral("SELECT m.DvrNo, s.WorkType, s.SDate, s.EDate, s.Worker, s.Pause, m.DvrDate, m.DvrUser "
                     "FROM Mark m JOIN Mark_son s ON s.SNum = m.SNum WHERE m.SNum = ? "
                     // A record that ended with nothing done (stopped when another worker finished the job) names
                     // nobody while a record of that process reports any: the status names who did the work.
                     "ORDER BY s.WorkType DESC, "
                     "coalesce(s.EDate, '') <> '' AND coalesce(s.Pause, 0) = 0 AND coalesce(s.MarkQ, 0) = 0, s.rowid "
                     "LIMIT 1"),
      {sNum});
  if (rs.isEmpty()) return {};
  const auto& r = rs.rows().front();
  const int code = r[1].toInt();
  const QString tag = WorkTypeTag(code);
  // Process number plus the first two characters of its tag, such as "4折床". With no tag there is
  // no digit either, and the job reads as stage 0.
  const QString prefix = tag.isEmpty() ? QString() : QString::number(code) + tag.left(2);
  const QString worker = r[4].toString();
  const QDateTime start = storedMoment(r[2]);
  QString status;
  // Delivery outranks whatever the process record says, and the fixed "8" makes the job stage 8.
  if (!isEmptyValue(r[6])) {
    status = QStringLiteral("8出貨") + storedMoment(r[6]).toString(QStringLiteral("MM/dd")) + QStringLiteral("：") +
             r[7].toString();
  } else if (isEmptyValue(r[3])) {
    // A record with neither start nor end leaves the status empty, which is stage 0.
    if (!isEmptyValue(r[2]))
      status = prefix + QStringLiteral("加工中：") + worker + kCr + start.toString(QStringLiteral("MM/dd HH:mm"));
  } else if (r[5].toInt() != 0) {
    // Pause is looked at only once the record has an end; while the end is empty, the job shows as
    // running.
    status = prefix + QStringLiteral("暫停_") + worker + start.toString(QStringLiteral("MM/dd"));
  } else {
    status = prefix + QStringLiteral("完成_") + worker + QLatin1Char(' ') + start.toString(QStringLiteral("MM/dd HH:mm"));
  }
  // The number becomes a line of its own after the status. If the status was empty, the text
  // starts with the carriage return, and its stage is still 0.
  if (!r[0].isNull()) status += kCr + kDeliveryLine + r[0].toString();
  return status;
}

int StageOfStatus(const QString& status) {
  if (status.isEmpty()) return 0;
  // digitValue gives -1 for a character that is no digit: "3沖孔暫停_0501/15" is 3, while a text
  // starting with a carriage return is 0.
  const int d = status.at(0).digitValue();
  return d < 0 ? 0 : d;
}

QString rocMonthDay(const QVariant& rocNumber) {
  if (rocNumber.isNull() || rocNumber.toLongLong() == 0) return QStringLiteral("/");
  // Only the last four digits matter, so years of two or three digits work alike: 990105 gives
  // "01/05" and 1130115 gives "01/15". Padding to four keeps both cuts two characters wide for a
  // shorter number.
  const QString digits = QString::number(rocNumber.toLongLong()).rightJustified(4, QLatin1Char('0'));
  return digits.right(4).left(2) + QLatin1Char('/') + digits.right(2);
}

QString moneyText(double value) { return grid::formatNumber(value, QStringLiteral("#,##0")); }

// Without a stored row, all points are 0, meaning none.
Points readPoints(db::Connection& connection) {
  Points points{};
  const db::Recordset rs = connection.query(QStringLiteral("SELECT A1, A2, A3, A4, A5, A6, A7, A8 FROM Umwork LIMIT 1"));
  if (rs.isEmpty()) return points;
  // Columns run opposite to processes: A1 goes to index 8 and A8 to index 1. Index 0 belongs to no
  // process and stays 0.
  for (int k = 1; k <= 8; ++k) points[size_t(9 - k)] = rs.value(0, k - 1).toLongLong();
  return points;
}

// A process outside 1 to 8 throws before anything is written.
void setPoint(db::Connection& connection, int process, qint64 position) {
  if (process < 1 || process > 8) throw std::invalid_argument("process out of range");
  // Indexed by process, with a filler at 0, so process 3 is column A6. Column names cannot be
  // bound as parameters, so the statement takes them from this fixed table. The mapping must agree
  // with readPoints and storePoints.
  static const char* columns[] = {"", "A8", "A7", "A6", "A5", "A4", "A3", "A2", "A1"};
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    save.execute(QStringLiteral("UPDATE Umwork SET %1 = ? WHERE A = ?").arg(QLatin1String(columns[process])),
                 {position, kPointRow});
  });
}

// storeAutomaticPoints calls this from inside its own transaction, so db::inTransaction must
// remain usable when one is already open on the connection.
void storePoints(db::Connection& connection, const Points& p) {
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    save.execute(QStringLiteral("UPDATE Umwork SET A1 = ?, A2 = ?, A3 = ?, A4 = ?, A5 = ?, A6 = ?, A7 = ?, A8 = ? WHERE A = ?"),
                 {p[8], p[7], p[6], p[5], p[4], p[3], p[2], p[1], kPointRow});
  });
}

// Expects the jobs in queue order, since the running total looks only at the line before. Values
// 100 and 200 under "4" followed by 50 under "2" give totals of 100, 300 and 50. Two neighbouring
// empty statuses count as the same run.
std::vector<QueueLine> queueLines(db::Connection& connection, const std::vector<QueuedJob>& jobs, const Points& points) {
  std::vector<QueueLine> lines;
  for (const QueuedJob& job : jobs) {
    QueueLine line;
    line.job = job;
    line.status = jobStatus(connection, job.sNum);
    line.value = job.amount * job.markQ;
    line.runningTotal = line.value;
    if (!lines.empty() && lines.back().status.left(1) == line.status.left(1))
      line.runningTotal += lines.back().runningTotal;
    // Counting down lets a lower process overwrite a higher one: if points 5 and 3 both hold
    // position 12, the job at 12 is marked 3. A point of 0 means none and never marks a job.
    if (!job.sOp.isNull())
      for (int p = 8; p >= 1; --p)
        if (points[size_t(p)] != 0 && points[size_t(p)] == job.sOp.toLongLong()) line.mark = p;
    lines.push_back(line);
  }
  return lines;
}

// With a quota of 1000 and stage 4 rows totalling 400, 900 and 1300, the third row sets point 5 to
// its position. Had the run ended at 900, its second row would have set it. The totals must come
// from queueLines over the same order of rows.
Points automaticPoints(const std::vector<QueueLine>& lines, double dayQuota) {
  Points points{};
  std::set<int> served;
  for (size_t k = 0; k < lines.size(); ++k) {
    const int s = StageOfStatus(lines[k].status);
    // Once a stage has its point, the rest of its run and any later run of that stage are passed
    // over.
    if (served.count(s) != 0) continue;
    // The -1 after the last row equals no stage, so the end of the queue also ends a run.
    const int t = k + 1 < lines.size() ? StageOfStatus(lines[k + 1].status) : -1;
    // Moves on while the quota is not exceeded and the next row has the same stage. Stage 8 gets
    // no point, because index 9 would lie past the end of the array.
    if ((lines[k].runningTotal <= dayQuota && t == s) || s == 8) continue;
    points[size_t(s + 1)] = lines[k].job.sOp.toLongLong();
    served.insert(s);
  }
  return points;
}

Points storeAutomaticPoints(db::Connection& connection, double quota) {
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    // Reading, computing and storing share one transaction, so the points fit the queue they were
    // computed from. The empty Points only leave the marks at 0, which automaticPoints does not
    // read.
    const Points points = automaticPoints(queueLines(save.connection(), readQueue(save.connection()), Points{}), quota);
    storePoints(save.connection(), points);
    return points;
  });
}

int planWeek(const QDate& day) {
  // Qt counts Monday as 1 to Sunday as 7, and the remainder turns Sunday into 0. In a year
  // starting on a Monday this is 1, so 6 January gives (5 + 1) / 7 + 1 = 1 and Sunday 7 January
  // gives (6 + 1) / 7 + 1 = 2.
  const int firstWeekday = QDate(day.year(), 1, 1).dayOfWeek() % 7;  // Sunday 0
  return (day.dayOfYear() - 1 + firstWeekday) / 7 + 1;
}

// Year and week are both taken from `today`, so the last days of December belong to the final week
// of their own year and not to week 1 of the next.
qint64 dayQuota(db::Connection& connection, const QDate& today) {
  const QVariant v = connection.scalar(QStringLiteral("SELECT DayQu FROM U_Week WHERE Yearm = ? AND Weekm = ? LIMIT 1"),
                                       {text::rocYear(today), planWeek(today)});
  return v.isNull() ? 0 : qint64(text::roundHalfAway(v.toDouble()));
}

// Reorders the keys while the list of positions stays put, then pairs the two again. With jobs A,
// B, C at 3, 7, 9, moving C to the top gives C 3, A 7, B 9.
MoveOutcome moveJob(db::Connection& connection, qint32 sNum, Move move) {
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    const auto before = storedOrder(save);
    std::vector<qint32> keys;
    for (const auto& entry : before) keys.push_back(entry.first);
    const auto at = std::find(keys.begin(), keys.end(), sNum);
    if (at == keys.end()) return MoveOutcome::NotQueued;
    const size_t i = size_t(at - keys.begin());
    // These two tests must come before the switch, whose swaps reach for the neighbour at i - 1 or
    // i + 1.
    if ((move == Move::Top || move == Move::Up) && i == 0) return MoveOutcome::AtTop;
    if ((move == Move::Down || move == Move::End) && i + 1 == keys.size()) return MoveOutcome::AtEnd;
    switch (move) {
      // Rotating instead of swapping moves the one job to the front and shifts those before it
      // down by one, keeping their order among themselves.
      case Move::Top: std::rotate(keys.begin(), keys.begin() + long(i), keys.begin() + long(i) + 1); break;
      case Move::Up: std::swap(keys[i - 1], keys[i]); break;
      case Move::Down: std::swap(keys[i], keys[i + 1]); break;
      case Move::End: std::rotate(keys.begin() + long(i), keys.begin() + long(i) + 1, keys.end()); break;
    }
    // The places keep their positions; only a queue without distinct positions is numbered afresh.
    std::vector<qint64> positions;
    // A Null position counts as not distinct, as a repeated one does: 5, 5, 8 is then written as
    // 1, 2, 3 in the new order.
    std::set<qint64> seen;
    bool distinct = true;
    for (const auto& entry : before) {
      distinct = distinct && !entry.second.isNull() && seen.insert(entry.second.toLongLong()).second;
      positions.push_back(entry.second.toLongLong());
    }
    if (!distinct)
      for (size_t k = 0; k < positions.size(); ++k) positions[k] = qint64(k + 1);
    writePositions(save, before, keys, positions);
    return MoveOutcome::Moved;
  });
}

// A job listed twice is returned once, because the second DELETE finds no row. Renumbering waits
// until all deletions are done, so each remaining row is written at most once.
std::vector<qint32> removeJobs(db::Connection& connection, const std::vector<qint32>& jobs) {
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    std::vector<qint32> removed;
    for (const qint32 job : jobs)
      if (save.execute(QStringLiteral("DELETE FROM Tmp_Mark WHERE SNum = ?"), {job}) > 0) removed.push_back(job);
    renumber(save);
    return removed;
  });
}

std::vector<qint32> confirmShipment(db::Connection& connection, const std::vector<qint32>& jobs, const QDateTime& at) {
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    std::vector<qint32> confirmed;
    const QString moment = at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    for (const qint32 job : jobs) {
      // Checked inside the transaction and before the stamp, so a job that has already left the
      // queue keeps its earlier DvrMDate. It also skips a repeated entry in `jobs`, whose row the
      // first pass deleted.
      if (save.scalar(QStringLiteral("SELECT COUNT(*) FROM Tmp_Mark WHERE SNum = ?"), {job}).toInt() == 0) continue;
      save.execute(QStringLiteral("UPDATE Mark SET DvrMDate = ? WHERE SNum = ?"), {moment, job});
      save.execute(QStringLiteral("DELETE FROM Tmp_Mark WHERE SNum = ?"), {job});
      confirmed.push_back(job);
    }
    renumber(save);
    return confirmed;
  });
}

// The captions also serve as lookup keys. A new sort key needs a case here, an entry in the list
// of sortKeyOfCaption and a term in SortKeyTerm.
QString sortKeyCaption(SortKey key) {
  switch (key) {
    case SortKey::Stage: return QStringLiteral("加工狀況");
    case SortKey::DueDate: return QStringLiteral("交貨日期");
    case SortKey::Customer: return QStringLiteral("客戶");
    case SortKey::None: break;
  }
  return QStringLiteral("(無)");
}

std::optional<SortKey> sortKeyOfCaption(const QString& caption) {
  for (const SortKey key : {SortKey::None, SortKey::Stage, SortKey::DueDate, SortKey::Customer})
    if (sortKeyCaption(key) == caption) return key;
  return std::nullopt;
}

// Returns only fixed SQL fragments, whatever the caption. An unknown caption and "(無)" both give
// an empty text, which must not be joined into an ORDER BY list; copyAndSort leaves None out
// beforehand.
QString SortKeyTerm(const QString& caption) {
  const std::optional<SortKey> key = sortKeyOfCaption(caption);
  if (!key) return {};
  switch (*key) {
    case SortKey::Stage: return QStringLiteral("WorkMone DESC");
    case SortKey::DueDate: return QStringLiteral("OrderDate");
    case SortKey::Customer: return QStringLiteral("CusName");
    case SortKey::None: break;
  }
  return {};
}

// Rewrites only Tmp_Mark2; the positions in Tmp_Mark stay as they are until saveSortedQueue runs.
std::vector<SortedJob> sortedCopy(db::Connection& connection, const std::vector<SortKey>& keys) {
  return db::inTransaction(connection, [&](db::SaveTransaction& save) { return copyAndSort(save, keys); });
}

int saveSortedQueue(db::Connection& connection, const std::vector<SortKey>& keys) {
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    // Sorts again instead of relying on an earlier sortedCopy, so jobs queued or changed since
    // then are included.
    const std::vector<SortedJob> sorted = copyAndSort(save, keys);
    const auto before = storedOrder(save);
    std::vector<qint32> order;
    std::vector<qint64> positions;
    for (const SortedJob& s : sorted) {
      order.push_back(s.job.sNum);
      positions.push_back(qint64(order.size()));
    }
    writePositions(save, before, order, positions);
    return int(sorted.size());
  });
}

std::optional<DueAndQuantity> readDueAndQuantity(db::Connection& connection, qint32 sNum) {
  const db::Recordset rs = connection.query(QStringLiteral("SELECT OrderDate, MarkQ FROM Tmp_Mark WHERE SNum = ?"), {sNum});
  if (rs.isEmpty()) return std::nullopt;
  // A due date stored as Null comes back as 0, so 0 here means no date.
  return DueAndQuantity{rs.value(0, 0).toInt(), rs.value(0, 1).toDouble()};
}

// The queue row holds its own copy of both values, so Tmp_Mark and Mark must change together. An
// absent value leaves its column alone in both tables. If the job is not queued, the first update
// matches nothing and Mark is still changed.
void changeDueAndQuantity(db::Connection& connection, qint32 sNum, std::optional<qint32> orderDate,
                          std::optional<double> markQ) {
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    for (const char* table : {"Tmp_Mark", "Mark"}) {
      if (orderDate)
        save.execute(QStringLiteral("UPDATE %1 SET OrderDate = ? WHERE SNum = ?").arg(QLatin1String(table)), {*orderDate, sNum});
      if (markQ)
        save.execute(QStringLiteral("UPDATE %1 SET MarkQ = ? WHERE SNum = ?").arg(QLatin1String(table)), {*markQ, sNum});
    }
  });
}

void appendToQueue(db::Connection& connection, const std::vector<QueuedJob>& jobs) {
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    // An empty queue gives 0, so the first job gets position 1; with 7 as the highest, two jobs
    // get 8 and 9. The sOp carried by the passed jobs is ignored.
    qint64 position = save.scalar(QStringLiteral("SELECT COALESCE(MAX(SOp), 0) FROM Tmp_Mark")).toLongLong();
    for (const QueuedJob& j : jobs)
      db::insertRow(save, QStringLiteral("Tmp_Mark"),
                    {{QStringLiteral("SNum"), j.sNum},
                     {QStringLiteral("SOp"), ++position},
                     {QStringLiteral("OrderNum"), j.orderNum},
                     {QStringLiteral("PrtNum"), j.prtNum},
                     {QStringLiteral("MarkQ"), j.markQ},
                     {QStringLiteral("OrderDate"), j.orderDate},
                     {QStringLiteral("CusName"), j.cusName},
                     {QStringLiteral("PlanStart"), j.planStart},
                     {QStringLiteral("Amount"), j.amount},
                     {QStringLiteral("SWork"), j.sWork}});
  });
}

// Replaces any number a job already has. DvrDate is not touched, so a job without one appears in
// openDeliveries from then on.
void numberDeliveries(db::Connection& connection, const std::vector<qint32>& jobs, const QString& dvrNo) {
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    for (const qint32 job : jobs) save.execute(QStringLiteral("UPDATE Mark SET DvrNo = ? WHERE SNum = ?"), {dvrNo, job});
  });
}

// Takes the text up to the next carriage return or the end, so the number is found whether or not
// its line is the last.
QString deliveryNumberOfStatus(const QString& status) {
  const qsizetype at = status.indexOf(kDeliveryLine);
  if (at < 0) return {};
  const QString rest = status.mid(at + kDeliveryLine.size());
  const qsizetype end = rest.indexOf(kCr);
  return end < 0 ? rest : rest.left(end);
}

QString statusWithDeliveryNumber(const QString& status, const QString& dvrNo) {
  QStringList lines;
  // Splitting an empty status yields one empty line, which is dropped so that the result is the
  // number line alone. In any other status empty lines are kept, including the one before the
  // number when jobStatus had no process text.
  for (const QString& line : status.split(kCr))
    if (!line.startsWith(kDeliveryLine) && !(line.isEmpty() && status.isEmpty())) lines << line;
  lines << kDeliveryLine + dvrNo;
  return lines.join(kCr);
}

// An empty DvrDate counts as undelivered just as Null does, and stampDeliveries uses the same
// test. The rows fill OpenDelivery by position, so the SELECT list must follow the order of its
// fields.
std::vector<OpenDelivery> openDeliveries(db::Connection& connection) {
  std::vector<OpenDelivery> list;
  for (const db::Recordset rs_ = connection
                           .query(QStringLiteral("SELECT SNum, DvrNo, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, OrderDate, "
                                                 "CusName FROM Mark WHERE DvrNo IS NOT NULL AND (DvrDate IS NULL OR DvrDate = '') "
                                                 "ORDER BY DvrNo, SNum")); const auto& r : rs_.rows())
    list.push_back({r[0].toInt(), r[1].toString(), r[2], r[3], r[4], r[5], r[6], r[7], r[8]});
  return list;
}

int stampDeliveries(db::Connection& connection, const std::vector<QString>& notes, const QString& user,
                    const QDateTime& at) {
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    int stamped = 0;
    const QString moment = at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The condition on DvrDate protects earlier stamps and keeps the count honest: only rows
    // changed by this call are added. Once stamped, a job's status starts with "8出貨", followed by
    // this date and user.
    for (const QString& note : notes)
      stamped += save.execute(QStringLiteral("UPDATE Mark SET DvrDate = ?, DvrUser = ? WHERE DvrNo = ? "
                                             "AND (DvrDate IS NULL OR DvrDate = '')"),
                              {moment, user, note});
    return stamped;
  });
}

std::array<std::optional<QString>, kAnnouncementTexts> readAnnouncements(db::Connection& connection) {
  std::array<std::optional<QString>, kAnnouncementTexts> texts;
  // The range 1 to 11 keeps Num - 1 inside the array and must grow together with
  // kAnnouncementTexts.
  for (const db::Recordset rs_ = connection.query(QStringLiteral("SELECT Num, MTxt FROM SAn WHERE Num BETWEEN 1 AND 11 ORDER BY Num")); const auto& r : rs_.rows())
    if (!r[1].isNull()) texts[size_t(r[0].toInt() - 1)] = r[1].toString();
  return texts;
}

void saveAnnouncements(db::Connection& connection, const std::array<QString, kAnnouncementTexts>& texts) {
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    // Index i belongs to row i + 1, the reverse of readAnnouncements. These are plain updates, so
    // a row missing from SAn is not created and its text is not stored.
    for (size_t i = 0; i < texts.size(); ++i)
      save.execute(QStringLiteral("UPDATE SAn SET MTxt = ? WHERE Num = ?"), {texts[i], qint64(i) + 1});
  });
}

// An empty part adds no condition, so two empty parts list every named customer. Each added
// condition must push its parameter in the same step, as the placeholders are matched by order;
// "12" is bound as "%12%".
QStringList customerNames(db::Connection& connection, const QString& numberPart, const QString& namePart) {
  QString sql = QStringLiteral("SELECT CusNa FROM Custom WHERE CusNa IS NOT NULL AND CusNa <> ''");
  db::Params params;
  if (!numberPart.isEmpty()) {
    sql += QStringLiteral(" AND CusNu LIKE ?");
    params.push_back(QString(QLatin1Char('%') + numberPart + QLatin1Char('%')));
  }
  if (!namePart.isEmpty()) {
    sql += QStringLiteral(" AND CusNa LIKE ?");
    params.push_back(QString(QLatin1Char('%') + namePart + QLatin1Char('%')));
  }
  QStringList names;
  for (const db::Recordset rs_ = connection.query(sql + QStringLiteral(" ORDER BY CusNa"), params); const auto& r : rs_.rows()) names << r[0].toString();
  return names;
}

}  // namespace polt::queue
