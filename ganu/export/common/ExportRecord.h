#pragma once
#include <QString>
#include <array>
#include <vector>

#include "ganu/export/common/ExportLines.h"

// The export document as one record: its header fields named as their columns, and its outline lines. The export
// quotation, the export order and the manufacturing order share the columns; a kind fills those its header holds
// and leaves the others empty (the manufacturing order has no second-language texts, only the order side has a
// commission, only the manufacturing order a place of delivery, a revision and the power supply).

namespace ganu::exporting::common {

struct ExportHeader {
  QString number;        // 編號
  QString date;          // 日期, as displayed
  QString dueDate;       // 預交日期, as displayed
  QString customerCode;  // 廠商編號
  QString customerName;  // 廠商名稱
  QString link;          // 批轉單號
  QString maker;         // 製單員
  QString salesperson;   // 業務員
  QString department;    // 部門
  QString documentNote;  // 單據附註
  QString currency;      // 幣別
  QString rate;          // 匯率, as typed
  QString total;         // 合計, as shown
  QString remark;        // 備註
  QString commission;    // 佣金
  // 報價項目, 交貨條件, 付款條件, 其他事項, 交貨時間, 有效期限 and their second-language twins (suffix 2).
  QString items, items2, delivery, delivery2, payment, payment2, other, other2, deliveryTime, deliveryTime2, validity,
      validity2;
  QString place;                 // 交貨地點
  QString revision;              // 版次
  std::array<QString, 4> power;  // 電壓, Hz, 相, 線
};

struct ExportRecord {
  ExportHeader header;
  std::vector<OutlineLine> lines;  // the grid's rows as the outputs read them
};

}  // namespace ganu::exporting::common
