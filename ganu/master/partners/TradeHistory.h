#pragma once
#include <QString>
#include <vector>

#include "ganu/master/partners/PartnerSide.h"

namespace grid {
class FlexGrid;
}

// The trading history of one partner over a period: every line of the partner's delivery notes, goods receipts,
// sales returns and purchase returns, oldest first, with a running balance of the line totals (each kind with this
// side's sign) and the totals. The lines are staged in the workstation's own 交易歷史 of the scratch file, which
// every refill empties first. A document kind whose tables the trade file does not hold yet is passed over.

namespace ganu::partners {

// The product filter of the history: the line column compared (品名 or 品號) and the text it must equal.
struct HistoryFilter {
  QString column = QStringLiteral("品名");
  QString text;  // empty: no filter
};

struct HistoryLine {
  qint32 date = 0;
  QString product;   // 品號 + " " + 品名
  QString number;    // the kind's mark + the document number
  QString quantity;  // 數量 in gQtyFmt followed by 單位
  double price = 0;
  double amount = 0;
  double count = 0;  // 數量
  int sign = 1;
};

// One row of the list as shown.
struct HistoryRow {
  QString date, product, number, quantity, price, amount, balance;
};

struct TradeHistory {
  std::vector<HistoryRow> rows;
  double quantityTotal = 0;  // unrounded sums with the kinds' signs
  double amountTotal = 0;
  QString quantityTotalText;  // "#,##" + gQtyFmt
  QString amountTotalText;    // "#,##" + gPriceFmt
};

// The history's lines of a partner code between two date numbers (both included), in write order: kind by
// kind, the supplier side newest first within a kind. A filter column other than 品名 and 品號 is refused.
std::vector<HistoryLine> readHistoryLines(const PartnerSide& side, const QString& code, qint32 from, qint32 to,
                                          const HistoryFilter& filter);
// Stages the lines in 交易歷史 (emptied first) and gives the list sorted by date (ties in write order) with its
// running balance built from the shown amounts, as the users add them up, and the unrounded totals.
TradeHistory FillTradeHistory(const PartnerSide& side, const QString& code, qint32 from, qint32 to,
                              const HistoryFilter& filter);
TradeHistory buildHistory(std::vector<HistoryLine> lines);

// The grid of the history tab: eight columns, the header row and one empty row.
void SetupHistoryGrid(grid::FlexGrid& grid);
// Lays the grid out afresh and fills it: one row per line, then the totals row "合計：" when there is a line.
void showHistory(grid::FlexGrid& grid, const TradeHistory& history);

}  // namespace ganu::partners
