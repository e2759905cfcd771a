#pragma once
#include <QString>

#include "ganu/purchase/orders/PurchaseOrder.h"

// The writing of a new purchase order (採購單) made by another function: its automatic number, its header, its
// lines and its amounts, stored as the purchase-order window computes and stores them.

namespace ganu {
class SaveRun;
}

namespace ganu::purchase::orders {

// Inside the run (which holds the order's file): the order of `order`'s supplier, maker, note, currency and tax
// mode under the next free automatic number, dated `date` in 日期, 請款日期, 計畫日期 and 預交日期, its lines (code,
// name, unit, stock, quantity and price) numbered 1, 2 ... in the order given with 小計 = quantity x price in the
// unit-price format, and its amounts from those 小計 at the purchase tax rate with no discount, allowance or cash;
// the record's other fields are not read. Returns the number.
QString WriteNewPurchaseOrder(SaveRun& run, const PurchaseOrder& order);

}  // namespace ganu::purchase::orders
