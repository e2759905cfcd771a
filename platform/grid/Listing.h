#pragma once
#include <QStringList>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/grid/RowSource.h"

namespace grid {

// The rows of a listing: first those its maker forms on demand from what it keeps in a compact form of its own
// (so that a listing of millions of lines holds no texts), then rows kept as they are (a totals row, or every row
// of a short listing). A row read by index is the reader's own copy; a reader that reads many rows in turn forms
// each into one row of its own with `read`, or iterates once over them all.
//
// A row that a grid shows holds its cells as `cells`, one text per column by the listing's named columns, column
// 0 included; `source` hands such a listing to a grid (FlexGrid::InsertSourceRows) or a printout (report::Table).
template <class Row>
class Listing {
 public:
  // Forms the listing's first `count()` rows from what it keeps.
  class Maker {
   public:
    virtual ~Maker() = default;
    virtual size_t count() const = 0;
    // Forms row `index` into `row`, which holds an earlier row (or nothing): every field is written.
    virtual void make(size_t index, Row& row) const = 0;
  };

  // Reads the rows in order, in a single pass: a kept row as it is kept, a made row formed into the iterator's
  // own row, which holds it until the iterator moves on.
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = const Row*;
    using reference = const Row&;
    const_iterator() = default;
    const_iterator(const Listing* rows, size_t index) : rows_(rows), index_(index) {}
    const Row& operator*() const {
      if (index_ >= rows_->made()) return rows_->kept(index_);
      rows_->maker_->make(index_, made_);
      return made_;
    }
    const Row* operator->() const { return &**this; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    void operator++(int) { ++index_; }
    bool operator==(const const_iterator& o) const { return index_ == o.index_; }

   private:
    const Listing* rows_ = nullptr;
    size_t index_ = 0;
    mutable Row made_;
  };

  size_t size() const { return made() + kept_.size(); }
  bool empty() const { return size() == 0; }
  // Row `i`, made or kept; out_of_range past the last. Returned as a constant so that a change to it, which
  // could only change the copy, does not compile.
  const Row operator[](size_t i) const {
    Row row;
    read(i, row);
    return row;
  }
  // The same, for a reader that reads a listing as it would a vector.
  const Row at(size_t i) const { return (*this)[i]; }
  // Forms row `i` into `row`, reusing what `row` holds.
  void read(size_t i, Row& row) const {
    if (i < made()) {
      maker_->make(i, row);
    } else {
      row = kept(i);
    }
  }
  const Row back() const { return (*this)[size() - 1]; }
  // A kept row, to change it; out_of_range for a made row or past the last.
  Row& kept(size_t i) { return kept_.at(checkedKept(i)); }
  const Row& kept(size_t i) const { return kept_.at(checkedKept(i)); }
  Row& emplace_back() { return kept_.emplace_back(); }
  void push_back(Row row) { kept_.push_back(std::move(row)); }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  // The rows the maker forms come before the kept ones.
  void setMaker(std::shared_ptr<const Maker> maker) { maker_ = std::move(maker); }
  // How many rows the maker forms; the kept rows follow them.
  size_t made() const { return maker_ ? maker_->count() : 0; }

  // The listing as a grid or a printout reads it: each row's cells, and the colours `colours` gives the row.
  // The source shares the maker and holds its own copy of the kept rows.
  using Colours = std::function<void(const Row&, SourceRow&)>;
  std::shared_ptr<const RowSource> source(Colours colours = {}) const {
    return std::make_shared<const GridRows>(*this, std::move(colours));
  }

 private:
  class GridRows : public RowSource {
   public:
    GridRows(Listing rows, Colours colours) : rows_(std::move(rows)), colours_(std::move(colours)) {}
    int rowCount() const override { return int(rows_.size()); }
    void row(int index, SourceRow& out) const override {
      rows_.read(size_t(index), current_);
      // The cells are shared with `out` until the reader lets them go; the next row is formed into the same
      // storage.
      out.cells = current_.cells;
      if (colours_) colours_(current_, out);
    }

   private:
    Listing rows_;
    Colours colours_;
    mutable Row current_;
  };

  size_t checkedKept(size_t i) const {
    const size_t m = made();
    if (i < m) throw std::out_of_range("a made row is not kept");
    return i - m;
  }
  std::shared_ptr<const Maker> maker_;
  std::vector<Row> kept_;
};

// A made row's cells, `count` of them, all empty: where a maker starts each row it forms.
inline void blankCells(QStringList& cells, int count) {
  cells.resize(count);
  for (QString& cell : cells) cell.clear();
}

}  // namespace grid
