#pragma once
#include <QString>
#include <set>

#include "ganu/documents/ConversionGuards.h"
#include "ganu/purchase/outsourcing/ReceiptWriting.h"

// The conversion of a stored outsourced delivery (委出單) into an outsourced receipt (委入單): the receipt's header
// and one line per chosen delivery line, the link texts of both ("委" + the other's number), the delivered
// quantities and, when asked, the receipt's goods taken into stock, all in one run. Converting the delivery again
// replaces the earlier receipt under its number, reversing what that receipt had put into stock and brought in to
// the delivery's lines; the quantities other receipts brought in stay.

namespace ganu::purchase::outsourcing {

// What the user chose in the conversion dialog.
struct ReceiptChoice {
  bool whole = true;            // 整批拋轉: every product line; otherwise the lines of `lineNos`
  std::set<int> lineNos;        // 項次 of the chosen delivery lines
  bool takeIntoStock = true;    // 拋轉後同時入庫: the receipt is stored with 入庫 ticked and its goods enter stock
  bool deliveredQuantities = true;  // 同時拋轉已交量: each converted delivery line's 已交量 grows by what it brings in
};

// The number of the receipt a stored delivery was converted into: its 批轉單號 without every "委" when it begins
// with "委"; "" when it was not converted (or is not stored), or when that number now belongs to a receipt that
// does not name the delivery ("委" + its number in 批轉來源): the receipt the delivery was converted into was
// deleted, and the later one is not the conversion's to replace.
QString receiptOfDelivery(const QString& deliveryNo);

// Raised when the earlier receipt changed hands since the caller read it (another workstation converted the
// delivery, or the receipt was deleted meanwhile).
using documents::ConvertedMeanwhile;

// Converts the stored delivery `deliveryNo`. `earlier` is the receipt the caller found (receiptOfDelivery), whose
// edit lock it holds; inside the run the delivery must still name it, else ConvertedMeanwhile. A whole conversion
// copies the delivery's amounts; a partial one computes the receipt's amounts from the converted lines' 小計
// with the delivery's discount rate and tax mode at the purchase rate, without allowance and cash. The sales-tax
// line and lines without a code are never converted. Returns the receipt's number; any failure writes nothing.
QString ConvertDeliveryToReceipt(const QString& deliveryNo, const QString& earlier, const ReceiptChoice& choice);

}  // namespace ganu::purchase::outsourcing
