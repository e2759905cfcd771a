#pragma once
#include "ganu/documents/DocumentLines.h"

// The line grids of the production notes as the document lines (DocumentLines) edit them: where each note keeps
// the parts of a line, and the after-edit rules that are the notes' own.
//
// Requisition and stock-in notes: 0 項次, 1 品號, 2 品名, 3 庫存, 4 數量, 5 單位, 6 新庫存 (shown only). A stock figure
// typed over is kept as typed without touching 新庫存; the unit cell keeps the cursor.
// Inspection notes: 0 項次, 1 品號, 2 品名, 3 單價, 4 驗貨量, 5 單位, 6 抽驗量, 7 不良量, 8 不良小計, 9 比例% (shown only),
// 10 狀況. The price and the defective quantity recompute 不良小計, the sampled and the defective quantity 比例%;
// Enter goes on to the next cell from 驗貨量, 單位, 抽驗量 and 不良量 alike; the verdict moves the cursor to the next
// line's code.

namespace grid {
class FlexGrid;
}

namespace ganu::production::notes {

namespace stocknote {
inline constexpr int kLineNo = 0, kCode = 1, kName = 2, kStock = 3, kQuantity = 4, kUnit = 5, kNewStock = 6;
inline constexpr int kColumns = 7;
}  // namespace stocknote

namespace inspection {
inline constexpr int kLineNo = 0, kCode = 1, kName = 2, kPrice = 3, kInspected = 4, kUnit = 5, kSampled = 6,
                     kDefective = 7, kDefectValue = 8, kRatio = 9, kVerdict = 10;
inline constexpr int kColumns = 11;
}  // namespace inspection

documents::LineColumns stockNoteColumns();
documents::LineColumns inspectionColumns();

// The notes' own rules at the end of an edit of `col` (true: handled, the common rules do not run).
bool stockNoteAfterEdit(documents::DocumentLines& lines, int row, int col);
bool inspectionAfterEdit(documents::DocumentLines& lines, int row, int col);
// A product just filled into an inspection line: sampled, defective and ratio 0, verdict "合格".
void inspectionProductFilled(grid::FlexGrid& grid, int row);
// The ratio of an inspection line from its sampled and defective cells, in the quantity format.
QString inspectionRatioOf(const grid::FlexGrid& grid, int row);

}  // namespace ganu::production::notes
