#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/errors/NumberedError.h"

// The production-value plan of a ROC year: the annual value (U_Year), twelve month rows and a total row
// (U_Month) and the weeks (U_Week). Weeks run from Sunday to Saturday; week 1 begins on 1 January.

namespace polt::reports {

// A division by zero working days, or a value beyond the 32-bit range: the calculation has no result.
class PlanError : public platform::NumberedError {
 public:
  using NumberedError::NumberedError;
  static constexpr int kDivisionByZero = 11;
  static constexpr int kOverflow = 6;
};

struct MonthPlanRow {
  int year = 0;
  QString month;  // "1" .. "12", "合計" on the total row
  int hmDays = 0;
  int workDays = 0;
  double monthQu = 0;
  double dayQu = 0;
  QString hmList;
};

struct WeekPlanRow {
  int year = 0;
  QString month;  // "03", or "03-04" for a week that ends in the next month
  int week = 0;
  int sDay = 0;
  int eDay = 0;
  int workDays = 0;
  qint64 weekQu = 0;
  qint64 dayQu = 0;
};

struct MonthSundaysResult {
  int days = 0;
  int sundays = 0;
  QString list;  // "4,11,18,25"
};
MonthSundaysResult MonthSundays(int rocYear, int month);

// The plan week of a date: 1 + the Sundays from 2 January up to and including the date.
int planWeekOf(const QDate& date);

// The holidays a month's list names: its items split at commas, empty items (a trailing comma) left out.
QStringList holidayItems(const QString& hmList);

// The header values of the month rows shown: the average daily value (annual value over the total row's
// working days, rounded) and the total working days.
struct PlanHeader {
  double averageDayQu = 0;
  int totalWorkDays = 0;
};
PlanHeader planHeader(double annualValue, const std::vector<MonthPlanRow>& rows);

struct MonthPlan {
  std::vector<MonthPlanRow> rows;  // the twelve months and the total row, in that order
  int totalWorkDays = 0;
  qint64 planDayQu = 0;
};

// The annual value of a year; none when the year has no plan.
std::optional<double> annualValue(db::Connection& connection, int rocYear);
// Writes the year's U_Year row (a new plan).
void createYear(db::Connection& connection, int rocYear, qint32 value);

// Writes the thirteen month rows of a year that has none (all or none in one transaction), then reads them.
MonthPlan BuildMonthPlan(db::Connection& connection, int rocYear, double annual);
std::vector<MonthPlanRow> monthRowsOf(db::Connection& connection, int rocYear);

// The weeks of a year from the holiday lists of its month rows and the plan's daily value.
std::vector<WeekPlanRow> planWeeks(int rocYear, const std::vector<MonthPlanRow>& monthRows, qint64 planDayQu);
// Writes the weeks of a year that has none.
void BuildWeekPlan(db::Connection& connection, int rocYear, const std::vector<MonthPlanRow>& monthRows, qint64 planDayQu);
// Replaces the weeks of a year in one transaction: a failure keeps the weeks stored before.
void RebuildWeekPlan(db::Connection& connection, int rocYear, const std::vector<MonthPlanRow>& monthRows,
                     qint64 planDayQu);
// The week rows listed under a month row (its two-digit month in Monthm); none for the total row.
std::vector<WeekPlanRow> weekRowsOf(db::Connection& connection, int rocYear, const QString& month);

// Recalculations of the rows shown; each throws PlanError on a month or week without working days.
PlanHeader SpreadAnnualValue(double annual, std::vector<MonthPlanRow>& rows);
enum class MonthColumn { MonthQu, DayQu, HmList };
PlanHeader ApplyMonthEdit(size_t row, MonthColumn column, std::vector<MonthPlanRow>& rows, double annual);
enum class WeekColumn { WeekQu, DayQu };
void ApplyWeekEdit(WeekPlanRow& week, WeekColumn column);

// Stores the annual value and the month and week rows shown, in one transaction.
void storePlan(db::Connection& connection, int rocYear, double annual, const std::vector<MonthPlanRow>& months,
               const std::vector<WeekPlanRow>& weeks);

// A day's production target: the DayQu of the plan week that holds the day; 0 without one.
double dayTarget(db::Connection& connection, const QDate& day);

}  // namespace polt::reports
