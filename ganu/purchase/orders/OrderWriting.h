#pragma once
#include <QString>
#include <vector>

// The writing of a new purchase order (採購單) made by another function: its automatic number, its header, its
// lines and its amounts, stored as the purchase-order window computes and stores them.

namespace ganu {
class SaveRun;
}

namespace ganu::purchase::orders {

struct NewOrderLine {
  QString code, name, unit;
  double stock = 0, quantity = 0, price = 0;
};

struct NewOrder {
  QString vendorNo, vendorName, maker, note, currency;
  qint32 date = 0;  // 日期, 請款日期, 計畫日期 and 預交日期
  int taxMode = 0;  // 稅金種類
};

// Inside the run (which holds the order's file): the order under the next free automatic number, its lines
// numbered 1, 2 ... in the order given with 小計 = quantity x price in the unit-price format, and its amounts from
// those 小計 at the purchase tax rate with no discount, allowance or cash. Returns the number.
QString WriteNewPurchaseOrder(SaveRun& run, const NewOrder& order, const std::vector<NewOrderLine>& lines);

}  // namespace ganu::purchase::orders
