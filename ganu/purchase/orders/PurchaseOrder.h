#pragma once
#include <QString>
#include <vector>

// A purchase order (採購單) and its lines (採購單明細), as its conversions and the orders made by other functions
// take them.

namespace ganu::purchase::orders {

struct PurchaseOrderLine {
  int lineNo = 0;       // 項次
  QString code{};       // 品號
  QString name{};       // 品名
  QString unit{};       // 單位
  QString note{};       // 明細備註
  QString marks{};      // 單號: the receipts that took the line
  double stock = 0;     // 庫存
  double quantity = 0;  // 數量
  double price = 0;     // 單價
  double amount = 0;    // 小計
};

struct PurchaseOrder {
  QString number{};      // 編號
  QString vendorNo{};    // 廠商編號
  QString vendorName{};  // 廠商名稱
  QString maker{};       // 製單員
  QString note{};        // 單據附註
  QString currency{};    // 幣別
  qint32 date = 0;       // 日期 (yyyymmdd)
  int taxMode = 0;       // 稅金種類
  std::vector<PurchaseOrderLine> lines;
};

}  // namespace ganu::purchase::orders
