/*
 * Turns work credits and job records into the texts that the performance and accuracy reports
 * show. The staff tables ask workerCredit for one user and one period at a time and format what it
 * returns, while the accuracy table reads the jobs itself and keeps running totals beside the
 * rows. The period helpers translate between dates and the captions shown to the user. Sums are
 * kept as unrounded numbers and become text last.
 */
#include "polt/reports/Performance.h"

#include <cmath>

#include "platform/grid/NumberFormat.h"
#include "platform/text/RocDates.h"
#include "polt/core/Helpers.h"
#include "polt/core/RocDates.h"
#include "polt/scheduling/ShopFloor.h"

namespace polt::reports {

namespace {

const QChar kCellBreak(13);
const QString kMoneyTwo = QStringLiteral("#,###,###,##0.00");
const QString kMoneyWhole = QStringLiteral("#,###,###,##0");

QString isoDay(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

QString monthText(const QDate& date) {
  return QStringLiteral("民國 %1/%2").arg(text::rocYear(date)).arg(date.month(), 2, 10, QLatin1Char('0'));
}

// Skips the three characters before the year: "民國 113/04" leaves "113/04", hence year 113 and
// month 4. The month is read from the last two characters, so an unpadded "113/4" yields "/4",
// which is no number, and gives the null date. The parameter hides the namespace of the same name,
// hence the leading :: below.
QDate monthTextToDate(const QString& text) {
  const QString rest = text.mid(3);
  const qsizetype slash = rest.indexOf(QLatin1Char('/'));
  if (slash < 0) return {};
  bool okYear = false, okMonth = false;
  const int year = rest.left(slash).toInt(&okYear);
  const int month = text.right(2).toInt(&okMonth);
  if (!okYear || !okMonth) return {};
  return ::text::rocDate(year, month, 1);
}

QString yearText(int rocYear) { return QStringLiteral("民國 %1年").arg(rocYear); }

int yearTextToRoc(const QString& text) { return text.mid(3).chopped(1).toInt(); }

QString rocSlashDate(const QDate& date) { return text::rocDateText(date); }

QString periodCaption(const QDate& first, const QDate& last) {
  return QStringLiteral("統計期間：") + rocSlashDate(first) + QStringLiteral(" ~ ") + rocSlashDate(last);
}

// Counting from the first of this month avoids month lengths: 2024-03-15 gives 2024-02-01 and
// 2024-02-29, and January leads to December of the year before.
std::pair<QDate, QDate> previousMonth(const QDate& today) {
  const QDate firstOfThis(today.year(), today.month(), 1);
  return {firstOfThis.addMonths(-1), firstOfThis.addDays(-1)};
}

// Bare dates work as bounds because text compares by prefix: "2024-05-01" sorts after "2024-04-30
// 23:59:59" but before "2024-05-01 00:00:00".
std::pair<QString, QString> periodMoments(const QDate& first, const QDate& last) {
  return {isoDay(first), isoDay(last.addDays(1))};
}

QString SecToHMText(double seconds) {
  // Rounding to whole minutes before splitting keeps the minutes below 60: 7190 seconds become 120
  // minutes, "2H0M". Both 90 and 150 seconds give "0H2M".
  const auto minutes = qint64(std::nearbyint(seconds / 60.0));  // the default rounding mode: halves to even
  return QStringLiteral("%1H%2M").arg(minutes / 60).arg(minutes % 60);
}

std::vector<StaffMonthRow> monthlyPerformance(db::Connection& connection, const QDate& first, const QDate& last) {
  std::vector<StaffMonthRow> rows;
  const db::Recordset users = connection.query(QStringLiteral("SELECT ID, Name FROM CUser ORDER BY rowid"));
  for (const auto& user : users.rows()) {
    StaffMonthRow row{NullToStr(user[0]), NullToStr(user[1]), {}, {}};
    const WorkerCredit credit = workerCredit(connection, row.id, first, last);
    if (credit.records > 0) {
      row.amount = credit.valued ? grid::formatNumber(credit.amount(), kMoneyTwo) : QStringLiteral("0");
      row.hours = SecToHMText(credit.seconds);
    } else {
      // Only deliveries: marked as such.
      if (credit.deliveries > 0 && credit.valued)
        row.amount = QStringLiteral("出貨:") + grid::formatNumber(credit.amount(), kMoneyTwo);
      // A user with neither records nor valued deliveries still gets a row, with an empty amount.
      row.hours = QStringLiteral("0");
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<StaffYearRow> annualPerformance(db::Connection& connection, int gregorianYear) {
  std::vector<StaffYearRow> rows;
  const db::Recordset users = connection.query(QStringLiteral("SELECT ID, Name FROM CUser ORDER BY rowid"));
  for (const auto& user : users.rows()) {
    StaffYearRow row{NullToStr(user[0]), NullToStr(user[1]), {}, {}};
    double total = 0;
    for (int month = 1; month <= 12; ++month) {
      const QDate first(gregorianYear, month, 1);
      const WorkerCredit credit = workerCredit(connection, row.id, first, first.addMonths(1).addDays(-1));
      // A month without a value keeps an empty text rather than "0" and adds nothing to the total.
      if (!credit.valued) continue;
      row.months[size_t(month - 1)] = grid::formatNumber(credit.amount(), kMoneyWhole);
      // Adds the unrounded amount, so the total can differ from the months as shown: two months of
      // 100.4 show 100 each but total 201.
      total += credit.amount();
    }
    row.total = grid::formatNumber(total, kMoneyWhole);
    rows.push_back(row);
  }
  return rows;
}

std::optional<QString> Accuracy::rateText(double hits, double total) {
  if (total == 0) return std::nullopt;
  return grid::formatNumber(hits / total * 100.0, QStringLiteral("0.00")) + QLatin1Char('%');
}

Accuracy deliveryAccuracy(db::Connection& connection, const QDate& first, const QDate& last, bool anyDelivery) {
  Accuracy result;
  const db::Recordset jobs = connection.query(
      QStringLiteral("SELECT SNum, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, OrderDate, DvrDate FROM Mark "
                     "WHERE OrderDate BETWEEN ? AND ? ORDER BY DvrDate IS NOT NULL, DvrDate, OrderDate"),
      {DateToRocNum(first), DateToRocNum(last)});
  for (const auto& j : jobs.rows()) {
    AccuracyRow row;
    row.serial = NullToStr(j[0]);
    row.orderAndIssue = NullToStr(j[1]) + kCellBreak + NullToStr(j[2]);
    row.product = NullToStr(j[3]) + kCellBreak + NullToStr(j[4]);
    row.quantity = NullToStr(j[5]);
    const qint64 due = j[6].toLongLong();
    row.dueDate = QString::number(due);
    const QDateTime delivered = QDateTime::fromString(j[7].toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    qint64 deliveryDay = 0;
    // A delivery moment that is null or does not parse leaves the day at 0, and the job counts as
    // undelivered.
    if (!j[7].isNull() && delivered.isValid()) {
      deliveryDay = DateToRocNum(delivered.date());
      row.delivered = rocSlashDate(delivered.date()) + kCellBreak + delivered.time().toString(QStringLiteral("HH:mm:ss"));
    }
    result.totalJobs += 1;
    // A job without a quantity counts among the jobs but adds nothing to either quantity sum.
    const bool hasQuantity = !j[5].isNull();
    if (hasQuantity) result.totalQuantity += j[5].toDouble();
    // The test for a day above 0 is needed because 0 would otherwise pass as on or before the due
    // day. Whole days are compared, so a delivery late on the due day is still a hit.
    if (deliveryDay > 0 && (anyDelivery || deliveryDay <= due)) {
      result.hitJobs += 1;
      if (hasQuantity) result.hitQuantity += j[5].toDouble();
    }
    result.rows.push_back(row);
  }
  return result;
}

}  // namespace polt::reports
