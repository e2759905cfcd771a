#pragma once
#include <QDate>
#include <QString>
#include <functional>

// The completion statistics over 完工紀錄: the sums of each calendar month of a range, or the logged days of a date
// range, each row handed on as it is read.

namespace ganu::production::schedule {

// One row of the statistics: the month ("113/05") or the day (display form), and the day's or month's sums.
struct StatsRow {
  QString period;
  double quantity = 0;
  double amount = 0;
  bool amountNull = false;  // a logged day whose 單位 is Null shows an empty cell
};
struct StatsTotals {
  double quantity = 0;
  double amount = 0;
};
using StatsSink = std::function<void(const StatsRow&)>;

// The first day of the month the year and month boxes give: the year as a Republic-of-China year (its leading
// number, 0 when it has none) and the month as typed. RuntimeError 13 when they form no date.
QDate monthStart(const QString& rocYearText, const QString& monthText);
// The number of calendar months from `start` to `end`, both included; 0 or less when end lies before start.
int monthsBetween(const QDate& start, const QDate& end);
// A month as the statistics show it: the Republic-of-China year without leading zeros, "/", two-digit month.
QString rocMonthText(const QDate& month);

// The sums of 完工量 and 單位 of every month from `start`'s to `end`'s, in order; a month without rows gives 0.
StatsTotals sumMonths(const QDate& start, const QDate& end, const StatsSink& row);
// The logged days from `from` to `to` (date numbers, both included), in date order.
StatsTotals listDays(qint32 from, qint32 to, const StatsSink& row);

}  // namespace ganu::production::schedule
