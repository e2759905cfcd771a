#pragma once
#include <QString>

namespace grid {
class FlexGrid;
}

namespace ganu {

// Rebuilds the print feed (table 暫存表 of the workstation's scratch database) from a trade document's detail
// grid, laid out for the print style of PrintSet/Prt41: one row per document line (rows 1 to Rows - 2 of the
// grid; the last row is the blank entry line), then the quantity-total row (Settings/PrAmQu = 1), the end-of-list
// row (Settings/PrSmRow = 0), and blank rows up to a whole number of pages (gP2mSCnt lines a page in the
// half-page modes 0 and 1, gQuSmLines or 30 in the A4 modes 2, 3 and the A4 quotation mode 4).
// `hidePrices` not 0 leaves the unit prices and amounts empty. `documentName` is the document's table name
// ("出貨單", "報價單", "進貨單", ...). When gPrtEntGrid is set the grid has the outsourcing layout (code, name,
// specification, processing kind, quantity, unit, unit price, amount); the fill clears it in any case.
// The fill is one transaction. A failure shows the error box ("number description", titled "錯誤"), rolls the
// whole fill back and returns false: the caller then prints nothing, never a partial or stale feed.
[[nodiscard]] bool FillPrintTempFromGrid(const grid::FlexGrid& grid, int printMode, int hidePrices, const QString& documentName);

}  // namespace ganu
