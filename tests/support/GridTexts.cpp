/*
 * Reads and fills trade grids as cell texts, where row 0 is the header and both functions start at
 * row 1.
 */
#include "tests/support/GridTexts.h"

#include "platform/text/Numbers.h"

namespace ganu::test {

QStringList columnTexts(const grid::FlexGrid& grid, int col) {
  QStringList texts;
  for (int r = 1; r < grid.Rows(); ++r) texts << grid.TextMatrix(r, col);
  return texts;
}

void putTradeLines(grid::FlexGrid& grid, const std::vector<TradeLine>& lines, double stock, bool stockComesIn) {
  // Two lines give four rows: the header, rows 1 and 2, and the blank entry row 3.
  grid.setRows(int(lines.size()) + 2);
  int row = 0;
  for (const TradeLine& l : lines) {
    ++row;
    const QString name = l.name.isEmpty() && !l.code.isEmpty() ? l.code + QStringLiteral("名") : l.name;
    // Every line starts from the same `stock`, with no running balance: with stock 10, two
    // incoming lines of 2 both show 12.
    const double newStock = stockComesIn ? stock + l.quantity : stock - l.quantity;
    const QStringList cells = {QString::number(row),         l.code,
                               name,                         text::numberText(stock),
                               text::numberText(l.quantity), QStringLiteral("個"),
                               text::numberText(l.price),    text::numberText(l.quantity * l.price),
                               text::numberText(newStock)};
    for (int col = 0; col < int(cells.size()); ++col) grid.setTextMatrix(row, col, cells[col]);
  }
}

}  // namespace ganu::test
