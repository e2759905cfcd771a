#pragma once
#include <QString>

// A goods receipt's line (進貨單明細) as the conversions into receipts write it.

namespace ganu {
class SaveRun;
}

namespace ganu::purchase::receipts {

struct GoodsReceiptLine {
  int lineNo = 0;       // 項次
  QString code{};       // 品號
  QString name{};       // 品名
  double stock = 0;     // 庫存
  double quantity = 0;  // 數量
  QString unit{};       // 單位
  double price = 0;     // 單價
  double amount = 0;    // 小計
  QString marks{};      // 單號: the source document's link; a null text stores none
  QString note{};       // 明細備註
};

// Inside the run (which holds the receipt's file): the line stored under the receipt `number`.
void WriteGoodsReceiptLine(SaveRun& run, const QString& number, const GoodsReceiptLine& line);

}  // namespace ganu::purchase::receipts
