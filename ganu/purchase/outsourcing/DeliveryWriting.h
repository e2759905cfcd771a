#pragma once
#include <QString>
#include <vector>

// The writing of a new outsourced delivery (委出單) made by another function: its number, its header, its lines
// and its amounts, stored as the outsourced-delivery window computes and stores them.

namespace ganu {
class SaveRun;
}

namespace ganu::purchase::outsourcing {

struct NewDeliveryLine {
  QString code, name, spec, process, unit, note;
  double quantity = 0, price = 0;
};

struct NewDelivery {
  QString vendorNo, vendorName, maker, currency;
  qint32 date = 0;           // 日期, 請款日期, 計畫日期 and 預交日期
  int taxMode = 0;           // 稅金種類
  bool numberedAutomatically = true;  // the setting EntDvrANum: the length tag Nu, else 0
};

// Inside the run (which holds the delivery's file): the delivery under the next free automatic number (free in
// the whole table, whatever the length tags), without material and unlinked, its lines numbered 1, 2 ... in the
// order given with 小計 = quantity x price in the unit-price format, and its amounts from those 小計 at the
// purchase tax rate with no discount, allowance or cash. Returns the number.
QString WriteNewDelivery(SaveRun& run, const NewDelivery& delivery, const std::vector<NewDeliveryLine>& lines);

}  // namespace ganu::purchase::outsourcing
