/*
 * Keeps the line grid's entry row, numbering and figures consistent while lines are typed, picked,
 * deleted and sorted. attachLineRules installs the grid callbacks, which share the rule that the
 * last row is the entry row and is not numbered. The figure functions share a pair of hidden cells
 * per figure, which lets figureOf tell an untouched figure from one that was retyped.
 */
#include "ganu/production/manufacturing/LineGridRules.h"

#include <QKeyEvent>

#include "ganu/production/manufacturing/LevelColours.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::production::manufacturing {

namespace {
// The columns both line grids share: the line number, the item text and the column beside it.
constexpr int kLineNoColumn = 0, kItemColumn = 1, kSecondColumn = 2;
}  // namespace

void renumberLines(grid::FlexGrid& grid) {
  for (int r = 1; r < grid.Rows() - 1; ++r) grid.setTextMatrix(r, kLineNoColumn, QString::number(r));
}

void showStoredFigure(grid::FlexGrid& grid, int row, int col, std::optional<double> value, const QString& format,
                      int keptCol) {
  const QString shown = value ? grid::formatNumber(*value, format) : QString();
  grid.setTextMatrix(row, col, shown);
  // Seventeen significant digits bring back exactly the same double.
  grid.setTextMatrix(row, keptCol, value ? QString::number(*value, 'g', 17) : QString());
  grid.setTextMatrix(row, keptCol + 1, shown);
}

void showPlainFigure(grid::FlexGrid& grid, int row, int col, std::optional<double> value, int keptCol) {
  grid.setTextMatrix(row, col, value ? plainNumber(*value) : QString());
  // Clearing the hidden cells makes figureOf read the visible text, not an older stored value.
  grid.setTextMatrix(row, keptCol, QString());
  grid.setTextMatrix(row, keptCol + 1, QString());
}

std::optional<double> figureOf(const grid::FlexGrid& grid, int row, int col, int keptCol) {
  const QString shown = grid.TextMatrix(row, col);
  const QString kept = grid.TextMatrix(row, keptCol);
  // A stored 12.4 shown as "12" reads as 12.4 until the text changes; after typing 13 it reads as
  // 13.
  if (!kept.isEmpty() && shown == grid.TextMatrix(row, keptCol + 1)) return kept.toDouble();
  if (shown.trimmed().isEmpty()) return std::nullopt;
  return ::text::readNumber(shown);
}

QString pickedItemText(const QString& current, const QString& code, const QString& name, bool blankWithoutBranch) {
  const qsizetype branch = current.indexOf(QChar(0x2514));
  const QString head = branch < 0 ? QString() : current.left(branch + 1);
  const QString item = code + QChar(0x3000) + name;
  if (head.isEmpty() && !blankWithoutBranch) return item;
  return head + QLatin1Char(' ') + item;
}

void attachLineRules(grid::FlexGrid& grid, std::function<bool()> editing, std::function<void()> pickItem) {
  grid::FlexGrid* g = &grid;
  g->setSortOnHeaderClick(true);
  // The edit goes on to end as the grid ends it; the new entry row is already there after it.
  g->onKeyDownEdit = [g](int row, int col, QKeyEvent* key) {
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Only Enter in the last row adds a row; Enter in an earlier line must not.
    if (enter && (col == kItemColumn || col == kSecondColumn) && row == g->Rows() - 1) g->setRows(g->Rows() + 1);
    return false;
  };
  const auto pickOnItemColumn = [g, editing, pickItem] {
    if (!editing() || !pickItem || g->Col() != kItemColumn || g->Row() < 1) return;
    // A double click has opened the cell's editor: it is closed first, so the pick is not overwritten by it.
    if (g->isEditing()) g->commitEditor();
    pickItem();
  };
  g->onDblClick = pickOnItemColumn;
  g->onKeyDown = [g, editing, pickOnItemColumn](QKeyEvent* key) {
    if (key->key() == Qt::Key_F9) return true;
    if (key->key() == Qt::Key_F3) {
      pickOnItemColumn();
      return true;
    }
    if (key->key() != Qt::Key_Delete || !editing()) return false;
    const int row = g->Row();
    // Delete on the heading or entry row is consumed without removing anything.
    if (row < 1 || row >= g->Rows() - 1) return true;
    g->RemoveItem(row);
    renumberLines(*g);
    return true;
  };
  g->onBeforeSort = [g](int) {
    // An entry row that already has item text is kept and sorted as a line.
    if (g->Rows() > 2 && g->TextMatrix(g->Rows() - 1, kItemColumn).isEmpty()) g->setRows(g->Rows() - 1);
  };
  g->onAfterSort = [g](int) {
    // Numbering has to follow the append, since renumberLines leaves out the last row.
    g->setRows(g->Rows() + 1);
    renumberLines(*g);
  };
}

}  // namespace ganu::production::manufacturing
