#pragma once
#include <QString>
#include <vector>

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

struct OutsourcedDelivery {
  QString vendorNo{};    // 廠商編號: the processor
  QString vendorName{};  // 廠商名稱
  QString maker{};       // 製單員
  QString currency{};    // 幣別
  qint32 date = 0;       // 日期 (date numbers: yyyymmdd, 0 = none)
  int taxMode = 0;       // 稅金種類
  bool numberedAutomatically = true;  // a new one's number: the setting EntDvrANum, the length tag Nu, else 0
  QString number{};      // 編號
  QString link{};        // 批轉單號: the receipt a whole conversion made
  QString salesperson{}; // 業務員
  QString department{};  // 部門
  QString memo{};        // 單據附註
  QString customerOrderNo{};  // 客戶單號
  QString remarks{};     // 備註
  double rate = 0;       // 匯率
  qint32 billingDate = 0;  // 請款日期
  qint32 plannedDate = 0;  // 計畫日期
  qint32 dueDate = 0;    // 預交日期
  QString payment{};     // 付款方式
  bool withMaterial = false;  // 帶料: the material leaves stock
  double discount = 0;   // 折扣款
  double discountRate = 0;  // 折扣率
  double allowance = 0;  // 折讓額
  double subtotal = 0;   // 合計
  double tax = 0;        // 稅金
  double total = 0;      // 總計
  double cash = 0;       // 現款
  double payable = 0;    // 應款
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
