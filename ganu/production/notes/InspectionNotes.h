#pragma once
#include <QString>
#include <vector>

// The records of the inspection notes (驗貨單 with its lines 驗貨單明細, in the additional-documents file) and the
// inspection computation. An inspection note is a record only: it moves no stock and links to no document.
//
// Two figures follow from a line's numbers: the defect value 不良小計 = 單價 × 不良量, computed when the price or the
// defective quantity is edited and stored as shown (a value typed over it stays), and the ratio 比例% =
// 100 × 不良量 ÷ 抽驗量 in the quantity format, never stored and recomputed whenever a note is shown; a sampled
// quantity of 0 gives a ratio of 0, no division.

namespace ganu::production::notes {

// One line of an inspection note.
struct InspectionNoteLine {
  QString code;            // 品號
  QString name;            // 品名
  double price = 0;        // 單價
  double inspected = 0;    // 驗貨量
  QString unit;            // 單位
  double sampled = 0;      // 抽驗量
  double defective = 0;    // 不良量
  double defectValue = 0;  // 不良小計
  QString verdict;         // 狀況: "合格" / "不合格"
};

// An inspection note as the window holds it.
struct InspectionNote {
  QString number;        // 編號
  qint32 date = 0;       // 日期, yyyymmdd, 0 = none
  QString supplierCode;  // 廠商編號
  QString supplierName;  // 廠商名稱
  QString kind;          // 委採別: "委入" / "採購"
  QString sourceNo;      // 單號
  QString inspector;     // 驗貨員
  QString maker;         // 製單員
  QString department;    // 部門
  QString note;          // 備註
  std::vector<InspectionNoteLine> lines;
};

// 單價 × 不良量.
double defectValue(double price, double defective);
// 100 × 不良量 ÷ 抽驗量 in `quantityFormat` (rounded to its decimals); 0 in that format for a sampled quantity of 0.
QString inspectionRatioText(double sampled, double defective, const QString& quantityFormat);

}  // namespace ganu::production::notes
