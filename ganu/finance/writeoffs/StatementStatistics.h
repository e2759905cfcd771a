#pragma once
// The statement statistics apart from their window: the statements of one month or a range of months summed per
// statement or per partner (the summary), or listed with their lines (the detail), for one side at a time. Only
// reads.
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/finance/statements/StatementKinds.h"
#include "platform/grid/MadeRows.h"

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

struct StatisticsRow {
  StatRowKind kind = StatRowKind::Result;
  QStringList cells;  // grid columns 0 .. 6 (summary) or 0 .. 8 (detail); column 0 is always empty
};

// One side of a statistics fill: its rows in grid order (below the heading row) and the sums of its statements'
// totals and outstanding amounts, formed from the stored values. The rows are kept in a compact form and their
// texts written when a row is read.
struct StatisticsSide {
  grid::MadeRows<StatisticsRow> rows;
  double total = 0;
  double open = 0;
};

// Summary: one row per statement (one month) or per partner (a range), then the totals row "合計：". Columns:
// 1 the number (or "start~end"), 2 the partner's name, 3 total, 4 outstanding, 5 contact person and telephone,
// 6 the statement's note (one month only).
StatisticsSide SummaryStatistics(StatementKind kind, const StatisticsOptions& options);

// Detail: per statement a header row, its lines, a totals row and a separator; the last separator becomes the
// grand-total row "合計：" (a side without statements has that row alone, reading 0 / 0).
StatisticsSide DetailStatistics(StatementKind kind, const StatisticsOptions& options);

// The amount format of the statistics: whole units with thousands separators.
QString wholeAmount(double value);

}  // namespace ganu::finance::writeoffs
