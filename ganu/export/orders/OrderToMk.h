#pragma once
#include <QString>
#include <optional>

// The conversion of a stored export order into a manufacturing order (批轉製造單): the manufacturing order's header
// from the order as stored (customer, maker, salesperson, department, total, rate, commission, currency, dates),
// one line per stored order line without its second-language text and remark, the link 批轉單號 "訂" + the
// order's number; optionally in place of the earlier manufacturing order that the order was converted into.

namespace ganu::exporting::orders {

// The first manufacturing order whose link names the order `orderNo` ("" for none).
QString linkedMkNumber(const QString& orderNo);

// What the user chose: the earlier manufacturing order to overwrite ("" makes a new one) and, when manufacturing
// order numbers are typed, the number typed for a new one.
struct MkConversion {
  QString orderNo;
  QString overwrite;
  QString typedNumber;
};

// Converts. Checks the manufacturing order's add right (and its delete right when overwriting) and takes the edit
// locks of the order and of the manufacturing order overwritten (refusals are shown; nothing is written). In one
// run: the order read as stored (an order deleted meanwhile fails the run); the overwritten manufacturing order
// deleted with its lines when it still names this order (one another order made since is kept, and the new one is
// numbered afresh), the new one taking its number and length tag; otherwise the number by Trade / ExMkANum (a
// typed number given by the caller, an existing one failing with the duplicate-key error). Returns the number;
// nothing when a right or lock refused or no typed number was given. Database failures are raised with nothing
// written.
std::optional<QString> ConvertExportOrderToMk(const MkConversion& conversion);

}  // namespace ganu::exporting::orders
