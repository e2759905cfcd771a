#pragma once
#include <QString>
#include <QVariant>
#include <vector>

#include "ganu/documents/TradeRecord.h"

#include "ganu/core/StockPosting.h"

// The writing of outsourced receipts (委入單) that the conversions share: a receipt removed with what it put into
// stock, lines appended after the stored ones with their goods into stock, and the amounts rewritten from the
// stored lines as the receipt window computes them.

namespace ganu {
class SaveRun;
}

namespace ganu::purchase::outsourcing {

// The function items of the two outsourced documents: their rights and the function numbers of their locks.
inline constexpr int kDeliveryFunction = 29;
inline constexpr int kReceiptFunction = 30;

struct ReceiptLine {
  QString code{}, name{}, spec{}, process{}, unit{};
  double quantity = 0, price = 0, amount = 0;
  qint64 due = 0;
  QVariant delivered = 0;  // 已交量
  QVariant note{};           // 明細備註; Null: none
};

// An outsourced receipt as its window shows it: the header by column and its lines.
struct OutsourcedReceipt : documents::ScheduledTradeHeader {
  // supplierCode: the processor
  QString source{};          // 批轉來源: the delivery or work order it came from
  QString statement{};       // 對帳單號
  bool inStock = false;      // 狀況: the goods came into stock
  bool withMaterial = false; // 帶料
  std::vector<ReceiptLine> lines;
};

// Inside the run: the stored receipt's stock given back (when it took its goods into stock), its lines and its row
// deleted.
void RemoveReceipt(SaveRun& run, const QString& number);

// Inside the run: `lines` appended to the receipt, numbered after the lines it has; their goods are put into
// `stock` when it is given.
void AppendReceiptLines(SaveRun& run, const QString& number, const std::vector<ReceiptLine>& lines, StockPlan* stock);

// Inside the run: the receipt's amounts from its stored lines' 小計, its discount rate, allowance, cash and tax
// mode at the purchase rate, as its window computes them.
void RewriteReceiptTotals(SaveRun& run, const QString& number);

}  // namespace ganu::purchase::outsourcing
