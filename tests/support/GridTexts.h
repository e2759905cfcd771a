#pragma once
#include <vector>
#include <QStringList>

#include "platform/grid/FlexGrid.h"

namespace ganu::test {

// The texts of a grid column, row by row below the header row.
QStringList columnTexts(const grid::FlexGrid& grid, int col);

// A line of a trade document as the keyboard leaves it.
struct TradeLine {
  QString code;
  double quantity = 1;
  double price = 10;
  QString name = {};  // the code followed by "名" when empty
};
// Fills grid columns 0 to 8 of a trade document with `lines` from row 1 on, the blank entry row after them: line
// number, code, name, the stock `stock`, quantity, unit "個", price, amount and the new stock, the quantity added
// to the stock when `stockComesIn` and taken from it otherwise.
void putTradeLines(grid::FlexGrid& grid, const std::vector<TradeLine>& lines, double stock, bool stockComesIn);

}  // namespace ganu::test
