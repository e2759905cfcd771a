/*
 * Spreads a year's planned quantity over months and weeks, stores the result and recalculates it
 * after edits. BuildMonthPlan derives the twelve months and their total row from the calendar, and
 * the daily quantity it returns feeds planWeeks, which cuts the year into weeks less the listed
 * holidays. The edit functions change only the rows in memory; storePlan writes them back. Month
 * rows are addressed by position throughout: 0 to 11 are the months and 12 is the total, the order
 * monthRowsOf reads them in.
 */
#include "polt/reports/ProductionPlan.h"

#include <limits>
#include <set>

#include "platform/db/NamedRow.h"
#include "platform/db/SaveTransaction.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"

namespace polt::reports {

namespace {

const QString kTotalRow = QStringLiteral("合計");

// Dividing doubles by zero would give infinity rather than an error, so zero work days are refused
// first. Halves round away from zero: 10 over 4 days gives 3.
double divideWorkDays(double value, int workDays) {
  if (workDays == 0) throw PlanError(PlanError::kDivisionByZero, QStringLiteral("除數為零"));
  return text::roundHalfAway(value / workDays);
}

// Keeps a quantity within 32 bits although it is carried as qint64; a value outside that range
// throws instead of wrapping.
qint64 checked32(double value) {
  if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
    throw PlanError(PlanError::kOverflow, QStringLiteral("溢位"));
  return qint64(value);
}

// Reads by position, so the column order must stay that of the SELECT in monthRowsOf.
MonthPlanRow monthRowFrom(const std::vector<QVariant>& r) {
  return {r[0].toInt(), r[1].toString(), r[2].toInt(), r[3].toInt(), r[4].toDouble(), r[5].toDouble(), r[6].toString()};
}

void insertMonthRow(db::SaveTransaction& run, const MonthPlanRow& row) {
  db::insertRow(run, QStringLiteral("U_Month"),
                {{QStringLiteral("Yearm"), row.year},
                 {QStringLiteral("Monthm"), row.month},
                 {QStringLiteral("HmDays"), row.hmDays},
                 {QStringLiteral("WorkDays"), row.workDays},
                 {QStringLiteral("MonthQu"), row.monthQu},
                 {QStringLiteral("DayQu"), row.dayQu},
                 {QStringLiteral("HmList"), row.hmList}});
}

void insertWeeks(db::SaveTransaction& run, const std::vector<WeekPlanRow>& weeks) {
  for (const WeekPlanRow& w : weeks)
    db::insertRow(run, QStringLiteral("U_Week"),
                  {{QStringLiteral("Yearm"), w.year},
                   {QStringLiteral("Monthm"), w.month},
                   {QStringLiteral("Weekm"), w.week},
                   {QStringLiteral("SDay"), w.sDay},
                   {QStringLiteral("EDay"), w.eDay},
                   {QStringLiteral("WorkDays"), w.workDays},
                   {QStringLiteral("WeekQu"), w.weekQu},
                   {QStringLiteral("DayQu"), w.dayQu}});
}

}  // namespace

// For April of ROC year 113 (2024) this gives 30 days, 4 Sundays and the list "7,14,21,28", which
// serves as the month's first holiday list.
MonthSundaysResult MonthSundays(int rocYear, int month) {
  const QDate first = text::rocDate(rocYear, month, 1);
  const QDate last = first.addMonths(1).addDays(-1);
  MonthSundaysResult r;
  r.days = int(first.daysTo(last)) + 1;
  QStringList days;
  for (QDate d = first; d <= last; d = d.addDays(1))
    if (d.dayOfWeek() == Qt::Sunday) {
      ++r.sundays;
      days << QString::number(d.day());
    }
  r.list = days.join(QLatin1Char(','));
  return r;
}

int planWeekOf(const QDate& date) {
  int week = 1;
  // Starts at 2 January so that a year beginning on a Sunday still has that day in week 1. Each
  // later Sunday opens a new week: in 2024, 6 January is in week 1 and 7 January in week 2.
  for (QDate d(date.year(), 1, 2); d <= date; d = d.addDays(1))
    if (d.dayOfWeek() == Qt::Sunday) ++week;
  return week;
}

// Empty items are dropped, so "7, 14,,21" gives three. Items are not checked to be numbers, and
// repeated ones stay.
QStringList holidayItems(const QString& hmList) {
  QStringList items;
  for (const QString& item : hmList.split(QLatin1Char(',')))
    if (!item.trimmed().isEmpty()) items << item.trimmed();
  return items;
}

// Without a total row the work days count as 0 and the division throws.
PlanHeader planHeader(double annual, const std::vector<MonthPlanRow>& rows) {
  const int total = rows.size() > 12 ? rows[12].workDays : 0;
  return {divideWorkDays(annual, total), total};
}

// None means the year has no row; a row whose value is null reads as 0.
std::optional<double> annualValue(db::Connection& connection, int rocYear) {
  const db::Recordset r = connection.query(QStringLiteral("SELECT ProQu FROM U_Year WHERE Yearm = ?"), {rocYear});
  if (r.isEmpty()) return std::nullopt;
  return r.value(0, 0).toDouble();
}

void createYear(db::Connection& connection, int rocYear, qint32 value) {
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    run.execute(QStringLiteral("INSERT INTO U_Year (Yearm, ProQu) VALUES (?, ?)"), {rocYear, value});
  });
}

std::vector<MonthPlanRow> monthRowsOf(db::Connection& connection, int rocYear) {
  const db::Recordset r = connection.query(
      QStringLiteral("SELECT Yearm, Monthm, HmDays, WorkDays, MonthQu, DayQu, HmList FROM U_Month WHERE Yearm = ? "
                     "ORDER BY Monthm = '合計', CAST(Monthm AS INTEGER)"),
      {rocYear});
  std::vector<MonthPlanRow> rows;
  for (const auto& row : r.rows()) rows.push_back(monthRowFrom(row));
  return rows;
}

MonthPlan BuildMonthPlan(db::Connection& connection, int rocYear, double annual) {
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    // Leaves a stored plan as it is. The return ends only the transaction's function, so the rows
    // are still loaded below.
    if (run.scalar(QStringLiteral("SELECT count(*) FROM U_Month WHERE Yearm = ?"), {rocYear}).toInt() > 0) return;
    const int yearDays = text::rocDate(rocYear, 1, 1).daysInYear();
    MonthPlanRow total{rocYear, kTotalRow, 0, 0, 0, 0, QString()};
    for (int month = 1; month <= 12; ++month) {
      const MonthSundaysResult s = MonthSundays(rocYear, month);
      MonthPlanRow row{rocYear, QString::number(month), s.sundays, s.days - s.sundays, 0, 0, s.list};
      // Shares by calendar days, then divides by work days: 36600 over the 366 days of 2024 gives
      // January 3100, and its 27 work days give 115 a day.
      row.monthQu = text::roundHalfAway(annual / yearDays * s.days);
      row.dayQu = divideWorkDays(row.monthQu, row.workDays);
      total.hmDays += row.hmDays;
      total.workDays += row.workDays;
      total.monthQu += row.monthQu;
      // The total's daily quantity is the sum of the twelve daily figures, not the year's average;
      // planDayQu holds that average.
      total.dayQu += row.dayQu;
      insertMonthRow(run, row);
    }
    insertMonthRow(run, total);
  });
  MonthPlan plan;
  plan.rows = monthRowsOf(connection, rocYear);
  // Sums the month rows themselves, so the stored total row has no part in the daily quantity.
  // With 314 work days, 36600 gives 117.
  for (size_t i = 0; i < plan.rows.size() && i < 12; ++i) plan.totalWorkDays += plan.rows[i].workDays;
  plan.planDayQu = checked32(divideWorkDays(annual, plan.totalWorkDays));
  return plan;
}

std::vector<WeekPlanRow> planWeeks(int rocYear, const std::vector<MonthPlanRow>& monthRows, qint64 planDayQu) {
  std::set<QString> holidays;
  for (size_t i = 0; i < monthRows.size() && i < 12; ++i) {
    const int month = monthRows[i].month.toInt();
    for (const QString& item : holidayItems(monthRows[i].hmList)) {
      bool ok = false;
      const int day = item.toInt(&ok);
      // Pads day and month to match the "MM/dd" lookup below: day 7 of month 1 becomes "01/07". An
      // item that is no number is kept but matches no day, and a repeated day collapses in the
      // set.
      holidays.insert(QStringLiteral("%1/%2").arg(month, 2, 10, QLatin1Char('0'))
                          .arg(ok ? QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) : item));
    }
  }
  const QDate first = text::rocDate(rocYear, 1, 1);
  const QDate last = text::rocDate(rocYear, 12, 31);
  std::vector<WeekPlanRow> weeks;
  // The number of the next week to open, which is why write stores expected - 1.
  int expected = 1;
  QDate weekStart;
  int holidayCount = 0;
  auto write = [&](const QDate& end) {
    WeekPlanRow w;
    w.year = rocYear;
    const QString m1 = QStringLiteral("%1").arg(weekStart.month(), 2, 10, QLatin1Char('0'));
    const QString m2 = QStringLiteral("%1").arg(end.month(), 2, 10, QLatin1Char('0'));
    // A week across two months carries both, as "01-02" for 28 January to 3 February 2024;
    // weekRowsOf relies on this to list it under either month.
    w.month = m1 == m2 ? m1 : m1 + QLatin1Char('-') + m2;
    w.week = expected - 1;
    w.sDay = weekStart.day();
    w.eDay = end.day();
    // Both end days count. That same week has 7 days, or 6 work days with Sunday the 28th listed,
    // and at 117 a day it gets 702.
    w.workDays = int(weekStart.daysTo(end)) + 1 - holidayCount;
    w.dayQu = planDayQu;
    w.weekQu = checked32(double(planDayQu) * w.workDays);
    weeks.push_back(w);
  };
  bool open = false;
  for (QDate d = first; d <= last; d = d.addDays(1)) {
    // Matches only on a week's first day, since expected then moves on and the remaining days
    // compare lower.
    if (planWeekOf(d) == expected) {
      weekStart = d;
      ++expected;
      open = true;
    }
    if (holidays.count(d.toString(QStringLiteral("MM/dd")))) ++holidayCount;
    if (d.dayOfWeek() == Qt::Saturday) {
      write(d);
      holidayCount = 0;
      open = false;
    }
  }
  // Writes the short last week unless 31 December is a Saturday. In 2024 it is week 53, from the
  // 29th to the 31st.
  if (open) write(last);
  return weeks;
}

void BuildWeekPlan(db::Connection& connection, int rocYear, const std::vector<MonthPlanRow>& monthRows, qint64 planDayQu) {
  const std::vector<WeekPlanRow> weeks = planWeeks(rocYear, monthRows, planDayQu);
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    if (run.scalar(QStringLiteral("SELECT count(*) FROM U_Week WHERE Yearm = ?"), {rocYear}).toInt() > 0) return;
    insertWeeks(run, weeks);
  });
}

void RebuildWeekPlan(db::Connection& connection, int rocYear, const std::vector<MonthPlanRow>& monthRows,
                     qint64 planDayQu) {
  // Computed before the transaction, so an overflow throws before the old weeks are deleted.
  const std::vector<WeekPlanRow> weeks = planWeeks(rocYear, monthRows, planDayQu);
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    run.execute(QStringLiteral("DELETE FROM U_Week WHERE Yearm = ?"), {rocYear});
    insertWeeks(run, weeks);
  });
}

std::vector<WeekPlanRow> weekRowsOf(db::Connection& connection, int rocYear, const QString& month) {
  std::vector<WeekPlanRow> weeks;
  if (month == kTotalRow || month.isEmpty()) return weeks;
  // Two digits keep January from matching October: "1" occurs in "10", but "01" does not.
  const QString two = QStringLiteral("%1").arg(month.toInt(), 2, 10, QLatin1Char('0'));
  const db::Recordset r = connection.query(
      QStringLiteral("SELECT Yearm, Monthm, Weekm, SDay, EDay, WorkDays, WeekQu, DayQu FROM U_Week "
                     "WHERE Yearm = ? AND instr(Monthm, ?) > 0 ORDER BY Weekm"),
      {rocYear, two});
  for (const auto& w : r.rows())
    weeks.push_back({w[0].toInt(), w[1].toString(), w[2].toInt(), w[3].toInt(), w[4].toInt(), w[5].toInt(),
                     w[6].toLongLong(), w[7].toLongLong()});
  return weeks;
}

namespace {

// Works the total row out afresh from the months; with fewer than 13 rows nothing changes.
void sumTotals(std::vector<MonthPlanRow>& rows) {
  if (rows.size() < 13) return;
  MonthPlanRow& total = rows[12];
  total.hmDays = total.workDays = 0;
  total.monthQu = total.dayQu = 0;
  for (size_t i = 0; i < 12; ++i) {
    total.hmDays += rows[i].hmDays;
    total.workDays += rows[i].workDays;
    total.monthQu += rows[i].monthQu;
    total.dayQu += rows[i].dayQu;
  }
}

}  // namespace

PlanHeader SpreadAnnualValue(double annual, std::vector<MonthPlanRow>& rows) {
  if (rows.size() < 13) return {};
  // Takes the length of the year from the total row, whose holidays and work days must therefore
  // be up to date.
  const int yearDays = rows[12].hmDays + rows[12].workDays;
  if (yearDays == 0) throw PlanError(PlanError::kDivisionByZero, QStringLiteral("除數為零"));
  double monthSum = 0, daySum = 0;
  for (size_t i = 0; i < 12; ++i) {
    MonthPlanRow& r = rows[i];
    r.monthQu = text::roundHalfAway(annual / yearDays * (r.hmDays + r.workDays));
    r.dayQu = divideWorkDays(r.monthQu, r.workDays);
    monthSum += r.monthQu;
    daySum += r.dayQu;
  }
  rows[12].monthQu = monthSum;
  rows[12].dayQu = daySum;
  return planHeader(annual, rows);
}

// Expects the edited value to be in the row already and brings the figures that depend on it into
// line. Editing any other column, or a row past the twelfth, only refreshes the totals and the
// header.
PlanHeader ApplyMonthEdit(size_t row, MonthColumn column, std::vector<MonthPlanRow>& rows, double annual) {
  if (row < 12 && row < rows.size()) {
    MonthPlanRow& r = rows[row];
    if (column == MonthColumn::MonthQu) {
      r.dayQu = divideWorkDays(r.monthQu, r.workDays);
    } else if (column == MonthColumn::HmList) {
      // Must be read before hmDays is overwritten, because the month's length exists only as this
      // sum. Adding a fifth holiday to a 30-day month turns 4 and 26 into 5 and 25, and a quantity
      // of 3000 then goes from 115 to 120 a day.
      const int days = r.hmDays + r.workDays;
      r.hmDays = int(holidayItems(r.hmList).size());
      r.workDays = days - r.hmDays;
      r.dayQu = divideWorkDays(r.monthQu, r.workDays);
    }
  }
  sumTotals(rows);
  return planHeader(annual, rows);
}

// The edited side keeps its value: 700 over 6 days sets 117 a day, and the week stays at 700
// rather than becoming 702.
void ApplyWeekEdit(WeekPlanRow& week, WeekColumn column) {
  if (column == WeekColumn::WeekQu)
    week.dayQu = qint64(divideWorkDays(double(week.weekQu), week.workDays));
  else
    week.weekQu = checked32(double(week.workDays) * double(week.dayQu));
}

// Updates rows that already exist and adds none. For weeks only the two quantities are written;
// new work days after a holiday change reach the table through RebuildWeekPlan.
void storePlan(db::Connection& connection, int rocYear, double annual, const std::vector<MonthPlanRow>& months,
               const std::vector<WeekPlanRow>& weeks) {
  db::inTransaction(connection, [&](db::SaveTransaction& run) {
    run.execute(QStringLiteral("UPDATE U_Year SET ProQu = ? WHERE Yearm = ?"), {annual, rocYear});
    for (const MonthPlanRow& m : months)
      run.execute(QStringLiteral("UPDATE U_Month SET HmDays = ?, WorkDays = ?, MonthQu = ?, DayQu = ?, HmList = ? "
                                 "WHERE Yearm = ? AND Monthm = ?"),
                  {m.hmDays, m.workDays, m.monthQu, m.dayQu, m.hmList, rocYear, m.month});
    for (const WeekPlanRow& w : weeks)
      run.execute(QStringLiteral("UPDATE U_Week SET WeekQu = ?, DayQu = ? WHERE Yearm = ? AND Weekm = ?"),
                  {w.weekQu, w.dayQu, rocYear, w.week});
  });
}

// Finds the week with the same planWeekOf numbering that planWeeks stored, so 1 February 2024
// looks up week 5 of year 113. A null result counts as a target of 0.
double dayTarget(db::Connection& connection, const QDate& day) {
  const QVariant v = connection.scalar(QStringLiteral("SELECT DayQu FROM U_Week WHERE Yearm = ? AND Weekm = ?"),
                                       {text::rocYear(day), planWeekOf(day)});
  return v.isNull() ? 0 : v.toDouble();
}

}  // namespace polt::reports
