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

namespace ganu {
class SaveRun;
}

namespace ganu::production {

struct InspectionLine {
  int lineNo = 0;          // 項次
  QString code;            // 品號; a line without a code is not stored
  QString name;            // 品名
  double price = 0;        // 單價
  double inspected = 0;    // 驗貨量
  QString unit;            // 單位
  double sampled = 0;      // 抽驗量
  double defective = 0;    // 不良量
  double defectValue = 0;  // 不良小計, as shown when saved
  QString verdict;         // 狀況: "合格" / "不合格"
};

// 單價 × 不良量.
double defectValue(double price, double defective);
// 100 × 不良量 ÷ 抽驗量 in `quantityFormat` (rounded to its decimals); 0 in that format for a sampled quantity of 0.
QString inspectionRatioText(double sampled, double defective, const QString& quantityFormat);

// Replaces the stored lines of `number` by `lines` inside a run over the additional-documents file; a line
// without a code is left out, and each line keeps its 項次.
void writeInspectionLines(SaveRun& run, const QString& number, const std::vector<InspectionLine>& lines);
// The stored lines of `number` by 項次.
std::vector<InspectionLine> readInspectionLines(const QString& number);

}  // namespace ganu::production
