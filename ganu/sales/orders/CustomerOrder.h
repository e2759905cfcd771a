#pragma once
#include <QString>

namespace ganu::sales::orders {

// A customer order's header as its window holds it, named as the order's columns; the print and the hand-over to
// production take it. Dates are the texts the window shows.
struct OrderHeader {
  QString number;           // 編號
  QString customerCode;     // 廠商編號
  QString customerName;     // 廠商名稱
  QString customerOrderNo;  // 客戶單號
  QString sourceFrom;       // 批轉來源
  QString sourceLink;       // 批轉單號
  QString maker, salesperson, department, remark;  // 製單員, 業務員, 部門, 備註
  QString payment, currency;                        // 付款方式, 幣別
  QString date, plannedDate, promisedDate;          // 日期, 計畫日期, 預交日期
  bool partialDelivery = false;                     // 分批交
};

}  // namespace ganu::sales::orders
