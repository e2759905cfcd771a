/*
 * Describes the grids of the stock notes and the inspection note to the shared line code, and
 * holds their reactions to an edited cell. The column functions tell DocumentLines which column
 * plays which part. The after-edit functions put typed numbers into the session's formats, refresh
 * the figures that depend on them, and return false for a column they do not handle. Filling in a
 * product resets the inspection figures to a consistent start.
 */
#include "ganu/production/notes/NoteLineRules.h"

#include "ganu/core/Session.h"
#include "ganu/production/notes/InspectionNotes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"

namespace ganu::production::notes {

namespace {

QString qty(double v) { return grid::formatNumber(v, session().gQtyFmt); }
QString price(double v) { return grid::formatNumber(v, session().gPriceFmt); }

}  // namespace

documents::LineColumns stockNoteColumns() {
  documents::LineColumns c;
  c.lineNo = stocknote::kLineNo;
  c.code = stocknote::kCode;
  c.name = stocknote::kName;
  c.stock = stocknote::kStock;
  c.quantity = stocknote::kQuantity;
  c.unit = stocknote::kUnit;
  // A part set to -1 has no column in this grid.
  c.price = c.amount = -1;
  c.newStock = stocknote::kNewStock;
  c.link = c.other = c.note = c.record = -1;
  c.notePhrases = false;
  return c;
}

documents::LineColumns inspectionColumns() {
  documents::LineColumns c;
  c.lineNo = inspection::kLineNo;
  c.code = inspection::kCode;
  c.name = inspection::kName;
  c.stock = -1;
  c.price = inspection::kPrice;
  c.quantity = inspection::kInspected;
  c.unit = inspection::kUnit;
  c.amount = inspection::kDefectValue;  // filled and copied as 0 in the price format
  c.newStock = c.link = c.other = c.note = c.record = -1;
  c.notePhrases = false;
  c.zeroed = {inspection::kSampled, inspection::kDefective};
  return c;
}

// A typed stock figure is rewritten in the quantity format. The unit counts as handled too, though
// its text stays as typed.
bool stockNoteAfterEdit(documents::DocumentLines& lines, int row, int col) {
  grid::FlexGrid& g = lines.grid();
  if (col == stocknote::kStock) {
    g.setTextMatrix(row, col, qty(g.ValueMatrix(row, col)));
    return true;
  }
  return col == stocknote::kUnit;
}

bool inspectionAfterEdit(documents::DocumentLines& lines, int row, int col) {
  using namespace inspection;
  grid::FlexGrid& g = lines.grid();
  // Reads both factors from the grid, so the edited cell is reformatted before this runs.
  const auto defect = [&] {
    g.setTextMatrix(row, kDefectValue, price(defectValue(g.ValueMatrix(row, kPrice), g.ValueMatrix(row, kDefective))));
  };
  switch (col) {
    case kPrice:
      g.setTextMatrix(row, col, price(g.ValueMatrix(row, col)));
      defect();
      return true;
    // Enter walks the line one cell at a time, as in every line grid: 驗貨量, 單位, 抽驗量, 不良量 and on.
    case kInspected:
      g.setTextMatrix(row, col, qty(g.ValueMatrix(row, col)));
      lines.advanceFrom(row, col);
      return true;
    case kUnit:
      lines.advanceFrom(row, col);
      return true;
    // The defect value does not depend on the sampled quantity, so only the ratio is refreshed and
    // a defect value typed by hand survives this edit.
    case kSampled:
      g.setTextMatrix(row, col, qty(g.ValueMatrix(row, col)));
      g.setTextMatrix(row, kRatio, inspectionRatioOf(g, row));
      lines.advanceFrom(row, col);
      return true;
    // This quantity feeds both derived cells: at price 20 with 50 sampled, going from 1 to 2
    // defective turns 20 and 2 percent into 40 and 4 percent.
    case kDefective:
      g.setTextMatrix(row, col, qty(g.ValueMatrix(row, col)));
      defect();
      g.setTextMatrix(row, kRatio, inspectionRatioOf(g, row));
      lines.advanceFrom(row, col);
      return true;
    case kDefectValue:
    case kRatio:
      // A figure typed over the computed one stays as typed.
      lines.advanceFrom(row, col);
      return true;
    case kVerdict:
      // The verdict ends the line, so the cursor goes to the code of the next one. With Rows() at
      // 5, row 3 leads to row 4, while row 4 stays on itself because row 5 does not exist.
      g.select(row == g.Rows() - 1 ? row : row + 1, kCode);
      return true;
    default: return false;
  }
}

void inspectionProductFilled(grid::FlexGrid& g, int row) {
  using namespace inspection;
  // The ratio can be set directly: for a sampled quantity of 0, inspectionRatioOf gives the same
  // formatted 0.
  for (int c : {kSampled, kDefective, kRatio}) g.setTextMatrix(row, c, qty(0));
  g.setTextMatrix(row, kVerdict, QStringLiteral("合格"));
}

QString inspectionRatioOf(const grid::FlexGrid& g, int row) {
  return inspectionRatioText(g.ValueMatrix(row, inspection::kSampled), g.ValueMatrix(row, inspection::kDefective),
                             session().gQtyFmt);
}

}  // namespace ganu::production::notes
