#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

// The shop-floor daily work report, the shop units' status and the management items. A day runs from midnight to
// midnight, a day's target is the DayQu of the plan week that holds the day, a job's Amount is its amount for one
// item, and a job delivered on its due day is on time.

namespace polt::reports {

// ---- Daily work report -------------------------------------------------------------------------------------

using WorkReportRow = std::array<QString, 10>;

// The employee's ID of a list item "ID name": the text before the first blank.
QString employeeIdOf(const QString& item);
// Working seconds as hours "時", carriage return, minutes "分" (remaining seconds dropped).
QString hoursMinutesText(double seconds);
// The due date's month and day "MM/DD" from the last four digits of a ROC date number; "/" without a date.
QString dueMonthDay(const QVariant& rocNumber);

// The rows of the report for the listed employees ("ID name" items), from `first` to `last`: per employee a row
// with the item, the jobs the employee delivered (latest first), the process records the employee ended (in the
// order they ended), and a totals row comparing the amount with the target: on a single day the day's plan
// target, over a period the employee's own target (CUser.Amount). A job the employee delivered in the period is
// credited once, by its delivery: the employee's process records of that job show with their time and add no
// further amount.
std::vector<WorkReportRow> dailyWorkReport(db::Connection& connection, const QStringList& employees, const QDate& first,
                                           const QDate& last);

// ---- Shop unit status -----------------------------------------------------------------------------------------

struct UnitFigures {
  double openJobs = 0;
  double openQuantity = 0;
  double openAmount = 0;
  double lateJobs = 0;
  double dayOutput = 0;
  QString latest;  // row 9: the latest started job "_" its workers
  QString staff;   // the workers at work: worker "_" job, carriage return, "MM/DD HH:MM", one after the other
};
struct UnitStatus {
  std::array<UnitFigures, 8> units;
  double target = 0;
};
// The eight units on `day`. A queued job is open at unit 1 while no worker has a record of it, and at unit n
// while it has a record of unit n - 1 and none of unit n (each job once, however many workers recorded it); the
// day output of a unit is the value of the jobs that a record of that unit finished on the day, each job once.
UnitStatus unitStatus(db::Connection& connection, const QDate& day);

// ---- Management items -------------------------------------------------------------------------------------------

struct MonthPlanFigures {
  double hmDays = 0;
  double workDays = 0;
  double monthQu = 0;
};
std::optional<MonthPlanFigures> monthPlanFigures(db::Connection& connection, const QDate& month);

struct ManagementFigures {
  std::array<QString, 7> sales;       // grid 1: booked value, difference, rate, count, three drawing kinds
  std::array<QString, 4> control;     // grid 2: shipped value, difference, rate, delivered in the month
  std::array<QString, 7> punctuality;  // grid 3
};
// The month's figures: jobs booked with order numbers from the first picker's month to the last picker's month and
// booking month `queryMonth`, against the planned monthly value `monthQu`.
ManagementFigures managementFigures(db::Connection& connection, const QDate& first, const QDate& last,
                                    const QDate& queryMonth, double monthQu);

struct PurchaseFigures {
  QString target;      // txt(7)
  QString total;       // txt(8)
  QString ratio;       // txt(9)
  QString difference;  // txt(10)
};
// The purchase boxes are typed numbers (text::readTypedNumber); while one holds no number it counts 0.
QString purchaseTotal(const std::array<QString, 7>& amounts);
// The purchasing results from the ratio in per cent, the seven amounts and the shipped value text; the actual
// ratio stays empty without a shipped value.
PurchaseFigures purchaseFigures(const QString& ratio, const std::array<QString, 7>& amounts, const QString& shipped);

}  // namespace polt::reports
