/*
 * Turns stored jobs and their process records into the texts of the scheduling grid. readJobRows
 * reads abnormality marks and process records into maps first, then the jobs, and fills the
 * progress cells in a last pass, once the history of each product is known. Its statements share
 * the WHERE text and parameters of one built query, so they speak of the same set of jobs. The
 * small append functions write into a string the caller owns, and the delivery cell functions
 * depend on each other's layout: what deliveryCellText writes, withAmount and amountOfDeliveryCell
 * take apart.
 */
#include "polt/scheduling/JobGrid.h"

#include <cmath>
#include <unordered_map>

#include "platform/grid/NumberFormat.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"
#include "polt/core/CsvImports.h"
#include "polt/scheduling/Cells.h"

namespace polt {

namespace {


// Whole pieces or seconds as the grid takes them: to the nearest whole number, halves to the even neighbour.
qint64 nearestWhole(double value) { return static_cast<qint64>(std::nearbyint(value)); }

// Appends a whole number's digits (a fill writes several for every job; QString::number allocates each time).
void appendNumber(QString& out, qint64 value) {
  // Negative values leave here, because the digit loop below would give negative remainders for
  // them.
  if (value < 0) {
    out += QString::number(value);
    return;
  }
  // Twenty places are enough for a qint64, which has at most 19 digits. The loop yields the digits
  // from the last to the first, so they are copied out backwards; do-while makes 0 come out as one
  // digit.
  char16_t digits[20];
  int n = 0;
  do {
    digits[n++] = char16_t(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n > 0) out += QChar(digits[--n]);
}

// Declared ahead because the two estimate functions below call it before its definition further
// down.
void appendWorkSeconds(QString& out, qint64 s);

// Scales the recorded time to the job's pieces: 1800 seconds for 50 pieces give 3600 seconds for a
// job of 100, shown as 1:0'. With no time or no pieces recorded nothing is appended, which also
// avoids a division by zero.
void appendEstimate(QString& out, qint64 jobQuantity, double seconds, double quantity) {
  if (seconds == 0 || quantity == 0) return;
  appendWorkSeconds(out, nearestWhole(double(jobQuantity) * seconds / quantity));
}

void appendHistorySuffix(QString& out, qint64 jobQuantity, const History& history) {
  // A history job whose pieces sum to 0 gives no estimate, and then no suffix at all.
  if (!history.found || history.quantity == 0) return;
  // Unlike the job's own estimate, a history with pieces but no time is shown, as "-0".
  out += QLatin1Char('-');
  appendWorkSeconds(out, nearestWhole(double(jobQuantity) * history.seconds / history.quantity));
}

// A ROC date number in three lines: year digits, month, day; empty lines for none.
QString dateLines(const QString& digits) {
  // The last four digits are month and day and the rest is the year, so two- and three-digit years
  // both work: 990105 gives 99, 01, 05 and 1130105 gives 113, 01, 05. The qMax keeps the position
  // from going negative for numbers of fewer than four digits.
  if (digits.isEmpty()) return QString(2, kCr);
  const QStringView v(digits);
  const qsizetype n = v.size();
  QString lines;
  lines.reserve(n + 2);
  lines += v.left(qMax<qsizetype>(0, n - 4));
  lines += kCr;
  lines += v.mid(qMax<qsizetype>(0, n - 4), 2);
  lines += kCr;
  lines += v.right(2);
  return lines;
}

// The amount as the delivery cell shows it, "#,###,###,###,##0": whole amounts (nearly all) are grouped here
// directly, as the format would group them, because a fill writes one for every job.
QString moneyText(double amount) {
  // Fractions and very large amounts go to the general formatter; the limit also keeps the
  // conversion to qint64 below in range.
  if (amount != std::floor(amount) || std::fabs(amount) >= 1e15)
    return grid::formatNumber(amount, QStringLiteral("#,###,###,###,##0"));
  QString digits = QString::number(qint64(amount));
  const qsizetype firstDigit = digits.startsWith(QLatin1Char('-')) ? 1 : 0;
  // Commas are set from the right, so the positions still to come do not shift: 1234567 becomes
  // 1234,567 and then 1,234,567. Stopping at firstDigit keeps a comma from following the minus
  // sign, so -123 stays as it is.
  for (qsizetype i = digits.size() - 3; i > firstDigit; i -= 3) digits.insert(i, QLatin1Char(','));
  return digits;
}

QString textOf(db::Statement& s, int column) { return s.isNull(column) ? QString() : s.text(column); }

QString key(const QString& code) { return text::codeKey(code); }

// The last eight flags of a stored flag text, padded with "0" in front.
QString lastEightFlags(const QString& text) { return text.right(8).rightJustified(8, QLatin1Char('0')); }

struct JobRecords {
  std::array<std::vector<ProcessRecord>, 8> byProcess;  // index 1 to 7
};

// For each product, the two highest job numbers that have process records, with their sums.
struct ProductHistory {
  // Two entries are enough, because a job must only avoid its own sums: with jobs 10, 12 and 15 of
  // one product, job 15 takes those of 12, and the other two take those of 15. The number 0 marks
  // an unused entry.
  qint32 first = 0, second = 0;
  History firstSums, secondSums;
  // Jobs may come in any order, but each only once and with its complete sums. A second offer of
  // the highest job would land in the second entry, and forJob would then find no other job there.
  void offer(qint32 sNum, const History& sums) {
    if (sNum > first) {
      second = first;
      secondSums = firstSums;
      first = sNum;
      firstSums = sums;
    } else if (sNum > second) {
      second = sNum;
      secondSums = sums;
    }
  }
  History forJob(qint32 sNum) const {
    if (first != 0 && first != sNum) return firstSums;
    if (second != 0 && second != sNum) return secondSums;
    return {};
  }
};

}  // namespace

namespace {
void appendWorkSeconds(QString& out, qint64 s) {
  if (s == 0) {
    out += QLatin1Char('0');
    return;
  }
  const qint64 h = s / 3600;
  qint64 m = (s / 60) % 60;
  // Exactly 30 leftover seconds are dropped and 31 round up: 90 seconds give 1' and 91 give 2'.
  // Times of up to 30 seconds give 0', different from the plain 0 of no time at all.
  if (s % 60 > 30) ++m;
  if (h != 0) {
    appendNumber(out, h);
    out += QLatin1Char(':');
  }
  appendNumber(out, m);
  out += QLatin1Char('\'');
}

// Appends a moment of a record as "MM/DD HH:MM", nothing for none.
void appendProgressMoment(QString& out, const QString& stored) {
  // The fixed positions below are valid only after this check: 2024-03-05 14:30:00 gives 03/05
  // 14:30.
  if (!isStoredMoment(stored)) return;
  const QStringView v(stored);
  out += v.mid(5, 2);
  out += QLatin1Char('/');
  out += v.mid(8, 2);
  out += QLatin1Char(' ');
  out += v.mid(11, 5);
}
}  // namespace

QString FormatWorkSeconds(qint64 s) {
  QString out;
  appendWorkSeconds(out, s);
  return out;
}

// Moments are stored as "yyyy-MM-dd HH:mm:ss"; the grid takes their parts as they stand (reading each one as a
// date and time would cost more than the whole rest of a fill).
bool isStoredMoment(const QString& stored) {
  // Only the length and three separators are tested, not the digits, and the seconds may be
  // absent. The length of 16 covers the furthest position the callers must have, the end of the
  // minutes.
  return stored.size() >= 16 && stored.at(4) == QLatin1Char('-') && stored.at(7) == QLatin1Char('-') &&
         stored.at(13) == QLatin1Char(':');
}

QString progressMoment(const QString& stored) {
  QString out;
  appendProgressMoment(out, stored);
  return out;
}

// Built in one string: a fill writes up to seven of these for every job.
QString processCellText(const std::vector<ProcessRecord>& records, qint64 jobQuantity, const History& history) {
  if (records.empty()) return {};
  QString cell;
  cell.reserve(48);
  if (records.size() == 1) {
    const ProcessRecord& r = records.front();
    cell += r.worker;
    cell += QLatin1Char('-');
    appendProgressMoment(cell, r.sDate);
    cell += kCr;
    cell += QLatin1String("__-");
    appendProgressMoment(cell, r.eDate);
    cell += kCr;
    appendEstimate(cell, jobQuantity, double(r.hTime), r.markQ);
  } else {
    // With several records the cell shows the earliest start and the latest end. The stored form
    // sorts as text in time order, so strings are compared without parsing. The pointers refer to
    // the caller's records, which stay unchanged here.
    const QString* start = nullptr;
    const QString* end = nullptr;
    double seconds = 0, quantity = 0;
    for (const ProcessRecord& r : records) {
      if (!r.sDate.isEmpty() && (!start || r.sDate < *start)) start = &r.sDate;
      if (!r.eDate.isEmpty() && (!end || r.eDate > *end)) end = &r.eDate;
      seconds += double(r.hTime);
      quantity += r.markQ;
    }
    // The names come from the first two records in stored order, whichever records supplied the
    // two moments. Further records count only through their moments and sums.
    cell += records[0].worker;
    cell += QLatin1Char('-');
    if (start) appendProgressMoment(cell, *start);
    cell += kCr;
    cell += records[1].worker;
    cell += QLatin1Char('-');
    if (end) appendProgressMoment(cell, *end);
    cell += kCr;
    appendEstimate(cell, jobQuantity, seconds, quantity);
  }
  appendHistorySuffix(cell, jobQuantity, history);
  return cell;
}

QString ProcessCellText(db::Connection& connection, qint32 sNum, int process, qint64 jobQuantity,
                        const QString& prtNum) {
  std::vector<ProcessRecord> records;
  const db::Recordset rs = connection.query(
      QStringLiteral("SELECT Worker, SDate, EDate, MarkQ, HTime FROM Mark_son WHERE SNum = ? AND WorkType = ? "
                     "ORDER BY rowid"),
      {sNum, process});
  for (const auto& row : rs.rows())
    records.push_back({row[0].toString(), row[1].toString(), row[2].toString(), row[3].toDouble(),
                       row[4].toLongLong()});
  // A process without records has an empty cell whatever the history says, so the second query is
  // saved.
  if (records.empty()) return {};
  History history;
  const db::Recordset h = connection.query(
      QStringLiteral("SELECT SUM(s.MarkQ), SUM(s.HTime) FROM Mark m JOIN Mark_son s ON s.SNum = m.SNum "
                     "WHERE m.PrtNum = ? AND m.SNum <> ? GROUP BY m.SNum ORDER BY m.SNum DESC LIMIT 1"),
      {prtNum, sNum});
  // The join leaves only jobs with records, and the descending order with LIMIT 1 picks the
  // highest job number among them. SUM over NULLs alone reads as 0, which then gives no suffix.
  if (!h.isEmpty()) history = {true, h.value(0, 0).toDouble(), h.value(0, 1).toDouble()};
  return processCellText(records, jobQuantity, history);
}

// The two line breaks and the "$" are written even when user, date or amount is missing, so the
// amount keeps its place on the third line.
QString deliveryCellText(const QString& dvrNo, const QString& dvrUser, const QString& dvrDate, const QVariant& amount) {
  const QString line1 = dvrNo + (dvrUser.isEmpty() ? QStringLiteral("   ") : QString(QLatin1Char('-') + dvrUser));
  QString line2;
  if (isStoredMoment(dvrDate))
    line2 = QString::number(text::rocYear(dvrDate.left(4).toInt())).rightJustified(2, QLatin1Char('0')) +
            QLatin1Char('/') + dvrDate.mid(5, 2) + QLatin1Char('/') + dvrDate.mid(8, 2) + QLatin1Char(' ') +
            dvrDate.mid(11, 5);
  const QString money = amount.isNull() || !amount.isValid() ? QString() : moneyText(amount.toDouble());
  return line1 + kCr + line2 + kCr + QLatin1Char('$') + money;
}

QString withAmount(const QString& deliveryCell, double amount) {
  // The cell must have the layout of deliveryCellText: cr + 2 keeps the last line break and the
  // "$" after it, and all behind them is replaced.
  const qsizetype cr = deliveryCell.lastIndexOf(kCr);
  return deliveryCell.left(cr + 2) + moneyText(amount);
}

qint32 amountOfDeliveryCell(const QString& deliveryCell) {
  // The last "$" is taken, so one inside the delivery number or the user name does no harm. The
  // number is rounded with halves away from zero and limited to the range of qint32.
  const qsizetype dollar = deliveryCell.lastIndexOf(QLatin1Char('$'));
  if (dollar < 0) return 0;
  return text::clampToInt<qint32>(text::roundHalfAway(text::readNumber(deliveryCell.mid(dollar + 1))));
}

std::vector<JobRow> readJobRows(db::Connection& connection, const JobQuery& query) {
  const BuiltJobQuery built = buildJobQuery(query);

  // Abnormality marks: set through the grid by job number, else from the first report of the job's numbers.
  std::unordered_map<qint32, QString> setMarks;
  // The rows come in stored order and try_emplace leaves an existing entry alone, so the first row
  // of a job wins. The reports below work the same way.
  for (const db::Recordset rs_ = connection.query(QStringLiteral("SELECT SNum, AbNor FROM AbNormal ORDER BY rowid")); const auto& row : rs_.rows())
    setMarks.try_emplace(row[0].toInt(), lastEightFlags(row[1].toString()));
  std::unordered_map<QString, QString> reportMarks;
  for (const db::Recordset rs_ = connection.query(QStringLiteral("SELECT 發料單號, 相關單位 FROM 異常單 ORDER BY rowid")); const auto& row : rs_.rows())
    reportMarks.try_emplace(key(row[0].toString()), lastEightFlags(row[1].toString()));

  // Process records of the listed jobs (of every job when the whole table is listed), in stored order.
  const bool wholeTable = built.where.isEmpty();
  std::unordered_map<qint32, JobRecords> records;
  {
    db::Statement s = connection.prepare(
        wholeTable ? QStringLiteral("SELECT SNum, WorkType, Worker, SDate, EDate, MarkQ, HTime FROM Mark_son ORDER BY rowid")
                   : QStringLiteral("SELECT SNum, WorkType, Worker, SDate, EDate, MarkQ, HTime FROM Mark_son "
                                    "WHERE SNum IN (SELECT SNum FROM Mark%1) ORDER BY rowid")
                         .arg(built.where));
    // Each statement that contains built.where needs all its parameters bound again, counted from
    // 1.
    for (size_t i = 0; i < built.params.size(); ++i) s.bind(int(i) + 1, built.params[i]);
    while (s.step()) {
      const qint64 type = s.int64(1);
      // The type is used as an index into eight slots, so values that would hit the unused slot 0
      // or lie past the end are left out.
      if (type < 1 || type > 7) continue;
      records[qint32(s.int64(0))].byProcess[size_t(type)].push_back(
          {textOf(s, 2), textOf(s, 3), textOf(s, 4), s.real(5), s.int64(6)});
    }
  }

  std::vector<JobRow> rows;
  rows.reserve(size_t(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM Mark") + built.where, built.params).toLongLong()));
  struct Pending {
    QString product;
    qint64 quantity;
  };
  // Runs parallel to rows: pending[i] belongs to rows[i]. It keeps the bare product code, which
  // the product cell has already joined with name and kind, and the rounded quantity for the last
  // pass.
  std::vector<Pending> pending;
  pending.reserve(rows.capacity());
  db::Statement s = connection.prepare(
      QStringLiteral("SELECT SNum, OrderNum, MarkNum, CusName, PrtNum, PrtName, PicKy, MarkQ, ListAcc, OrderDate, "
                     "PlanStart, DvrNo, DvrUser, DvrDate, Amount, SWork, DvrMDate, CWork FROM Mark") +
      built.where + built.orderBy);
  for (size_t i = 0; i < built.params.size(); ++i) s.bind(int(i) + 1, built.params[i]);
  while (s.step()) {
    JobRow& row = rows.emplace_back();
    row.sNum = qint32(s.int64(0));
    row.queued = s.int64(17) != 0;
    auto& c = row.cells;
    const QString orderNum = textOf(s, 1), markNum = textOf(s, 2), prtNum = textOf(s, 4), prtName = textOf(s, 5),
                  picKy = textOf(s, 6);
    const qint64 quantity = nearestWhole(s.real(7));
    pending.push_back({prtNum, quantity});
    c[jobcol::kSNum] = QString::number(row.sNum);
    c[jobcol::kOrder] = orderNum + kCr + markNum;
    c[jobcol::kCustomer] = textOf(s, 3);
    const QString kind = picKy.isEmpty() ? QString() : QStringLiteral(" (") + picKy + QLatin1Char(')');
    c[jobcol::kProduct] = prtName.isEmpty() ? QString(prtNum + kind) : QString(prtNum + kCr + prtName + kind);
    c[jobcol::kQuantity] = QString::number(quantity);
    c[jobcol::kListAcc] = s.isNull(8) ? QString() : QString::number(s.int64(8)).rightJustified(2, QLatin1Char('0'));
    c[jobcol::kDue] = dateLines(s.isNull(9) ? QString() : QString::number(nearestWhole(s.real(9))));
    c[jobcol::kPlan] = dateLines(s.isNull(10) ? QString() : QString::number(nearestWhole(s.real(10))));
    c[jobcol::kDelivery] = deliveryCellText(textOf(s, 11), textOf(s, 12), textOf(s, 13), s.isNull(14) ? QVariant() : QVariant(s.real(14)));
    const QString flow = textOf(s, 15);
    // The flow mask is split after four characters: 11110000 is shown as 1111 above 0000.
    c[jobcol::kFlow] = flow.left(4) + kCr + flow.mid(4);
    const QString shipped = textOf(s, 16);
    c[jobcol::kShipped] = isStoredMoment(shipped) ? QString(shipped.left(19)).replace(QLatin1Char('-'), QLatin1Char('/')) : QString();
    // A mark set for the job hides any report, even when all its flags are 0. With neither, the
    // row keeps its default of eight zeros.
    if (const auto set = setMarks.find(row.sNum); set != setMarks.end()) {
      row.abnormal = set->second;
    } else if (!reportMarks.empty()) {
      if (const auto report = reportMarks.find(key(orderNum + QLatin1Char(' ') + markNum)); report != reportMarks.end())
        row.abnormal = report->second;
    }
  }
  if (records.empty()) return rows;

  // Product histories over every job of the table, whatever the query lists: from the records read when they are
  // those of the whole table, else summed for the listed products.
  std::unordered_map<QString, ProductHistory> histories;
  if (wholeTable) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const auto found = records.find(rows[i].sNum);
      if (found == records.end()) continue;
      History sums{true, 0, 0};
      for (const auto& process : found->second.byProcess)
        for (const ProcessRecord& r : process) {
          sums.quantity += r.markQ;
          sums.seconds += double(r.hTime);
        }
      histories[key(pending[i].product)].offer(rows[i].sNum, sums);
    }
  } else {
    // The inner query picks the products of the listed jobs, but the sums run over all jobs of
    // those products, so a job outside the list can supply the history.
    db::Statement h = connection.prepare(
        QStringLiteral("SELECT m.PrtNum, m.SNum, SUM(s.MarkQ), SUM(s.HTime) FROM Mark m JOIN Mark_son s "
                       "ON s.SNum = m.SNum WHERE m.PrtNum IN (SELECT PrtNum FROM Mark%1) GROUP BY m.SNum")
            .arg(built.where));
    for (size_t i = 0; i < built.params.size(); ++i) h.bind(int(i) + 1, built.params[i]);
    while (h.step()) histories[key(textOf(h, 0))].offer(qint32(h.int64(1)), {true, h.real(2), h.real(3)});
  }

  // Rows without records keep empty progress cells. One history serves all seven processes of a
  // job, because its sums span the processes.
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto found = records.find(rows[i].sNum);
    if (found == records.end()) continue;
    const auto h = histories.find(key(pending[i].product));
    const History history = h == histories.end() ? History{} : h->second.forJob(rows[i].sNum);
    for (int p = 1; p <= 7; ++p)
      rows[i].cells[size_t(jobcol::kFirstProcess + p - 1)] =
          processCellText(found->second.byProcess[size_t(p)], pending[i].quantity, history);
  }
  return rows;
}

}  // namespace polt
