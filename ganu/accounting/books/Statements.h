#pragma once
#include <QString>
#include <array>

#include "ganu/accounting/books/Books.h"

// The income statement and the balance sheet: the accounts of the chart by class and group, each with its
// opening balance and the movements of the period from one pass over the vouchers.

namespace ganu::books {

// Summary: one line per four-character account, carrying the accounts whose codes begin with it; detail: one line
// per account.
enum class Depth { Summary, Detail };

// The income statement's layouts: the period with the year to date, with the same months a year earlier, the
// report form (subtotal and total columns), and one column per month.
enum class IncomeLayout { YearToDate = 0, PriorYear = 1, Report = 2, Monthly = 3 };

// A span of whole months, Gregorian years.
struct MonthSpan {
  int startYear = 0, startMonth = 1, endYear = 0, endMonth = 1;
  bool reversed() const { return endYear * 12 + endMonth < startYear * 12 + startMonth; }
};

// What an income statement adds up to, per amount column (the period, the comparison period or each month): the
// totals of classes D to H as shown and the three results.
struct IncomeFigures {
  std::vector<std::array<double, 5>> classTotals;
  std::vector<double> gross, operating, result;
};

// The income statement's grid columns: the account code, name and side, then the amounts. Layouts 0 and 1 hold the
// period's amount and ratio and the comparison's amount and ratio; layout 2 the amount, subtotal and total; the
// monthly layout one amount per month.
namespace incomecol {
constexpr int kCode = 1, kName = 2, kSide = 3;
constexpr int kAmount = 4, kRatio = 5, kOtherAmount = 6, kOtherRatio = 7;
constexpr int kReportSubtotal = 5, kReportTotal = 6;
constexpr int kFirstMonth = 4;
}  // namespace incomecol

Book IncomeColumns(IncomeLayout layout, const MonthSpan& span);
// Refused for a span whose end month lies before its start month (MonthOrderText).
Book IncomeStatement(const MonthSpan& span, IncomeLayout layout, Depth depth, RunProgress* progress = nullptr,
                     IncomeFigures* figures = nullptr);
QString MonthOrderText();

// The balance sheet: assets on the left, liabilities and equity on the right; the result of the period (the
// accounts of classes D to I) is carried into equity, so that both sides balance. When they still differ (opening
// balances that do not balance, codes outside the chart), `balanced` is false.
struct BalanceFigures {
  double assets = 0, liabilities = 0, equity = 0, result = 0;
  bool balanced = true;
};
// The balance sheet's grid: the half of the assets, a narrow gap, the half of liabilities and equity; each half
// holds a line's account code, text, side, amount and ratio.
enum class SheetCol : int { Code, Name, Side, Amount, Ratio };
constexpr int kSheetHalfCols = 5;
enum class SheetHalf : int { Assets = 0, LiabilitiesAndEquity = kSheetHalfCols + 1 };
// The grid column of a half's column.
constexpr int sheetColumn(SheetHalf half, SheetCol col) { return int(half) + int(col); }
Book BalanceSheetColumns();
Book BalanceSheet(qint32 from, qint32 to, Depth depth, RunProgress* progress = nullptr, BalanceFigures* figures = nullptr);
QString UnbalancedSheetText(const BalanceFigures& figures);

}  // namespace ganu::books
