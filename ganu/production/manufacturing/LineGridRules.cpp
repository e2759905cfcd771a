#include "ganu/production/manufacturing/LineGridRules.h"

#include <QKeyEvent>

#include "platform/grid/FlexGrid.h"

namespace ganu::production {

void renumberLines(grid::FlexGrid& grid) {
  for (int r = 1; r < grid.Rows() - 1; ++r) grid.setTextMatrix(r, 0, QString::number(r));
}

void attachLineRules(grid::FlexGrid& grid, std::function<bool()> editing) {
  grid::FlexGrid* g = &grid;
  g->setSortOnHeaderClick(true);
  g->onAfterEdit = [g](int row, int /*col*/) {
    if (row == g->Rows() - 1 && !g->TextMatrix(row, 1).isEmpty()) g->setRows(g->Rows() + 1);
  };
  g->onKeyDown = [g, editing](QKeyEvent* key) {
    if (key->key() == Qt::Key_F9) return true;
    if (key->key() != Qt::Key_Delete || !editing()) return false;
    const int row = g->Row();
    if (row < 1 || row >= g->Rows() - 1) return true;
    g->RemoveItem(row);
    renumberLines(*g);
    return true;
  };
  g->onBeforeSort = [g](int) {
    if (g->Rows() > 2 && g->TextMatrix(g->Rows() - 1, 1).isEmpty()) g->setRows(g->Rows() - 1);
  };
  g->onAfterSort = [g](int) {
    g->setRows(g->Rows() + 1);
    renumberLines(*g);
  };
}

}  // namespace ganu::production
