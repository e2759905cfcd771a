#pragma once
#include <QString>
#include <vector>

// A purchase order (採購單) and its lines (採購單明細), as its window shows it, its conversion into receipts reads
// it and other functions write new ones.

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
  double delivered = 0; // 已交量
  qint32 due = 0;       // 預交日 (yyyymmdd, 0 = none)
};

struct PurchaseOrder {
  QString number{};      // 編號
  QString vendorNo{};    // 廠商編號
  QString vendorName{};  // 廠商名稱
  QString maker{};       // 製單員
  QString note{};        // 單據附註
  QString currency{};    // 幣別
  qint32 date = 0;       // 日期 (date numbers: yyyymmdd, 0 = none)
  int taxMode = 0;       // 稅金種類
  QString link{};        // 批轉單號: the receipt a whole conversion made
  QString salesperson{}; // 業務員
  QString department{};  // 部門
  QString customerOrderNo{};  // 客戶單號 (shown as the supplier's order number)
  QString remarks{};     // 備註
  double rate = 0;       // 匯率
  qint32 billingDate = 0;  // 請款日期
  qint32 plannedDate = 0;  // 計畫日期
  qint32 dueDate = 0;    // 預交日期
  QString payment{};     // 付款方式
  double discount = 0;   // 折扣款
  double discountRate = 0;  // 折扣率
  double allowance = 0;  // 折讓額
  double subtotal = 0;   // 合計
  double tax = 0;        // 稅金
  double total = 0;      // 總計
  double cash = 0;       // 現款
  double payable = 0;    // 應款
  std::vector<PurchaseOrderLine> lines;
};

}  // namespace ganu::purchase::orders
