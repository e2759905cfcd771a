#pragma once
#include <QStringList>

#include "platform/grid/FlexGrid.h"

namespace ganu::test {

// The texts of a grid column, row by row below the header row.
QStringList columnTexts(const grid::FlexGrid& grid, int col);

}  // namespace ganu::test
