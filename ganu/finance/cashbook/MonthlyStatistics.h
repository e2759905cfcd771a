#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The cash book's monthly statistics apart from the window: which months a range holds, the sums of the two
// journals by month key, the month's net sales and purchases from the trade documents, and the texts of a month
// row and of the total row as the grid shows them.

namespace ganu::finance::cashbook {

// The first day of the month of a ROC year and month as typed ("113", "05"); none when they form no date.
std::optional<QDate> StatisticsMonth(const QString& rocYear, const QString& month);
// The labels of the months from `start` to `end` ("113/05", "99/12"); none when the end lies before the start.
QStringList StatisticsMonths(const QDate& start, const QDate& end);
// The month key of a label: the "/" removed, zero-padded to five characters ("99/12" gives "09912").
QString MonthKeyOfLabel(const QString& label);

// The sums of a journal's pages whose number begins with the month key (0 for a month without pages).
struct MonthSums {
  double subtotal = 0;  // 小計合
  double tax = 0;       // 稅金合
  double total = 0;     // 總計合
};
MonthSums JournalMonthSums(const QString& journalTable, const QString& monthKey);
// The totals of the deliveries less those of the sales returns dated in the month, and of the goods receipts less
// the purchase returns (days 01 to 31 of the month, whatever a document's state).
double GetMonthNetSales(const QString& monthKey);
double GetMonthNetPurchases(const QString& monthKey);

// The texts of a month row's seven amounts, the receipts' three sums, the payments' three and 盈虧, in the order the
// statistics window shows them from left to right: with the trade figures the journal total, the month's net sales
// (or purchases) and their sum; without them the three sums of each journal. 盈虧 is the receipts' shown total less
// the payments'.
using StatisticsCells = std::array<QString, 7>;
StatisticsCells MonthRow(const QString& monthKey, bool withTrade);

// The running totals of the amount columns: each adds the value its cells show.
class StatisticsTotals {
 public:
  void add(const StatisticsCells& row);
  StatisticsCells texts() const;

 private:
  std::array<double, 7> sums_{};
};

// "#,##0": grouped whole units, halves away from zero.
QString AmountText(double value);

}  // namespace ganu::finance::cashbook
