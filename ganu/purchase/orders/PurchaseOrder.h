#pragma once
#include <QString>
#include <vector>

#include "ganu/documents/TradeRecord.h"

// A purchase order (採購單) and its lines (採購單明細), as its window shows it, its conversion into receipts reads
// it and other functions write new ones.

namespace ganu::purchase::orders {

// Its 單號 (marks) are the receipts that took the line.
struct PurchaseOrderLine : documents::TradeLine {
  double delivered = 0; // 已交量
  qint32 due = 0;       // 預交日 (yyyymmdd, 0 = none)
};

struct PurchaseOrder : documents::ScheduledTradeHeader {
  QString link{};        // 批轉單號: the receipt a whole conversion made
  std::vector<PurchaseOrderLine> lines;
};

}  // namespace ganu::purchase::orders
