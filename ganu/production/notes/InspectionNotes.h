#pragma once
#include <QString>

// The records of the inspection notes (驗貨單 with its lines 驗貨單明細, in the additional-documents file) and the
// inspection computation. An inspection note is a record only: it moves no stock and links to no document.
//
// Two figures follow from a line's numbers: the defect value 不良小計 = 單價 × 不良量, computed when the price or the
// defective quantity is edited and stored as shown (a value typed over it stays), and the ratio 比例% =
// 100 × 不良量 ÷ 抽驗量 in the quantity format, never stored and recomputed whenever a note is shown; a sampled
// quantity of 0 gives a ratio of 0, no division.

namespace ganu::production {

// 單價 × 不良量.
double defectValue(double price, double defective);
// 100 × 不良量 ÷ 抽驗量 in `quantityFormat` (rounded to its decimals); 0 in that format for a sampled quantity of 0.
QString inspectionRatioText(double sampled, double defective, const QString& quantityFormat);

}  // namespace ganu::production
