/*
 * Turns a range of ROC months into the texts of a statistics grid. Typed years and months become
 * first-of-month dates, the dates become labels, and each label becomes a five-character key that
 * selects the month's records from the journals on gConnAcct and the trade documents on
 * gConnTrade. MonthRow formats the sums; the result, the trade-mode totals and StatisticsTotals
 * are then computed from those texts rather than from the raw figures.
 */
#include "ganu/finance/cashbook/MonthlyStatistics.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::cashbook {

namespace {

constexpr int kRocOffset = 1911;

// The date numbers of day 01 and day 31 of a month key's month.
std::pair<qint64, qint64> monthDates(const QString& monthKey) {
  // The key is cut by position, so it needs its five characters: "11305" gives 113 + 1911 = 2024
  // and month 5, hence 20240501 and 20240531.
  const qint64 year = monthKey.left(3).toLongLong() + kRocOffset;
  const qint64 month = monthKey.mid(3, 2).toLongLong();
  const qint64 yyyymm = year * 100 + month;
  // The bounds are only compared as numbers, so day 31 also closes a shorter month without having
  // to exist.
  return {yyyymm * 100 + 1, yyyymm * 100 + 31};
}

// A table name cannot be bound as a parameter, so it is quoted into the statement while the two
// dates are bound.
double sumOf(const QString& table, const QString& monthKey) {
  const auto [from, to] = monthDates(monthKey);
  return text::readNumber(openConnection(&Session::gConnTrade)
                              .scalar(QStringLiteral("SELECT SUM(總計) FROM ") + db::quoteId(table) +
                                          QStringLiteral(" WHERE 日期 BETWEEN ? AND ?"),
                                      {from, to}));
}

double shown(const QString& cell) { return text::readNumber(cell); }

}  // namespace

std::optional<QDate> StatisticsMonth(const QString& rocYear, const QString& month) {
  const std::optional<double> year = text::readTypedNumber(rocYear);
  const std::optional<double> m = text::readTypedNumber(month);
  // Blank text is refused here separately, whatever number it would read as.
  if (!year || !m || rocYear.trimmed().isEmpty() || month.trimmed().isEmpty()) return std::nullopt;
  const QDate date(text::clampToInt<int>(*year) + kRocOffset, text::clampToInt<int>(*m), 1);
  if (!date.isValid()) return std::nullopt;
  return date;
}

QStringList StatisticsMonths(const QDate& start, const QDate& end) {
  // Counts both end months: 113/11 to 114/02 gives 24302 - 24299 + 1 = 4. An end before the start
  // gives zero or less, and the loop adds nothing.
  const int count = (end.year() * 12 + end.month()) - (start.year() * 12 + start.month()) + 1;
  QStringList labels;
  for (int k = 0; k < count; ++k) {
    const QDate d = start.addMonths(k);
    labels << QStringLiteral("%1/%2").arg(d.year() - kRocOffset).arg(d.month(), 2, 10, QLatin1Char('0'));
  }
  return labels;
}

QString MonthKeyOfLabel(const QString& label) {
  QString key = label;
  key.remove(QLatin1Char('/'));
  // The padding keeps year and month at fixed positions, which both monthDates and the journals'
  // substr comparison rely on.
  return key.rightJustified(5, QLatin1Char('0'));
}

MonthSums JournalMonthSums(const QString& journalTable, const QString& monthKey) {
  const db::Recordset sums = openConnection(&Session::gConnAcct)
                                 .query(QStringLiteral("SELECT SUM(小計合), SUM(稅金合), SUM(總計合) FROM ") +
                                            db::quoteId(journalTable) + QStringLiteral(" WHERE substr(編號, 1, 5) = ?"),
                                        {monthKey});
  if (sums.isEmpty()) return {};
  return {text::readNumber(sums.value(0, 0)), text::readNumber(sums.value(0, 1)), text::readNumber(sums.value(0, 2))};
}

double GetMonthNetSales(const QString& monthKey) {
  return sumOf(QStringLiteral("出貨單"), monthKey) - sumOf(QStringLiteral("銷退單"), monthKey);
}

double GetMonthNetPurchases(const QString& monthKey) {
  return sumOf(QStringLiteral("進貨單"), monthKey) - sumOf(QStringLiteral("進退單"), monthKey);
}

QString AmountText(double value) { return grid::formatNumber(value, QStringLiteral("#,##0")); }

StatisticsCells MonthRow(const QString& monthKey, bool withTrade) {
  StatisticsCells c;
  const MonthSums receipts = JournalMonthSums(QStringLiteral("日常帳收款"), monthKey);
  if (withTrade) {
    c[0] = AmountText(receipts.total);
    c[1] = AmountText(GetMonthNetSales(monthKey));
    // Adds the rounded texts: 100.4 and 200.4 show as 100 and 200, so the total is 300, not the
    // 301 that 300.8 would round to.
    c[2] = AmountText(shown(c[0]) + shown(c[1]));
  } else {
    c[0] = AmountText(receipts.subtotal);
    c[1] = text::numberText(receipts.tax);
    c[2] = text::numberText(receipts.total);
  }
  const MonthSums payments = JournalMonthSums(QStringLiteral("日常帳付款"), monthKey);
  if (withTrade) {
    c[3] = AmountText(payments.total);
    c[4] = AmountText(GetMonthNetPurchases(monthKey));
    c[5] = AmountText(shown(c[3]) + shown(c[4]));
  } else {
    c[3] = AmountText(payments.subtotal);
    c[4] = AmountText(payments.tax);
    c[5] = AmountText(payments.total);
  }
  c[6] = AmountText(shown(c[2]) - shown(c[5]));
  return c;
}

// Takes the row's texts, so three months of 100.4, each shown as 100, total 300 and not 301.
void StatisticsTotals::add(const StatisticsCells& row) {
  for (size_t i = 0; i < row.size(); ++i) sums_[i] += shown(row[i]);
}

StatisticsCells StatisticsTotals::texts() const {
  StatisticsCells c;
  for (size_t i = 0; i < c.size(); ++i) c[i] = AmountText(sums_[i]);
  return c;
}

}  // namespace ganu::finance::cashbook
