#pragma once
#include <QString>
#include <functional>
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

struct HistoryTotals {
  double quantity = 0;  // unrounded sums with the kinds' signs
  double amount = 0;
  QString quantityText;  // "#,##" + gQtyFmt
  QString amountText;    // "#,##" + gPriceFmt
};

struct TradeHistory {
  std::vector<HistoryRow> rows;
  HistoryTotals totals;
};

// One row of the list while it is walked: the line and its shown texts.
struct HistoryRowView {
  const QString& date;
  const HistoryLine& line;
  const QString& price;
  const QString& amount;
  QString balance;
};

// The statement of one kind's lines: ?1 and ?2 the period, ?3 the partner code, ?4 the kind's mark, ?5 the text
// of the filter column when one is named (a column the caller has checked).
QString historyStatement(const PartnerSide& side, const HistoryKind& kind, const QString& filterColumn = {});
// The history's lines of a partner code between two date numbers (both included), in write order: kind by
// kind, the supplier side newest first within a kind. A filter column other than 品名 and 品號 is refused.
std::vector<HistoryLine> readHistoryLines(const PartnerSide& side, const QString& code, qint32 from, qint32 to,
                                          const HistoryFilter& filter);
// Walks the lines in list order, sorted by date (ties in write order), with the running balance built from the
// shown amounts as the users add them up; gives the unrounded totals.
HistoryTotals walkHistory(const std::vector<HistoryLine>& lines,
                          const std::function<void(const HistoryRowView&)>& each);
// The list as rows of texts.
TradeHistory buildHistory(const std::vector<HistoryLine>& lines);
// The lines read, staged in 交易歷史 and listed.
TradeHistory FillTradeHistory(const PartnerSide& side, const QString& code, qint32 from, qint32 to,
                              const HistoryFilter& filter);
// Empties the workstation's 交易歷史 and writes the lines into it, numbered in write order.
void stageHistory(const std::vector<HistoryLine>& lines);

// The grid of the history tab: eight columns, the header row and one empty row.
void SetupHistoryGrid(grid::FlexGrid& grid);
// The columns of the history grid.
namespace historycol {
constexpr int kDate = 1;
constexpr int kProduct = 2;
constexpr int kNumber = 3;
constexpr int kQuantity = 4;
constexpr int kPrice = 5;
constexpr int kAmount = 6;
constexpr int kBalance = 7;
constexpr int kCount = 8;
}  // namespace historycol
// Lays the grid out afresh and fills it with the list of the lines: one row per line, then the totals row
// "合計：" when there is a line.
void showHistory(grid::FlexGrid& grid, const std::vector<HistoryLine>& lines);

}  // namespace ganu::partners
