#pragma once
#include <QString>
#include <vector>

#include "ganu/documents/TradeRecord.h"

// A goods receipt (進貨單) and its lines (進貨單明細): the window reads it from its header and grid, the
// conversions into receipts write its lines.

namespace ganu {
class SaveRun;
}

namespace ganu::purchase::receipts {

struct GoodsReceiptLine : documents::TradeLine {};

struct GoodsReceipt : documents::InvoicedTradeHeader {
  bool inStock = false;    // 狀況: the receipt moves stock
  bool accepted = false;   // 委外: 驗收進貨
  int stockMode = 0;       // Ts
  std::vector<GoodsReceiptLine> lines;
};

// Inside the run (which holds the receipt's file): the line stored under the receipt `number`.
void WriteGoodsReceiptLine(SaveRun& run, const QString& number, const GoodsReceiptLine& line);

}  // namespace ganu::purchase::receipts
