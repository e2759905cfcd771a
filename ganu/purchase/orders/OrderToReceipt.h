#pragma once
#include <QString>
#include <QStringList>
#include <set>
#include <vector>

#include "ganu/documents/ConversionGuards.h"
#include "ganu/purchase/orders/PurchaseOrder.h"

// The conversion of a stored purchase order (採購單) into a goods receipt (進貨單): the receipt's header and one
// line per chosen order line, the links of both, the order lines' delivered quantities and, when asked, the goods
// taken into stock, all in one run. A whole conversion links the headers ("進" + receipt on the order, "採" + order
// on the receipt); a conversion of chosen lines links the lines ("進" + receipt in the order line's 單號, "採" +
// order in the receipt line's). Converting a whole order again replaces its receipt under the same number,
// reversing what that receipt had put into stock and removing its lines, components and unreviewed voucher.

namespace ganu::purchase::orders {

// The function items of the two documents: their rights and the function numbers of their locks.
inline constexpr int kOrderFunction = 24;
inline constexpr int kReceiptFunction = 36;

// What the stored order says of its earlier conversions.
struct ConversionStart {
  QString orderNo;
  QString wholeReceipt;      // the receipt of a whole conversion: 批轉單號 without every "進"; "" when none, or
                             // when that number now belongs to a receipt that does not name the order
  QStringList lineReceipts;  // the receipts that took lines: each line's 單號 without every "進", once each
  bool converted() const { return !wholeReceipt.isEmpty() || !lineReceipts.isEmpty(); }
};

// The earlier conversions of the stored order `orderNo` (none when it is not stored).
ConversionStart conversionsOf(const QString& orderNo);

// The stored order's product lines in their order: the sales-tax line and lines without a code are left out.
std::vector<PurchaseOrderLine> OrderProductLines(const QString& orderNo);

// What the user chose in the conversion dialog.
struct ReceiptChoice {
  std::set<int> lineNos;           // 項次 of the chosen order lines
  bool whole = false;              // 整批拋轉: the headers are linked
  bool takeIntoStock = true;       // 拋轉後同時更新出貨庫存: the receipt is stored with 狀況 and its goods enter stock
  bool freshStock = true;          // 拋轉前先更新庫存: each receipt line's 庫存 is the product's stock now
  bool freshStockToOrder = true;   // 拋轉前同時更新訂單庫存: that stock goes into the order line's 庫存 too
};

// Raised when the order changed since the caller read its conversions (another workstation converted it, or a
// chosen line was taken meanwhile).
using documents::ConvertedMeanwhile;

// Converts the chosen lines of the stored order `orderNo`. `start` is what the caller found (conversionsOf); the
// caller holds the edit locks of the order and of `start.wholeReceipt`. Inside the run the order must still name
// that receipt and every chosen line must still be free of a receipt mark, else ConvertedMeanwhile; a replaced
// receipt that a statement has stamped or whose voucher was reviewed fails the run; a receipt under that number
// that does not name this order ("採" + its number) is never taken for its receipt. The receipt takes the order's
// own amounts when it takes every product line of the order, otherwise the amounts its window computes over the
// converted lines (the order's discount rate and tax mode at the purchase rate, no allowance, no cash). The
// sales-tax line and lines without a code are never converted. Taken into stock, the lines move stock as the
// receipt window posts a receipt in stock mode 0 (specification lines their variants, product lines in base units
// when the receipt setting ImpUnitCs is on), and a replaced receipt gives back under the same setting, so that any
// later give-back returns what was received. Returns the receipt's number; a failure writes nothing.
QString ConvertOrderToReceipt(const QString& orderNo, const ConversionStart& start, const ReceiptChoice& choice);

}  // namespace ganu::purchase::orders
