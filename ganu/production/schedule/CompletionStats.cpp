/*
 * Reads the completion log 完工紀錄 by month or by day, passes each row to the caller's sink at once
 * and returns the running totals. monthStart turns typed boxes into the dates that sumMonths steps
 * through, while listDays takes date numbers directly.
 */
#include "ganu/production/schedule/CompletionStats.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/Session.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"

namespace ganu::production::schedule {

QDate monthStart(const QString& rocYearText, const QString& monthText) {
  const int year = text::gregorianYearOfRoc(text::clampToInt<int>(text::readNumber(rocYearText)));
  const std::optional<double> month = text::readWholeNumber(monthText);
  // A fraction such as 5.5 fails the floor test and month 13 gives an invalid date; both end in
  // the error below.
  const QDate first = month && *month == std::floor(*month) ? QDate(year, int(*month), 1) : QDate();
  if (!first.isValid()) throw RuntimeError(13, QStringLiteral("型態不符合"));
  return first;
}

int monthsBetween(const QDate& start, const QDate& end) {
  // November 2023 to February 2024 gives 12 + 2 - 11 + 1 = 4.
  return (end.year() - start.year()) * 12 + end.month() - start.month() + 1;
}

QString rocMonthText(const QDate& month) {
  return text::rocYearMonthText(month);
}

StatsTotals sumMonths(const QDate& start, const QDate& end, const StatsSink& row) {
  StatsTotals totals;
  db::Connection& file = openConnection(&Session::gConnAddDoc);
  const int months = monthsBetween(start, end);
  for (int i = 0; i < months; ++i) {
    const QDate month = start.addMonths(i);
    // May 2024 gives 20240500, and the range up to 20240599 covers its days whatever the month's
    // length.
    const qint32 first = month.year() * 10000 + month.month() * 100;
    const db::Recordset sums = file.query(
        QStringLiteral("SELECT SUM(完工量), SUM(單位) FROM 完工紀錄 WHERE 日期 BETWEEN ? AND ?"), {first, first + 99});
    // SUM over no rows is Null, which NzNum turns into 0, so an empty month still produces a row.
    StatsRow r{rocMonthText(month), NzNum(sums.value(0, 0)), NzNum(sums.value(0, 1))};
    totals.quantity += r.quantity;
    totals.amount += r.amount;
    row(r);
  }
  return totals;
}

StatsTotals listDays(qint32 from, qint32 to, const StatsSink& row) {
  StatsTotals totals;
  const db::Recordset days = openConnection(&Session::gConnAddDoc)
                                 .query(QStringLiteral("SELECT 日期, 完工量, 單位 FROM 完工紀錄 WHERE 日期 BETWEEN ? AND ? "
                                                       "ORDER BY 日期"),
                                        {from, to});
  for (int i = 0; i < days.rowCount(); ++i) {
    // The Null flag is taken separately because NzNum makes a Null and a logged 0 look alike.
    StatsRow r{LongToDateStr(qint32(NzNum(days.value(i, 0)))), NzNum(days.value(i, 1)), NzNum(days.value(i, 2)),
               days.value(i, 2).isNull()};
    totals.quantity += r.quantity;
    totals.amount += r.amount;
    row(r);
  }
  return totals;
}

}  // namespace ganu::production::schedule
