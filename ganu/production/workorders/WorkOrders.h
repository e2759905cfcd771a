#pragma once
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "ganu/core/NamedRow.h"

// The stored contract work order (託工單 with its lines 託工單明細, in the additional-documents file) as the
// conversions read it inside their run. A value the row holds as Null stays none (an empty optional, a null text),
// so that a document copied from the work order stores Null where the work order has Null.

namespace ganu {
class SaveRun;
}

namespace ganu::production::workorders {

struct WorkOrderLine {
  int lineNo = 0;                // 項次
  QString code;                  // 品號
  QString name;                  // 品名
  QString spec;                  // 規格
  QString process;               // 加工種類
  double quantity = 0;           // 數量
  QString unit;                  // 單位
  double price = 0;              // 單價
  double amount = 0;             // 小計
  double delivered = 0;          // 已交量
  std::optional<qint64> due;     // 預交日
  QString note;                  // 明細備註
  QString receiptMark;           // 單號1: "委入" + the receipt the line went into
};

struct WorkOrder {
  QString number;                       // 編號
  QString link;                         // 批轉單號: "委入" + the receipt of a whole conversion
  QString maker;                        // 製單員
  QString salesperson;                  // 業務員
  QString department;                   // 部門
  QString documentNote;                 // 單據附註
  QString note;                         // 備註
  QString customerOrderNo;              // 客戶單號
  QString payment;                      // 付款方式
  QString currency;                     // 幣別
  std::optional<double> rate;           // 匯率
  std::optional<qint64> date;           // 日期
  std::optional<qint64> billingDate;    // 請款日期
  std::optional<qint64> plannedDate;    // 計畫日期
  std::optional<qint64> dueDate;        // 預交日期
  std::optional<qint64> taxKind;        // 稅金種類
  std::optional<double> discountRate;   // 折扣率
  std::optional<double> discount;       // 折扣款
  std::optional<double> allowance;      // 折讓額
  std::optional<double> subtotal;       // 合計
  std::optional<double> tax;            // 稅金
  std::optional<double> total;          // 總計
  std::optional<double> cash;           // 現款
  std::optional<double> receivable;     // 應款
  bool withMaterial = false;            // 帶料: the processor gets the material with the job
  std::vector<WorkOrderLine> lines;     // by 項次
};

// The work order `number` as stored inside `run` (which holds the additional-documents file), its lines by 項次;
// none when it is not stored.
std::optional<WorkOrder> readWorkOrder(SaveRun& run, const QString& number);

// The header columns a document made from the work order takes over as they are stored (Null stays Null): 製單員,
// 業務員, 部門, 單據附註, 備註, 匯率, the four dates, 付款方式, 幣別, 稅金種類, 折扣率 and 帶料.
NamedValues takenOverColumns(const WorkOrder& order);

// A text of the record as a value to store: Null for a null text.
inline QVariant storedText(const QString& text) { return text.isNull() ? QVariant() : QVariant(text); }
// An optional figure as a value to store: Null for none.
template <class T>
QVariant storedValue(const std::optional<T>& value) {
  return value ? QVariant::fromValue(*value) : QVariant();
}

}  // namespace ganu::production::workorders
