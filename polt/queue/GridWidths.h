#pragma once

namespace grid {
class FlexGrid;
}

namespace polt::queue {

// Widens every column of the grid that is narrower than its caption or its widest cell line, so that nothing
// shown is cut; wider columns keep their width.
void widenColumnsToTexts(grid::FlexGrid& grid);
// Makes every data row tall enough for the most lines one of its cells holds (at least the default height).
void fitRowsToLines(grid::FlexGrid& grid);

}  // namespace polt::queue
