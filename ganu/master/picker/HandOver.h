#pragma once
#include <QString>

#include "ganu/master/picker/PickKinds.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::picker {

// The product pick list in the session's exchange buffer: entry i (0 <= i < gPickCnt) has its code in block 0,
// name in block 1, stock in block 2, unit in block 3, selling price in block 4 and cost in block 5, every field
// as the picker's list shows it.
enum PickField { PickCode = 0, PickName = 1, PickStock = 2, PickUnit = 3, PickSelling = 4, PickCost = 5 };

// Writes the gPickCnt picks into the registered target of `kind` (pickTargets()). A kind without a target, or
// whose window has gone, gets nothing and no message; the picks stay in the pick list. Any failure ends the
// hand-over where it happened, with the "number description" error box titled "錯誤"; what was written before
// stays. The calling window is not told: it recalculates nothing until the user edits the lines.
void HandOverPicks(const QString& kind);

// Writes the picks into `grid` laid out as `kind` says, from the grid's current row on (a grid without a data row
// gets one first): each pick overwrites the written columns of one line, a line is added only when the last row
// is reached (with the height gPickRowHeight, except for the bill of materials), and export kinds insert the
// product's detail lines below its line. Afterwards the current row is the start row again, the current column the
// kind's end column, and the grid has the focus. Throws on a failure (a column outside the grid, a caption it lacks,
// a database error).
void writePicksIntoGrid(const PickKind& kind, grid::FlexGrid& grid);

// The name up to, not including, the first specification mark (gSpecMark); the whole name without one.
QString CutSpecPart(const QString& name);

// The columns of an export grid a detail line fills.
namespace detailcol {
constexpr int kLineNo = 0;      // the line number
constexpr int kMark = 2;        // "H": a detail line
constexpr int kText = 4;        // the detail text
constexpr int kSecondText = 5;  // the foreign-language text
}  // namespace detailcol

// Inserts the detail lines (產品詳規, in 項次 order) of product `productNo` below row `productRow` of an export
// grid: the lines below move down, columns 1 to the last (the line numbers stay), and each detail line gets its
// line number, "H" as its mark, the detail text and, with `secondName`, the foreign-language text. Returns the
// number of lines inserted.
int InsertDetailLines(grid::FlexGrid& grid, const QString& productNo, int productRow, bool secondName);

}  // namespace ganu::picker
