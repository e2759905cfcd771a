#pragma once
#include <QStringList>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/grid/RowSource.h"

namespace grid {

// The rows a listing makes on demand, formatted as they are asked for, so that a long listing holds its lines in
// a compact form of its own rather than as texts.
template <class Row>
class RowMaker {
 public:
  virtual ~RowMaker() = default;
  virtual size_t count() const = 0;
  virtual void make(size_t index, Row& row) const = 0;
};

// The rows of a listing: those a maker forms on demand (first), then those kept as they are. A made row read by
// index or by iteration lives until the next made row is read from the same rows.
template <class Row>
class MadeRows {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = const Row*;
    using reference = const Row&;
    const_iterator() = default;
    const_iterator(const MadeRows* rows, size_t index) : rows_(rows), index_(index) {}
    const Row& operator*() const { return (*rows_)[index_]; }
    const Row* operator->() const { return &(*rows_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const const_iterator& o) const { return index_ == o.index_; }
    bool operator!=(const const_iterator& o) const { return index_ != o.index_; }

   private:
    const MadeRows* rows_ = nullptr;
    size_t index_ = 0;
  };

  size_t size() const { return made() + kept_.size(); }
  bool empty() const { return size() == 0; }
  const Row& operator[](size_t i) const {
    const size_t m = made();
    if (i >= m) return kept_[i - m];
    if (currentIndex_ != i) {
      maker_->make(i, current_);
      currentIndex_ = i;
    }
    return current_;
  }
  // A kept row, to change it.
  Row& operator[](size_t i) { return kept_[i - made()]; }
  const Row& back() const { return (*this)[size() - 1]; }
  Row& emplace_back() { return kept_.emplace_back(); }
  void push_back(Row row) { kept_.push_back(std::move(row)); }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  // The rows the maker forms come before the kept ones.
  void setMaker(std::shared_ptr<const RowMaker<Row>> maker) {
    maker_ = std::move(maker);
    currentIndex_ = size_t(-1);
  }
  const std::shared_ptr<const RowMaker<Row>>& maker() const { return maker_; }
  // How many rows the maker forms; the kept rows follow them.
  size_t made() const { return maker_ ? maker_->count() : 0; }

 private:
  std::shared_ptr<const RowMaker<Row>> maker_;
  std::vector<Row> kept_;
  mutable Row current_;
  mutable size_t currentIndex_ = size_t(-1);
};

// A made row's cells, `count` of them, all empty: where a maker starts each row it forms.
inline void blankCells(QStringList& cells, int count) {
  cells.resize(count);
  for (QString& cell : cells) cell.clear();
}

// The rows of a listing as a grid reads them (FlexGrid::InsertSourceRows): each row's cells, and the colours
// `colours` gives the row.
template <class Row>
class MadeRowSource : public RowSource {
 public:
  using Colours = std::function<void(const Row&, SourceRow&)>;
  MadeRowSource(MadeRows<Row> rows, Colours colours) : rows_(std::move(rows)), colours_(std::move(colours)) {}
  int rowCount() const override { return int(rows_.size()); }
  void row(int index, SourceRow& out) const override {
    const Row& r = rows_[size_t(index)];
    out.cells = r.cells;
    if (colours_) colours_(r, out);
  }

 private:
  MadeRows<Row> rows_;
  Colours colours_;
};

}  // namespace grid
