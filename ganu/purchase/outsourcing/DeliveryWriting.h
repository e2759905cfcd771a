#pragma once
#include <QString>
#include <vector>

#include "ganu/documents/TradeRecord.h"

// An outsourced delivery (委出單) and its lines (委出單明細), as its window shows it, and the writing of a new one
// made by another function: its number, its header, its lines and its amounts, stored as the outsourced-delivery
// window computes and stores them.

namespace ganu {
class SaveRun;
}

namespace ganu::purchase::outsourcing {

struct OutsourcedDeliveryLine {
  QString code{};       // 品號
  QString name{};       // 品名
  QString spec{};       // 規格
  QString process{};    // 加工種類
  QString unit{};       // 單位
  QString note{};       // 明細備註
  double quantity = 0;  // 數量
  double price = 0;     // 單價
  int lineNo = 0;       // 項次
  double amount = 0;    // 小計
  double delivered = 0; // 已交量: what came back
  qint32 due = 0;       // 預交日 (yyyymmdd, 0 = none)
  QString marks{};      // 單號: the receipts that took the line
};

struct OutsourcedDelivery : documents::ScheduledTradeHeader {
  // supplierCode: the processor
  bool numberedAutomatically = true;  // a new one's number: the setting EntDvrANum, the length tag Nu, else 0
  QString link{};        // 批轉單號: the receipt a whole conversion made
  bool withMaterial = false;  // 帶料: the material leaves stock
  std::vector<OutsourcedDeliveryLine> lines;
};

// Inside the run (which holds the delivery's file): a delivery of `delivery`'s supplier, maker, currency and tax
// mode under the next free automatic number (free in the whole table, whatever the length tags), dated `date` in
// 日期, 請款日期, 計畫日期 and 預交日期, without material and unlinked, its lines (code, name, specification,
// process, unit, note, quantity and price) numbered 1, 2 ... in the order given with 小計 = quantity x price in the
// unit-price format, and its amounts from those 小計 at the purchase tax rate with no discount, allowance or cash;
// the record's other fields are not read. Returns the number.
QString WriteNewDelivery(SaveRun& run, const OutsourcedDelivery& delivery);

}  // namespace ganu::purchase::outsourcing
