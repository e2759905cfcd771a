#pragma once
#include <QString>
#include <vector>

// A purchase return (進退單) and its lines (進退單明細): the window reads it from its header and grid, the import
// of goods-receipt lines writes its lines into the grid.

namespace ganu::purchase::returns {

struct PurchaseReturnLine {
  int lineNo = 0;       // 項次
  QString code{};       // 品號
  QString name{};       // 品名
  double stock = 0;     // 庫存
  double quantity = 0;  // 數量
  QString unit{};       // 單位
  double price = 0;     // 單價
  double amount = 0;    // 小計
  QString receipt{};    // 單號: the goods receipt the line is sent back from
  QString note{};       // 明細備註
};

struct PurchaseReturn {
  QString number{};        // 編號
  QString supplierCode{};  // 廠商編號
  QString supplierName{};  // 廠商名稱
  QString link{};          // 批轉單號
  QString maker{};         // 製單員
  QString salesperson{};   // 業務員
  QString department{};    // 部門
  QString memo{};          // 單據附註
  double discount = 0;     // 折扣款
  double discountRate = 0; // 折扣率
  double allowance = 0;    // 折讓額
  double subtotal = 0;     // 合計
  double tax = 0;          // 稅金
  double total = 0;        // 總計
  double cash = 0;         // 現款
  double payable = 0;      // 應款
  QString invoiceNo{};     // 發票號碼
  QString chequeNo{};      // 支票號碼
  QString remarks{};       // 備註
  QString statement{};     // 對帳單號
  double rate = 0;         // 匯率
  qint32 date = 0;         // 日期 (date numbers: yyyymmdd, 0 = none)
  qint32 billingDate = 0;  // 請款日期
  qint32 invoiceDate = 0;  // 發票日期
  qint32 paymentDate = 0;  // 付款日期
  QString payment{};       // 付款方式
  bool outOfStock = false; // 狀況: the goods leave stock
  bool outsourced = false; // 委外: 委外進貨
  bool voucher = false;    // 拋轉傳票
  QString currency{};      // 幣別
  int taxMode = 0;         // 稅金種類
  std::vector<PurchaseReturnLine> lines;
};

}  // namespace ganu::purchase::returns
