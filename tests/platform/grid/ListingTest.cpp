#include "platform/grid/Listing.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace {

struct Row {
  QStringList cells;
};

// Forms row i as the one cell "m<i>", counting how many rows it formed.
class Numbered : public grid::Listing<Row>::Maker {
 public:
  explicit Numbered(size_t count) : count_(count) {}
  size_t count() const override { return count_; }
  void make(size_t index, Row& row) const override {
    ++made;
    grid::blankCells(row.cells, 1);
    row.cells[0] = QStringLiteral("m%1").arg(index);
  }
  mutable int made = 0;

 private:
  size_t count_;
};

grid::Listing<Row> threeMadeTwoKept() {
  grid::Listing<Row> rows;
  rows.setMaker(std::make_shared<Numbered>(3));
  rows.push_back({{QStringLiteral("k0")}});
  rows.push_back({{QStringLiteral("k1")}});
  return rows;
}

TEST(ListingTest, EachRowReadIsTheReadersOwn) {
  const grid::Listing<Row> rows = threeMadeTwoKept();
  static_assert(std::is_same_v<std::iterator_traits<grid::Listing<Row>::const_iterator>::iterator_category,
                               std::input_iterator_tag>);
  static_assert(std::input_iterator<grid::Listing<Row>::const_iterator>);
  // Two rows held at once keep their own cells: reading the second does not change the first.
  const Row first = rows[0];
  const Row second = rows[1];
  EXPECT_EQ(first.cells, QStringList{QStringLiteral("m0")});
  EXPECT_EQ(second.cells, QStringList{QStringLiteral("m1")});
  // A kept row read by iteration is the kept row itself, which outlives the iteration.
  QStringList all;
  const Row* lastKept = nullptr;
  for (const Row& r : rows) {
    all << r.cells;
    lastKept = &r;
  }
  EXPECT_EQ(all, (QStringList{"m0", "m1", "m2", "k0", "k1"}));
  EXPECT_EQ(lastKept, &rows.kept(4));
  // Two iterators form their rows apart.
  auto a = rows.begin(), b = rows.begin();
  ++b;
  EXPECT_EQ(a->cells, QStringList{QStringLiteral("m0")});
  EXPECT_EQ(b->cells, QStringList{QStringLiteral("m1")});
  EXPECT_EQ(a->cells, QStringList{QStringLiteral("m0")});
  EXPECT_EQ(rows.back().cells, QStringList{QStringLiteral("k1")});
}

TEST(ListingTest, OnlyKeptRowsChangeAndAReadPastTheLastThrows) {
  grid::Listing<Row> rows = threeMadeTwoKept();
  rows.kept(4).cells[0] = QStringLiteral("changed");
  EXPECT_EQ(rows[4].cells, QStringList{QStringLiteral("changed")});
  EXPECT_THROW(rows.kept(2), std::out_of_range);
  EXPECT_THROW(rows.kept(5), std::out_of_range);
  EXPECT_THROW(rows[5], std::out_of_range);
}

TEST(ListingTest, AGridReadsEachMadeRowOnceIntoItsOwnRow) {
  auto maker = std::make_shared<Numbered>(2);
  grid::Listing<Row> rows;
  rows.setMaker(maker);
  rows.push_back({{QStringLiteral("k0")}});
  const std::shared_ptr<const grid::RowSource> source = rows.source([](const Row&, grid::SourceRow& out) {
    out.foreColors.emplace_back(0, QColor(Qt::red));
  });
  // The source holds its own kept rows: a row added to the listing afterwards is not the grid's.
  rows.push_back({{QStringLiteral("k1")}});
  ASSERT_EQ(source->rowCount(), 3);
  grid::SourceRow out;
  source->row(1, out);
  EXPECT_EQ(out.cells, QStringList{QStringLiteral("m1")});
  EXPECT_EQ(out.foreColors.size(), 1u);
  source->row(2, out);
  EXPECT_EQ(out.cells, QStringList{QStringLiteral("k0")});
  EXPECT_EQ(maker->made, 1);
}

}  // namespace
