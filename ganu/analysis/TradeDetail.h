#pragma once
#include <QString>
#include <functional>

#include "ganu/analysis/AnalysisRun.h"
#include "ganu/core/RunProgress.h"

// The trade details of a period grouped by party: the delivery-note lines per customer, the goods-receipt lines
// per supplier or the delivery-note lines per salesperson, each group followed by the return lines of the same
// party and a subtotal block (with tax rows when asked), and a grand total when no party is chosen.
//
// A customer or supplier group is one party code, whatever names its documents carry, and its returns are those
// of that code; a party with returns but no document line in the period still forms a group of its returns. A
// salesperson left empty and one never written are the same group. Supplier groups are taxed at the purchase
// rate, customer and salesperson groups at the sales rate.
//
// The walk reads the documents and the returns in party order side by side, so it holds one row at a time
// whatever the number of lines.

namespace ganu::analysis {

enum class DetailParty { Customers = 0, Suppliers = 1, Salespeople = 2 };

struct TradeDetailQuery {
  DetailParty party = DetailParty::Customers;
  qint32 from = 0, to = 0;
  QString product;       // 品號; empty: every product
  QString partyCode;     // the party filter is on when this is not empty
  QString partyName;     // the salesperson's name (業務員 holds names)
  bool showTax = false;  // "顯示稅金"
  int productText = 0;   // Sys / TradDIPrt: 0 品號 + " " + 品名, 1 品號, any other 品名
};

// One row of the result grid, columns 0 to 8 (column 8 the row's marker).
struct DetailRow {
  enum Kind { GroupHeader, Line, ReturnLine, Subtotal, Tax, Total, GrandCaption, GrandAmount };
  Kind kind = Line;
  QString party;  // GroupHeader: the party's text
  qint32 date = 0;
  QString number, code, name, unit;
  int productText = 0;  // how the product shows: as TradeDetailQuery::productText
  int counter = 0;      // Line and ReturnLine: the line's number in its group, the row's marker
  double quantity = 0, price = 0, amount = 0;  // Subtotal: the sums; Tax and Total, GrandAmount: the amount
  QString marker;  // the other rows' marker
  bool withTax = false;  // Subtotal: tax rows follow, and the row reads "合計："
};

struct TradeDetailTotals {
  int groups = 0;
  qint64 lines = 0;
  double grandAmount = 0;  // main lines less return lines, unrounded
  double taxTotal = 0;
};

// Walks the result, handing each row to `sink` in grid order.
TradeDetailTotals walkTradeDetail(const TradeDetailQuery& query, const std::function<void(const DetailRow&)>& sink,
                                  RunProgress* progress = nullptr);

// The grid texts of a row, columns 0 to 8, with the numbers in the quantity and price patterns.
QStringList detailCells(const DetailRow& row);

}  // namespace ganu::analysis
