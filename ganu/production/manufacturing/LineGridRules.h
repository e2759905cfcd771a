#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace grid {
class FlexGrid;
}

namespace ganu::production::manufacturing {

// The rules of the line grids of the manufacturing order and the assembly note. The grid always ends with one
// empty entry row: Enter pressed while a cell of column 1 or 2 of that row is being edited appends a new entry row
// (the edited row becomes a line). While editing, F3 or a double click on column 1 calls `pickItem` (the item pick
// of the current line), and Delete removes the current
// line (never the entry row) and the lines are numbered 1 .. n again; F9 does nothing (no account lookup belongs
// to these documents). A sort by a column heading leaves the entry row out, appends it again afterwards and
// numbers the lines in their new order; the lines' own codes and levels travel with their rows.
void attachLineRules(grid::FlexGrid& grid, std::function<bool()> editing, std::function<void()> pickItem);
// The item text a product picked on a line gives: the line's text up to and including its first branch mark "└"
// (its place in the tree), a blank, then code, a full-width space and name. Without a branch mark the text is the
// blank and the rest when `blankWithoutBranch`, else code, full-width space and name.
QString pickedItemText(const QString& current, const QString& code, const QString& name, bool blankWithoutBranch);
// Column 0 of the lines (rows 1 to the one before the entry row) numbered 1, 2, 3 ...
void renumberLines(grid::FlexGrid& grid);

// A figure of a stored line shown in a number format (a quantity 12.4 shown as "12" without decimals): the cell
// shows the formatted text, and the hidden cells `keptCol` and `keptCol` + 1 of the row keep the stored value and
// the text shown, so that they travel with the row when the lines are sorted. None shows an empty cell.
void showStoredFigure(grid::FlexGrid& grid, int row, int col, std::optional<double> value, const QString& format,
                      int keptCol);
// A figure the grid works out itself (an exploded line's quantity): plain number text, nothing kept.
void showPlainFigure(grid::FlexGrid& grid, int row, int col, std::optional<double> value, int keptCol);
// The value of a figure cell: the stored value while the cell still shows the text it was given, else the number
// its text reads as; none for an empty cell.
std::optional<double> figureOf(const grid::FlexGrid& grid, int row, int col, int keptCol);

}  // namespace ganu::production::manufacturing
