/*
 * Turns job, process and plan records into cell texts and figures for the daily work report, the
 * eight units and the management grids. The queries here only read, through the connection the
 * caller passes; days become moments through periodMoments, whose end is used as an exclusive
 * bound. Results are read by column position, so a changed select list needs its indexes changed
 * too. The purchase functions work on typed text alone, without the database.
 */
#include "polt/reports/ShopReports.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"
#include "polt/core/Helpers.h"
#include "polt/core/RocDates.h"
#include "polt/reports/Performance.h"
#include "polt/reports/ProductionPlan.h"
#include "polt/scheduling/ShopFloor.h"

namespace polt::reports {

namespace {

const QChar kBreak(13);
const QString kAmountPattern = QStringLiteral("#,###,###,###,##0");

// Reads exactly this pattern: "2024-05-03 14:05:00" is valid, while null or a bare date gives an
// invalid moment, which callers must test for.
QDateTime moment(const QVariant& v) {
  return QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
QString monthDayTime(const QVariant& v) {
  const QDateTime t = moment(v);
  if (!t.isValid()) return {};
  return t.toString(QStringLiteral("MM/dd")) + kBreak + t.toString(QStringLiteral("HH:mm"));
}
// The break is added even when no name follows. The drawing shows only behind a name: "P1",
// "Plate" and "D" give "P1", the break and "Plate(D)".
QString productCell(const QVariant& number, const QVariant& name, const QVariant& drawing) {
  QString cell = NullToStr(number) + kBreak;
  if (!name.isNull() && !name.toString().isEmpty()) {
    cell += name.toString();
    if (!NullToStr(drawing).isEmpty()) cell += QLatin1Char('(') + drawing.toString() + QLatin1Char(')');
  }
  return cell;
}
QString plain(double v) { return text::numberText(v); }
QString share(double count, double base) {
  if (base == 0) return plain(count);
  return plain(count) + QStringLiteral(" (") + grid::formatNumber(count / base * 100, QStringLiteral("0.00")) +
         QStringLiteral("%)");
}

}  // namespace

QString employeeIdOf(const QString& item) {
  const qsizetype blank = item.indexOf(QLatin1Char(' '));
  return blank < 0 ? item : item.left(blank);
}

QString hoursMinutesText(double seconds) {
  // The cast and the whole divisions cut off the rest: 3725 seconds give 3725 / 3600 = 1 hour and
  // 125 / 60 = 2 minutes.
  const auto t = qint64(seconds);
  return QStringLiteral("%1時").arg(t / 3600) + kBreak + QStringLiteral("%1分").arg((t % 3600) / 60);
}

QString dueMonthDay(const QVariant& rocNumber) {
  const qint64 n = rocNumber.toLongLong();
  if (rocNumber.isNull() || n <= 0) return QStringLiteral("/");
  // Padding restores the leading zero of the month: 1130507 % 10000 is 507, which becomes 0507 and
  // shows as 05/07.
  const QString digits = QStringLiteral("%1").arg(n % 10000, 4, 10, QLatin1Char('0'));
  return digits.left(2) + QLatin1Char('/') + digits.right(2);
}

// Every kind of row uses the same ten cells: the employee row fills cell 0, job rows begin with
// the job number there, and the totals row uses cells 2, 8 and 9.
std::vector<WorkReportRow> dailyWorkReport(db::Connection& connection, const QStringList& employees, const QDate& first,
                                           const QDate& last) {
  const auto [from, to] = periodMoments(first, last);
  const bool singleDay = first == last;
  const double dayQuota = dayTarget(connection, first);
  std::vector<WorkReportRow> rows;
  for (const QString& item : employees) {
    const QString id = employeeIdOf(item);
    WorkReportRow employeeRow{};
    employeeRow[0] = item;
    rows.push_back(employeeRow);
    double target = dayQuota;
    if (!singleDay) {
      // A null amount becomes a target of 0, which the rate below treats as having no target.
      const QVariant own = connection.scalar(QStringLiteral("SELECT Amount FROM CUser WHERE ID = ?"), {id});
      target = own.isNull() ? 0 : own.toDouble();
    }
    double amount = 0;
    const db::Recordset deliveries = connection.query(
        QStringLiteral("SELECT SNum, OrderNum, MarkNum, PrtNum, PrtName, PicKy, MarkQ, OrderDate, CusName, DvrDate, "
                       "Amount FROM Mark WHERE DvrUser = ? AND DvrDate >= ? AND DvrDate < ? ORDER BY DvrDate DESC"),
        {id, from, to});
    for (const auto& d : deliveries.rows()) {
      WorkReportRow r{};
      r[0] = NullToStr(d[0]);
      r[1] = NullToStr(d[1]) + kBreak + NullToStr(d[2]);
      r[2] = productCell(d[3], d[4], d[5]);
      r[3] = d[6].isNull() ? QStringLiteral("0") : plain(d[6].toDouble());
      r[4] = dueMonthDay(d[7]);
      r[5] = NullToStr(d[8]);
      r[6] = WorkTypeTag(8);
      r[7] = monthDayTime(d[9]);
      rows.push_back(r);
    }
    double seconds = 0;
    // Records still open have a null EDate and fail the comparisons, so they are left out. The two
    // MarkQ columns are told apart by position alone: index 6 is the job's quantity, index 13 the
    // record's.
    const db::Recordset work = connection.query(
        QStringLiteral("SELECT m.SNum, m.OrderNum, m.MarkNum, m.PrtNum, m.PrtName, m.PicKy, m.MarkQ, m.OrderDate, "
                       "m.CusName, s.WorkType, s.SDate, s.EDate, s.HTime, s.MarkQ, m.Amount FROM Mark_son s "
                       "JOIN Mark m ON m.SNum = s.SNum WHERE s.Worker = ? AND s.EDate >= ? AND s.EDate < ? "
                       "ORDER BY s.EDate, s.SNum, s.WorkType"),
        {id, from, to});
    for (const auto& w : work.rows()) {
      WorkReportRow r{};
      r[0] = NullToStr(w[0]);
      r[1] = NullToStr(w[1]) + kBreak + NullToStr(w[2]);
      r[2] = productCell(w[3], w[4], w[5]);
      r[3] = w[6].isNull() ? QStringLiteral("0") : plain(w[6].toDouble());
      r[4] = dueMonthDay(w[7]);
      r[5] = NullToStr(w[8]);
      r[6] = WorkTypeTag(w[9].toInt());
      r[7] = monthDayTime(w[10]);
      r[8] = monthDayTime(w[11]);
      r[9] = hoursMinutesText(w[12].toDouble());
      rows.push_back(r);
      seconds += w[12].toDouble();
    }
    // The amount is the one every report credits the employee with.
    amount = workerCredit(connection, id, first, last).amount();
    // Rounded before the percentage and the score are derived, so both rest on the same figure:
    // 8370 against 10000 gives 0.837, rounded 0.84, shown as 84.00% and scored 0.84 * 15 = 12.6. A
    // target of 0 gives 0 instead of a division by zero.
    const double rate = target == 0 ? 0 : text::roundHalfAway(amount / target, 2);
    const double difference = target - amount;
    QString totals = (singleDay ? QStringLiteral("單日金額 = ") : QStringLiteral("當月累積 = ")) +
                     grid::formatNumber(amount, kAmountPattern) + QStringLiteral(" / ") +
                     grid::formatNumber(target, kAmountPattern) + QStringLiteral("  差異 = ") +
                     grid::formatNumber(difference, kAmountPattern) + kBreak + QStringLiteral("達  成  率 = ") +
                     grid::formatNumber(rate * 100, QStringLiteral("0.00")) + QLatin1Char('%');
    // The score stops at 15: a rate of 1.2 would give 18 and shows 15.0.
    if (singleDay)
      totals += QStringLiteral("     考績 = ") + grid::formatNumber(std::min(rate * 15, 15.0), QStringLiteral("0.0"));
    WorkReportRow totalRow{};
    totalRow[2] = totals;
    totalRow[8] = QStringLiteral("合計") + kBreak + QStringLiteral("時間");
    totalRow[9] = hoursMinutesText(seconds);
    rows.push_back(totalRow);
  }
  return rows;
}

// The queue is read as it stands at the call: `day` decides lateness, the day output and the
// target, but not which jobs are open or who is at work.
UnitStatus unitStatus(db::Connection& connection, const QDate& day) {
  UnitStatus status;
  const qint64 today = DateToRocNum(day);
  const auto [from, to] = periodMoments(day, day);
  for (int n = 1; n <= 8; ++n) {
    UnitFigures& u = status.units[size_t(n - 1)];
    // Unit 1 has no unit before it and so needs its own condition. EXISTS replaces a join, which
    // would return a job once per matching record and inflate the sums.
    const db::Recordset open =
        n == 1 ? connection.query(QStringLiteral(
                     "SELECT t.MarkQ, t.Amount, t.OrderDate FROM Tmp_Mark t WHERE substr(t.SWork, 1, 1) = '1' AND NOT "
                     "EXISTS (SELECT 1 FROM Mark_son s WHERE s.SNum = t.SNum AND s.Worker IS NOT NULL)"))
               : connection.query(QStringLiteral(
                                      "SELECT t.MarkQ, t.Amount, t.OrderDate FROM Tmp_Mark t WHERE substr(t.SWork, ?, 1) = '1' "
                                      "AND EXISTS (SELECT 1 FROM Mark_son s WHERE s.SNum = t.SNum AND s.WorkType = ?) "
                                      "AND NOT EXISTS (SELECT 1 FROM Mark_son s WHERE s.SNum = t.SNum AND s.WorkType = ?)"),
                                  {n, n - 1, n});
    for (const auto& j : open.rows()) {
      u.openJobs += 1;
      u.openQuantity += j[0].toDouble();
      u.openAmount += j[0].toDouble() * j[1].toDouble();
      if (!j[2].isNull() && j[2].toLongLong() < today) u.lateJobs += 1;
    }
    // total() gives 0 when no job matches, where sum() would give null.
    u.dayOutput = connection
                      .scalar(QStringLiteral("SELECT total(m.MarkQ * m.Amount) FROM Mark m WHERE EXISTS (SELECT 1 FROM "
                                             "Mark_son s WHERE s.SNum = m.SNum AND s.WorkType = ? AND s.EDate >= ? "
                                             "AND s.EDate < ?)"),
                              {n, from, to})
                      .toDouble();
    // OFFSET 4 finds the start of the fifth latest record, and everything from that moment on is
    // fetched, so equal starts can make it more than five. With fewer records the subquery is
    // null; coalesce then supplies a bound, since comparing with null returns nothing.
    const db::Recordset latest = connection.query(
        QStringLiteral("SELECT SNum, SDate, EDate, Worker FROM Mark_son WHERE WorkType = ? AND SDate >= "
                       "coalesce((SELECT SDate FROM Mark_son WHERE WorkType = ? ORDER BY SDate DESC LIMIT 1 OFFSET 4), '') "
                       "ORDER BY SDate DESC"),
        {n, n});
    QString staff;
    for (const auto& r : latest.rows()) {
      if (!NullToStr(r[2]).isEmpty()) continue;
      const QDateTime started = moment(r[1]);
      staff += kBreak + NullToStr(r[3]) + QLatin1Char('_') + NullToStr(r[0]) + kBreak +
               (started.isValid() ? started.toString(QStringLiteral("MM/dd HH:mm")) : QString());
    }
    // The newest job is named only while somebody is at work. Its workers are gathered from the
    // fetched rows, including those whose record has ended.
    if (!staff.isEmpty() && !latest.isEmpty()) {
      const QString job = NullToStr(latest.value(0, 0));
      QStringList workers;
      for (const auto& r : latest.rows())
        if (NullToStr(r[0]) == job) workers << NullToStr(r[3]);
      u.latest = job + QLatin1Char('_') + workers.join(QLatin1Char(','));
      u.staff = staff.mid(1);
    } else {
      u.latest = QStringLiteral("_");
    }
  }
  status.target = dayTarget(connection, day);
  return status;
}

// A missing plan row gives nullopt, which keeps it apart from a plan whose values are 0.
std::optional<MonthPlanFigures> monthPlanFigures(db::Connection& connection, const QDate& month) {
  const db::Recordset r =
      connection.query(QStringLiteral("SELECT HmDays, WorkDays, MonthQu FROM U_Month WHERE Yearm = ? AND Monthm = ?"),
                       {text::rocYear(month), QString::number(month.month())});
  if (r.isEmpty()) return std::nullopt;
  return MonthPlanFigures{r.value(0, 0).toDouble(), r.value(0, 1).toDouble(), r.value(0, 2).toDouble()};
}

// The booked value `a` and the booked count `n` are the bases for the later rates and shares, so
// their queries come first. Cells that cannot be worked out stay empty.
ManagementFigures managementFigures(db::Connection& connection, const QDate& first, const QDate& last,
                                    const QDate& queryMonth, double monthQu) {
  ManagementFigures f;
  auto monthKey = [](const QDate& d) -> QString {
    return text::rocYearText(d) + QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
  };
  // With a year text of 113, May gives the key 11305 and the bounds 11305001 to 11305999, both
  // included.
  const QString lo = monthKey(first) + QStringLiteral("001");
  const QString hi = monthKey(last) + QStringLiteral("999");
  // Extra conditions must follow these three, because `with` appends their values behind the three
  // booking values.
  const QString where = QStringLiteral(" FROM Mark WHERE OrderNum BETWEEN ? AND ? AND ListAcc = ?");
  const db::Params booking{lo, hi, queryMonth.month()};
  auto with = [&](const db::Params& more) {
    db::Params p = booking;
    for (const QVariant& v : more) p.push_back(v);
    return p;
  };

  // sum() is null when no job matches: the first three cells then stay empty and `a` goes on as 0.
  const QVariant booked = connection.scalar(QStringLiteral("SELECT sum(Amount * MarkQ)") + where, booking);
  const double a = booked.isNull() ? 0 : booked.toDouble();
  if (!booked.isNull()) {
    f.sales[0] = plain(a);
    f.sales[1] = plain(a - monthQu);
    if (monthQu != 0) f.sales[2] = grid::formatNumber(a / monthQu * 100, QStringLiteral("0.00")) + QLatin1Char('%');
  }
  const double n = connection.scalar(QStringLiteral("SELECT count(*)") + where, booking).toDouble();
  f.sales[3] = plain(n);
  const QString kinds[] = {QStringLiteral("新"), QStringLiteral("舊"), QStringLiteral("設")};
  // instr finds the character anywhere in PicKy, so a job holding two of them counts under both
  // kinds and the percentages need not add up to 100.
  for (int k = 0; k < 3; ++k) {
    const db::Recordset r = connection.query(QStringLiteral("SELECT count(*), total(Amount * MarkQ)") + where +
                                                 QStringLiteral(" AND instr(PicKy, ?) > 0"),
                                             with({kinds[k]}));
    const double count = r.value(0, 0).toDouble();
    const double value = r.value(0, 1).toDouble();
    f.sales[size_t(4 + k)] = n != 0 ? QString(plain(count) + QStringLiteral(" (") +
                                              grid::formatNumber(count / n * 100, QStringLiteral("0.00")) +
                                              QStringLiteral("%) = ") + plain(value))
                                    : QString(plain(count) + QStringLiteral(" = ") + plain(value));
  }
  const QVariant shipped =
      connection.scalar(QStringLiteral("SELECT sum(Amount * MarkQ)") + where + QStringLiteral(" AND DvrNo <> ''"), booking);
  if (!shipped.isNull()) {
    const double s = shipped.toDouble();
    f.control[0] = plain(s);
    f.control[1] = plain(s - a);
    if (a != 0) f.control[2] = grid::formatNumber(s / a * 100, QStringLiteral("0.00")) + QLatin1Char('%');
  }
  // This figure goes by the calendar month of delivery and ignores the booking conditions.
  // Stepping from the first of the month finds the last day whatever the month's length.
  const QDate monthStart(queryMonth.year(), queryMonth.month(), 1);
  const auto [from, to] = periodMoments(monthStart, monthStart.addMonths(1).addDays(-1));
  const QVariant produced = connection.scalar(
      QStringLiteral("SELECT sum(Amount * MarkQ) FROM Mark WHERE DvrDate >= ? AND DvrDate < ?"), {from, to});
  if (!produced.isNull()) f.control[3] = plain(produced.toDouble());

  f.punctuality[0] = f.sales[3];
  double onTime = 0, late = 0, onTimeValue = 0, lateValue = 0;
  const db::Recordset delivered = connection.query(
      QStringLiteral("SELECT OrderDate, DvrDate, Amount, MarkQ") + where + QStringLiteral(" AND DvrDate IS NOT NULL"),
      booking);
  for (const auto& r : delivered.rows()) {
    const QDateTime t = moment(r[1]);
    const double value = r[2].toDouble() * r[3].toDouble();
    // On time needs both a due date and a readable delivery moment; a delivered job lacking either
    // counts as late. Comparing date numbers makes any hour of the due day count as on time.
    if (t.isValid() && !r[0].isNull() && r[0].toLongLong() >= DateToRocNum(t.date())) {
      onTime += 1;
      onTimeValue += value;
    } else {
      late += 1;
      lateValue += value;
    }
  }
  f.punctuality[1] = share(onTime, n);
  f.punctuality[2] = plain(onTimeValue);
  f.punctuality[3] = share(late, n);
  f.punctuality[4] = plain(lateValue);
  // Whatever is neither on time nor late is still undelivered, so the three counts add up to `n`
  // and the three values to `a`.
  f.punctuality[5] = share(n - onTime - late, n);
  f.punctuality[6] = plain(a - onTimeValue - lateValue);
  return f;
}

namespace {

// A typed purchase figure as the live totals count it: the typed number, or nothing while the box holds none.
double typedFigure(const QString& typed) { return text::readTypedNumber(typed).value_or(0); }

}  // namespace

QString purchaseTotal(const std::array<QString, 7>& amounts) {
  double total = 0;
  for (const QString& a : amounts) total += typedFigure(a);
  return plain(total);
}

// Target and total are read back from their shown texts, so the difference matches what the user
// sees. A ratio of 30 and 200000 shipped give the target 60000.00; a total of 65000 then gives the
// ratio 32.50 and the difference 5000.
PurchaseFigures purchaseFigures(const QString& ratio, const std::array<QString, 7>& amounts, const QString& shipped) {
  PurchaseFigures p;
  const double s = text::readNumber(shipped);
  const QString target = grid::formatNumber(typedFigure(ratio) / 100 * s, QStringLiteral("0.00"));
  p.target = target;
  p.total = purchaseTotal(amounts);
  const double total = text::readNumber(p.total);
  if (s != 0) p.ratio = grid::formatNumber(total / s * 100, QStringLiteral("0.00"));
  p.difference = plain(total - text::readNumber(target));
  return p;
}

}  // namespace polt::reports
