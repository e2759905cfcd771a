/*
 * Lays out the grids of the pick lists and writes their numbers as formatted text. The layout cuts
 * the grid down to its caption row, so data rows and their cell colours have to come after it.
 */
#include "ganu/documents/PickGrid.h"

#include <QColor>

#include "ganu/core/Session.h"
#include "platform/grid/NumberFormat.h"

namespace ganu::documents {

void layoutPickGrid(grid::FlexGrid& fa, const std::vector<PickColumn>& columns, const QList<int>& widths) {
  fa.Clear();
  fa.setCols(int(columns.size()) + 1);
  fa.setRows(1);
  fa.setFixedRows(1);
  fa.setFixedCols(0);
  fa.setRowHeight(0, 300);
  fa.setTextMatrix(0, 0, QString());
  fa.setColWidth(0, 320);
  fa.setColAlignment(0, grid::Align::Center);
  for (int c = 1; c <= int(columns.size()); ++c) {
    const PickColumn& column = columns[size_t(c - 1)];
    fa.setTextMatrix(0, c, column.caption);
    fa.setColAlignment(c, column.align);
    fa.setColDataType(c, column.type);
    // A list shorter than the table leaves the remaining columns at 900: with three columns and
    // widths 1200 and 600, column 3 gets 900.
    fa.setColWidth(c, widths.value(c - 1, 900));
    fa.setColHidden(c, false);
  }
}

void paintMarks(grid::FlexGrid& fa) { fa.setColForeColor(0, QColor(255, 0, 0)); }

// Colours only the rows present now, `to` included; rows added later need another call.
void paintEditable(grid::FlexGrid& fa, int from, int to) {
  for (int r = 1; r < fa.Rows(); ++r)
    for (int c = from; c <= to; ++c) fa.setCellForeColor(r, c, QColor(0, 0, 192));
}

// Returns the number as read before the rewrite, so decimals the format drops still count in the
// amount: 1.234 at price 100 gives 123.4 before the amount's own formatting, even where the
// quantity shows 1.23.
double rewriteNumber(grid::FlexGrid& fa, int row, int col, const QString& format) {
  const double value = fa.ValueMatrix(row, col);
  fa.setTextMatrix(row, col, grid::formatNumber(value, format));
  return value;
}

void rewriteQuantityAndAmount(grid::FlexGrid& fa, int row, int quantityCol, int priceCol, int amountCol) {
  const Session& s = session();
  const double quantity = rewriteNumber(fa, row, quantityCol, s.gQtyFmt);
  fa.setTextMatrix(row, amountCol, grid::formatNumber(fa.ValueMatrix(row, priceCol) * quantity, s.gPriceFmt));
}

QStringList tradeLineCells(const TradeLineCells& l) {
  const Session& s = session();
  return {l.code,
          l.name,
          grid::formatNumber(l.stock, s.gQtyFmt),
          grid::formatNumber(l.quantity, s.gQtyFmt),
          l.unit,
          grid::formatNumber(l.price, s.gPriceFmt),
          grid::formatNumber(l.amount, s.gPriceFmt),
          grid::formatNumber(l.newStock, s.gQtyFmt)};
}

}  // namespace ganu::documents
