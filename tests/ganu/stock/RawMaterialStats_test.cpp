// The raw-material statistics: separated shares, the remainder and total rows, and what each edit recomputes.
#include "ganu/stock/RawMaterialStats.h"

#include <gtest/gtest.h>

#include <map>

namespace ganu::stock::test {
namespace {

// Cells in memory: n products, the remainder and the total row.
class Cells : public StatsCells {
 public:
  explicit Cells(int products) : rows_(products + 3) {}
  int rowCount() const override { return rows_; }
  QString text(int row, int col) const override {
    const auto it = cells_.find({row, col});
    return it == cells_.end() ? QString() : it->second;
  }
  void setText(int row, int col, const QString& text) override { cells_[{row, col}] = text; }
  std::string row(int r) const {
    QStringList out;
    for (int c = 1; c <= 7; ++c) out << text(r, c);
    return out.join(QLatin1Char('|')).toStdString();
  }

 private:
  int rows_;
  std::map<std::pair<int, int>, QString> cells_;
};

StatsRules rules(const char* percent, const char* qty = "0.00") {
  return {QStringLiteral("T"), QString::fromUtf8(percent), QString::fromUtf8(qty), QStringLiteral("0.00")};
}

const std::vector<StatsProduct> kProducts = {{QStringLiteral("A"), QStringLiteral("含T料"), QStringLiteral("kg"), 100, 10},
                                             {QStringLiteral("B"), QStringLiteral("純料t"), QStringLiteral("kg"), 50, 20}};

TEST(RawMaterialStatsTest, MatchingRowsCountTheirShareAndTheRestGoesToTheRemainder) {
  Cells cells(2);
  FillStats(cells, kProducts, rules("70"));
  EXPECT_EQ(cells.row(1), "A|含T料|100.00|kg|70.00|10.00|700.00");
  EXPECT_EQ(cells.row(2), "B|純料t|50.00|kg||20.00|1000.00");  // case-sensitive: no match
  EXPECT_EQ(cells.row(3), "|分離量合計|30.00||||");
  EXPECT_EQ(cells.row(4), "//合計//||180.00||70.00|30.00|1700.00");

  Cells empty(0);
  FillStats(empty, {}, rules("70"));
  EXPECT_EQ(empty.row(1), "|分離量合計|0.00||||");
  EXPECT_EQ(empty.row(2), "//合計//||0.00||0.00|0.00|0.00");

  Cells rounded(1);
  FillStats(rounded, {{QStringLiteral("C"), QStringLiteral("T"), {}, 5, 3}}, rules("70", "0"));
  EXPECT_EQ(rounded.row(1), "C|T|5||4|3.00|12.00");  // 3.5 shows 4, and the subtotal takes the 4 shown
}

TEST(RawMaterialStatsTest, EditsRecomputeTheirRowAndTheTotals) {
  Cells cells(2);
  FillStats(cells, kProducts, rules("70"));
  cells.setText(1, 3, QStringLiteral("200"));
  RecalcAfterEdit(cells, rules("70"), 1, 3);
  EXPECT_EQ(cells.row(1), "A|含T料|200.00|kg|140.00|10.00|1400.00");
  cells.setText(1, 5, QStringLiteral("35"));
  RecalcAfterEdit(cells, rules("70"), 1, 5);
  EXPECT_EQ(cells.row(1), "A|含T料|50.00|kg|35.00|10.00|350.00");
  // With a share of 0 the stock cannot be taken back from the separated quantity: it stays.
  cells.setText(1, 5, QStringLiteral("10"));
  RecalcAfterEdit(cells, rules("0"), 1, 5);
  EXPECT_EQ(cells.row(1), "A|含T料|50.00|kg|10.00|10.00|100.00");
  cells.setText(2, 5, QStringLiteral("9"));  // not matching: only the totals
  RecalcAfterEdit(cells, rules("0"), 2, 5);
  EXPECT_EQ(cells.row(2), "B|純料t|50.00|kg|9.00|20.00|1000.00");
  cells.setText(2, 6, QStringLiteral("1"));
  RecalcAfterEdit(cells, rules("0"), 2, 6);
  EXPECT_EQ(cells.row(2), "B|純料t|50.00|kg|9.00|1.00|50.00");
  cells.setText(2, 7, QStringLiteral("999"));  // a typed subtotal recomputes nothing
  RecalcAfterEdit(cells, rules("0"), 2, 7);
  EXPECT_EQ(cells.row(4), "//合計//||140.00||19.00|11.00|150.00");
  cells.setText(2, 3, QStringLiteral("abc"));  // no number: stays as typed and counts 0
  RecalcAfterEdit(cells, rules("0"), 2, 3);
  EXPECT_EQ(cells.text(2, 3), "abc");
  EXPECT_EQ(cells.row(4), "//合計//||90.00||19.00|11.00|100.00");
}

}  // namespace
}  // namespace ganu::stock::test
