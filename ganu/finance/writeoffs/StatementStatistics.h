#pragma once
// The statement statistics apart from their window: the statements of one month or a range of months summed per
// statement or per partner (the summary), or listed with their lines (the detail), for one side at a time. Only
// reads.
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/finance/statements/StatementKinds.h"
#include "platform/grid/Listing.h"

namespace grid {
struct GridColumn;
}  // namespace grid

namespace ganu::finance::writeoffs {

using statements::StatementKind;

constexpr int kStatisticsFunction = 74;
inline const QString kStatisticsName = QStringLiteral("應收付款統計");

struct StatisticsOptions {
  QString startKey;          // statement month yyyMM
  QString endKey;            // the range's last month, used when `range`
  bool range = false;        // 統計至
  QString partner;           // one partner code; empty = all
  bool openOnly = false;     // 僅列出有未收/付款之公司
  bool sortByOpen = false;   // 按收款金額排序: ascending outstanding amount
};

// The kinds of rows a statistics grid holds.
enum class StatRowKind { Result, Totals, StatementHeader, StatementLine, StatementTotals, Separator, GrandTotal };

// The summary's columns by name; column 0 is the grid's fixed column, always empty, and kCount the number of
// columns. The totals row shows "合計：" under kNumber.
namespace summarycol {
enum : int { kNumber = 1, kPartner, kTotal, kOpen, kContact, kNote, kCount };
}  // namespace summarycol

// The detail's columns by name, as a statement's lines fill them. Its other rows reuse them: a statement's header
// shows its number under kNumber, "公司名稱：" under kDate and the partner under kItem; a statement's totals row
// its label under kDate, the total and outstanding amount under kItem and the quantity and amount of its lines
// under kQuantity and kAmount; the grand total "合計：" under kNumber and its two sums under kItem.
namespace detailcol {
enum : int { kNumber = 1, kDate, kItem, kQuantity, kUnit, kPrice, kAmount, kTax, kCount };
}  // namespace detailcol

// The grid columns of one side's statistics, the summary's or the detail's; `range` when they cover a range of
// months.
std::vector<grid::GridColumn> StatisticsColumns(StatementKind kind, bool detail, bool range);

struct StatisticsRow {
  StatRowKind kind = StatRowKind::Result;
  QStringList cells;  // summarycol or detailcol, column 0 included
};

// One side of a statistics fill: its rows in grid order (below the heading row) and the sums of its statements'
// totals and outstanding amounts, formed from the stored values. The rows are kept in a compact form and their
// texts written when a row is read.
struct StatisticsSide {
  grid::Listing<StatisticsRow> rows;
  double total = 0;
  double open = 0;
};

// Summary: one row per statement (one month) or per partner (a range), then the totals row "合計：". The number
// column of a range reads "start~end"; the note is the statement's (one month only).
StatisticsSide SummaryStatistics(StatementKind kind, const StatisticsOptions& options);

// Detail: per statement a header row, its lines, a totals row and a separator; the last separator becomes the
// grand-total row "合計：" (a side without statements has that row alone, reading 0 / 0).
StatisticsSide DetailStatistics(StatementKind kind, const StatisticsOptions& options);

// The amount format of the statistics: whole units with thousands separators.
QString wholeAmount(double value);

}  // namespace ganu::finance::writeoffs
