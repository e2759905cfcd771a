#include "polt/reports/Performance.h"

#include <cmath>

#include "platform/grid/NumberFormat.h"
#include "polt/core/Helpers.h"
#include "polt/core/RocDates.h"

namespace polt::reports {

namespace {

const QChar kCellBreak(13);
const QString kMoneyTwo = QStringLiteral("#,###,###,##0.00");
const QString kMoneyWhole = QStringLiteral("#,###,###,##0");

QString isoDay(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

QString monthText(const QDate& date) {
  return QStringLiteral("民國 %1/%2").arg(date.year() - 1911).arg(date.month(), 2, 10, QLatin1Char('0'));
}

QDate monthTextToDate(const QString& text) {
  const QString rest = text.mid(3);
  const qsizetype slash = rest.indexOf(QLatin1Char('/'));
  if (slash < 0) return {};
  bool okYear = false, okMonth = false;
  const int year = rest.left(slash).toInt(&okYear);
  const int month = text.right(2).toInt(&okMonth);
  if (!okYear || !okMonth) return {};
  return QDate(year + 1911, month, 1);
}

QString yearText(int rocYear) { return QStringLiteral("民國 %1年").arg(rocYear); }

int yearTextToRoc(const QString& text) { return text.mid(3).chopped(1).toInt(); }

QString rocSlashDate(const QDate& date) {
  return QString::number(date.year() - 1911) + date.toString(QStringLiteral("/MM/dd"));
}

QString periodCaption(const QDate& first, const QDate& last) {
  return QStringLiteral("統計期間：") + rocSlashDate(first) + QStringLiteral(" ~ ") + rocSlashDate(last);
}

std::pair<QDate, QDate> previousMonth(const QDate& today) {
  const QDate firstOfThis(today.year(), today.month(), 1);
  return {firstOfThis.addMonths(-1), firstOfThis.addDays(-1)};
}

std::pair<QString, QString> periodMoments(const QDate& first, const QDate& last) {
  return {isoDay(first), isoDay(last.addDays(1))};
}

QString SecToHMText(double seconds) {
  const auto minutes = qint64(std::nearbyint(seconds / 60.0));  // the default rounding mode: halves to even
  return QStringLiteral("%1H%2M").arg(minutes / 60).arg(minutes % 60);
}

std::vector<StaffMonthRow> monthlyPerformance(db::Connection& connection, const QDate& first, const QDate& last) {
  const auto [from, to] = periodMoments(first, last);
  std::vector<StaffMonthRow> rows;
  const db::Recordset users = connection.query(QStringLiteral("SELECT ID, Name FROM CUser ORDER BY rowid"));
  for (const auto& user : users.rows()) {
    StaffMonthRow row{NullToStr(user[0]), NullToStr(user[1]), {}, {}};
    const db::Recordset work = connection.query(
        QStringLiteral("SELECT count(*), sum(s.MarkQ * m.Amount), sum(s.HTime) FROM Mark_son s "
                       "JOIN Mark m ON m.SNum = s.SNum WHERE s.Worker = ? AND s.EDate >= ? AND s.EDate < ?"),
        {row.id, from, to});
    if (work.value(0, 0).toInt() > 0) {
      const QVariant amount = work.value(0, 1);
      const QVariant time = work.value(0, 2);
      row.amount = amount.isNull() ? QStringLiteral("0") : grid::formatNumber(amount.toDouble(), kMoneyTwo);
      row.hours = time.isNull() ? QStringLiteral("0") : SecToHMText(time.toDouble());
    } else {
      const QVariant delivered = connection.scalar(
          QStringLiteral("SELECT sum(Amount * MarkQ) FROM Mark WHERE DvrUser = ? AND DvrDate >= ? AND DvrDate < ?"),
          {row.id, from, to});
      if (!delivered.isNull()) row.amount = QStringLiteral("出貨:") + grid::formatNumber(delivered.toDouble(), kMoneyTwo);
      row.hours = QStringLiteral("0");
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<StaffYearRow> annualPerformance(db::Connection& connection, int gregorianYear) {
  const QString from = QStringLiteral("%1-01-01").arg(gregorianYear, 4, 10, QLatin1Char('0'));
  const QString to = QStringLiteral("%1-01-01").arg(gregorianYear + 1, 4, 10, QLatin1Char('0'));
  std::vector<StaffYearRow> rows;
  const db::Recordset users = connection.query(QStringLiteral("SELECT ID, Name FROM CUser ORDER BY rowid"));
  for (const auto& user : users.rows()) {
    StaffYearRow row{NullToStr(user[0]), NullToStr(user[1]), {}, {}};
    const db::Recordset months = connection.query(
        QStringLiteral("SELECT CAST(substr(s.EDate, 6, 2) AS INTEGER), sum(s.MarkQ * m.Amount) FROM Mark_son s "
                       "JOIN Mark m ON m.SNum = s.SNum WHERE s.Worker = ? AND s.EDate >= ? AND s.EDate < ? "
                       "GROUP BY 1 ORDER BY 1"),
        {row.id, from, to});
    double total = 0;
    for (const auto& m : months.rows()) {
      const int month = m[0].toInt();
      if (month < 1 || month > 12 || m[1].isNull()) continue;
      row.months[size_t(month - 1)] = grid::formatNumber(m[1].toDouble(), kMoneyWhole);
      total += m[1].toDouble();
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
    if (!j[7].isNull() && delivered.isValid()) {
      deliveryDay = DateToRocNum(delivered.date());
      row.delivered = rocSlashDate(delivered.date()) + kCellBreak + delivered.time().toString(QStringLiteral("HH:mm:ss"));
    }
    result.totalJobs += 1;
    const bool hasQuantity = !j[5].isNull();
    if (hasQuantity) result.totalQuantity += j[5].toDouble();
    if (deliveryDay > 0 && (anyDelivery || deliveryDay <= due)) {
      result.hitJobs += 1;
      if (hasQuantity) result.hitQuantity += j[5].toDouble();
    }
    result.rows.push_back(row);
  }
  return result;
}

}  // namespace polt::reports
