#pragma once
#include <vector>

#include "ganu/documents/TradeRecord.h"

// A return (銷退單 or 堪退單) and its lines (明細): the window reads it from its header and grid by column name;
// the save plans its voucher and its stock from it.

namespace ganu::sales::returns {

struct SalesReturnLine : documents::TradeLine {};

struct SalesReturn : documents::InvoicedTradeHeader {
  bool inStock = false;     // 狀況: the return moves stock
  bool outsourced = false;  // 委外: 委外進貨 (stored by the sales return only)
  std::vector<SalesReturnLine> lines;
};

}  // namespace ganu::sales::returns
