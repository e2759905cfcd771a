#pragma once
#include <QColor>
#include <QStringList>
#include <utility>
#include <vector>

namespace grid {

// A row of a row source: its texts from column 0 on (missing ones are empty) and the cells that have a text or
// fill colour of their own.
struct SourceRow {
  QStringList cells;
  std::vector<std::pair<int, QColor>> foreColors, backColors;
};

// The rows of a long listing as its program forms them, row by row, whenever the grid reads one (to paint it, or
// for TextMatrix), so that the grid keeps none of them and a listing of millions of lines costs only what the
// program keeps of its own. A source's rows do not change while the grid shows them.
class RowSource {
 public:
  virtual ~RowSource() = default;
  virtual int rowCount() const = 0;
  virtual void row(int index, SourceRow& row) const = 0;
};

}  // namespace grid
