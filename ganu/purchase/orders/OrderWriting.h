#pragma once
#include <QString>

#include "ganu/purchase/orders/PurchaseOrder.h"

// The writing of a new purchase order (採購單) made by another function: its automatic number, its header, its
// lines and its amounts, stored as the purchase-order window computes and stores them.

namespace ganu {
class SaveRun;
}

namespace ganu::purchase::orders {

// Inside the run (which holds the order's file): the order under the next free automatic number (its own number
// is not read), dated `date` in 日期, 請款日期, 計畫日期 and 預交日期, its lines numbered 1, 2 ... in the order given
// with 小計 = quantity x price in the unit-price format (their own line numbers, amounts, notes and marks are not
// read), and its amounts from those 小計 at the purchase tax rate with no discount, allowance or cash. Returns the
// number.
QString WriteNewPurchaseOrder(SaveRun& run, const PurchaseOrder& order);

}  // namespace ganu::purchase::orders
