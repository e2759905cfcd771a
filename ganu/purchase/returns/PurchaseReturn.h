#pragma once
#include <QString>
#include <vector>

#include "ganu/documents/TradeRecord.h"

// A purchase return (進退單) and its lines (進退單明細): the window reads it from its header and grid, the import
// of goods-receipt lines writes its lines into the grid.

namespace ganu::purchase::returns {

// Its 單號 (marks) is the goods receipt the line is sent back from.
struct PurchaseReturnLine : documents::TradeLine {};

struct PurchaseReturn : documents::InvoicedTradeHeader {
  bool outOfStock = false; // 狀況: the goods leave stock
  bool outsourced = false; // 委外: 委外進貨
  std::vector<PurchaseReturnLine> lines;
};

}  // namespace ganu::purchase::returns
