#pragma once
#include <QString>

namespace ganu::sales::quotations {

// A quotation's header as its window holds it, named as the quotation's columns; the print and the conversion to
// an order take it. Dates are the texts the window shows.
struct QuoteHeader {
  QString number;           // 編號
  QString customerCode;     // 廠商編號
  QString customerName;     // 廠商名稱
  QString madeOrders;       // 批轉單號: the orders made from it, "訂<number>;" each
  QString customerOrderNo;  // 客戶單號
  QString validity;         // 有效期限
  QString priceTerms;       // 價格條件
  QString payment;          // 付款方式
  QString promisedDate;     // 預交日期
  QString remark;           // 備註
};

}  // namespace ganu::sales::quotations
