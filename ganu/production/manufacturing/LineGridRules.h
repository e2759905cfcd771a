#pragma once
#include <functional>

namespace grid {
class FlexGrid;
}

namespace ganu::production {

// The rules of the line grids of the manufacturing order and the assembly note. The grid always ends with one
// empty entry row: a line typed into it gets a new entry row after it. While editing, Delete removes the current
// line (never the entry row) and the lines are numbered 1 .. n again; F9 does nothing (no account lookup belongs
// to these documents). A sort by a column heading leaves the entry row out, appends it again afterwards and
// numbers the lines in their new order; the lines' own codes and levels travel with their rows.
void attachLineRules(grid::FlexGrid& grid, std::function<bool()> editing);
// Column 0 of the lines (rows 1 to the one before the entry row) numbered 1, 2, 3 ...
void renumberLines(grid::FlexGrid& grid);

}  // namespace ganu::production
