#pragma once
#include <QString>

// What the outsourcing line grids read besides the lines themselves: the process types offered for 加工種類 and
// the processing price of a product's routing step.

namespace ganu::purchase::outsourcing {

// The grid columns both outsourced documents share, 項次 to 已交量; each kind places its further columns after them.
namespace linecol {
inline constexpr int kLineNo = 0, kCode = 1, kName = 2, kSpec = 3, kProcess = 4, kQuantity = 5, kUnit = 6, kPrice = 7,
                     kAmount = 8, kDelivered = 9;
}  // namespace linecol

// The outsourced delivery's grid columns after the shared ones: the due date, the marks and the note.
namespace deliverycol {
inline constexpr int kDue = 10, kMarks = 11, kNote = 12;
}  // namespace deliverycol

// The outsourced receipt's grid columns after the shared ones: the delivered unit (交單位), the due date, the
// marks, the note and the hidden link record of an imported line.
namespace receiptcol {
inline constexpr int kDeliveredUnit = 10, kDue = 11, kMarks = 12, kNote = 13, kRecord = 14;
}  // namespace receiptcol

// The drop-down list of the process-type column: the 名稱 of every 加工項目 in 編號 order, each followed by "|",
// then the blank entry " |".
QString processTypeList();

// The unit price of a product's routing step (產品加工流程 of that code and 加工流程): 價格 for 數量 units, divided
// by 數量; 0 when the product has no such step or the step's 數量 is 0.
double processPrice(const QString& code, const QString& process);

}  // namespace ganu::purchase::outsourcing
