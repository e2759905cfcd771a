/*
 * Reads the grid afresh on each call, so edits show in the next line read, and the grid must
 * outlive this object.
 */
#include "ganu/core/LineSource.h"

#include <algorithm>

#include "platform/grid/FlexGrid.h"

namespace ganu {

// Five rows give three lines; a grid with fewer than two rows gives 0, not a negative count.
int GridLines::lineCount() const { return std::max(0, grid_.Rows() - 2); }

DocLine GridLines::line(int index) const {
  const int row = index + 1;
  // A column of -1 is answered here and never reaches the grid.
  const auto text = [&](int col) { return col < 0 ? QString() : grid_.TextMatrix(row, col); };
  const auto number = [&](int col) { return col < 0 ? 0.0 : grid_.ValueMatrix(row, col); };
  DocLine l;
  l.code = text(columns_.code);
  l.name = text(columns_.name);
  l.stock = number(columns_.stock);
  l.quantity = number(columns_.quantity);
  l.unit = text(columns_.unit);
  l.unitPrice = number(columns_.unitPrice);
  l.newStock = number(columns_.newStock);
  l.orderText = text(columns_.orderText);
  l.link = text(columns_.link);
  return l;
}

}  // namespace ganu
