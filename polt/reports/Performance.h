#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

// The staff-performance and delivery-accuracy figures of the production reports. A day runs from midnight to
// midnight; a job's Amount is its amount for one item, so a work record is credited its quantity times the job's
// Amount, and a delivered job Amount times its quantity.

namespace polt::reports {

// "民國 113/04": the month of `date`.
QString monthText(const QDate& date);
// The first day of the month a month text names; the null date for a text that names none.
QDate monthTextToDate(const QString& text);
// "民國 113年".
QString yearText(int rocYear);
// The ROC year of a year text; 0 for a text that names none.
int yearTextToRoc(const QString& text);
// "113/04/01": the ROC year, two-digit month and day.
QString rocSlashDate(const QDate& date);
// "統計期間：113/04/01 ~ 113/04/30".
QString periodCaption(const QDate& first, const QDate& last);
// The previous calendar month of `today`: its first and last day.
std::pair<QDate, QDate> previousMonth(const QDate& today);
// The moments that bound a period of whole days, as stored moments compare: first day 00:00:00 inclusive,
// the day after the last exclusive.
std::pair<QString, QString> periodMoments(const QDate& first, const QDate& last);

// Working seconds as "3H20M": minutes rounded to the nearest, halves to the even one.
QString SecToHMText(double seconds);

// One user's line of the monthly staff performance: id, name, the amount text and the working-time text.
struct StaffMonthRow {
  QString id;
  QString name;
  QString amount;
  QString hours;
};
// Every user in the user table's order, credited with the work records that ended in the period (every process;
// a running record counts nowhere), or, without any, with the jobs the user delivered in the period ("出貨:").
std::vector<StaffMonthRow> monthlyPerformance(db::Connection& connection, const QDate& first, const QDate& last);

// One user's line of the annual staff performance: id, name, the twelve month texts and the year's total.
struct StaffYearRow {
  QString id;
  QString name;
  std::array<QString, 12> months;
  QString total;
};
// The output amount of each month of the Gregorian year by the end time of the records. The year's total is the
// exact sum of the months, rounded once when it is shown.
std::vector<StaffYearRow> annualPerformance(db::Connection& connection, int gregorianYear);

// The delivery-date accuracy of the jobs due in a period.
struct AccuracyRow {
  QString serial;
  QString orderAndIssue;  // order number, carriage return, issue number
  QString product;        // product number, carriage return, product name
  QString quantity;
  QString dueDate;        // the plain ROC date number
  QString delivered;      // "113/05/20", carriage return, the time; empty when not delivered
};
struct Accuracy {
  std::vector<AccuracyRow> rows;
  double totalJobs = 0;
  double hitJobs = 0;
  double totalQuantity = 0;
  double hitQuantity = 0;
  // "66.67%": hits of total; none when the total is 0 (nothing was due, or no quantity).
  static std::optional<QString> rateText(double hits, double total);
};
// Jobs whose due date lies in the period, undelivered first, then by delivery time and due date. A job delivered
// on or before its due day is a hit; with `anyDelivery` every delivered job is.
Accuracy deliveryAccuracy(db::Connection& connection, const QDate& first, const QDate& last, bool anyDelivery);

}  // namespace polt::reports
