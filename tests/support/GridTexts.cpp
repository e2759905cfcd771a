#include "tests/support/GridTexts.h"

namespace ganu::test {

QStringList columnTexts(const grid::FlexGrid& grid, int col) {
  QStringList texts;
  for (int r = 1; r < grid.Rows(); ++r) texts << grid.TextMatrix(r, col);
  return texts;
}

}  // namespace ganu::test
