// Typed records read and fill a window's header and lines by column name through its field and line maps: each
// kind reads as it stores, and a name the maps do not hold is refused rather than read as empty.
#include <QCheckBox>
#include <QLineEdit>
#include <stdexcept>

#include "ganu/core/Dates.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/LineMap.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/RecordFixture.h"

namespace ganu::records {
namespace {

class NamedAccessTest : public test::RecordTest {};

TEST_F(NamedAccessTest, HeaderFieldsAreReadAndFilledByTheirColumns) {
  QLineEdit number, amount, date;
  QCheckBox posted;
  FieldMap fields;
  fields.add(Field(QStringLiteral("編號"), &number));
  fields.add(Field(QStringLiteral("合計"), &amount, FieldKind::Number, formats::Amount));
  fields.add(Field(QStringLiteral("日期"), &date, FieldKind::Date));
  fields.add(Field(QStringLiteral("入帳"), &posted, FieldKind::Flag));

  fields.setText(QStringLiteral("編號"), QStringLiteral("A001"));
  fields.setText(QStringLiteral("合計"), QStringLiteral("1,500"));
  fields.setText(QStringLiteral("日期"), LongToDateStr(20240115));
  posted.setChecked(true);

  EXPECT_EQ(number.text(), "A001");
  EXPECT_EQ(fields.text(QStringLiteral("合計")), "1,500");
  EXPECT_EQ(fields.value(QStringLiteral("編號")).toString(), "A001");
  EXPECT_EQ(fields.value(QStringLiteral("合計")).toDouble(), 1500);
  EXPECT_EQ(fields.value(QStringLiteral("日期")).toInt(), 20240115);
  EXPECT_EQ(fields.value(QStringLiteral("入帳")).toInt(), 1);
  EXPECT_THROW(fields.value(QStringLiteral("金額")), std::logic_error);
  EXPECT_THROW(fields.setText(QStringLiteral("金額"), QStringLiteral("1")), std::logic_error);
}

TEST_F(NamedAccessTest, LineCellsAreReadAndFilledByTheirColumns) {
  grid::FlexGrid grid;
  LineMap lines(grid, {&Session::gConnTrade, QStringLiteral("出貨單明細")},
                {LineColumn(1, QStringLiteral("品號")), LineColumn(2, QStringLiteral("數量"), LineKind::Number, {}, ::text::NonNumberRule::stored(0)),
                 LineColumn(3, QStringLiteral("日期"), LineKind::Date)});
  grid.setCols(4);
  grid.setRows(2);
  lines.setText(1, QStringLiteral("品號"), QStringLiteral("P1"));
  lines.setText(1, QStringLiteral("數量"), QStringLiteral("1,200"));
  lines.setText(1, QStringLiteral("日期"), LongToDateStr(20240201));

  EXPECT_EQ(grid.TextMatrix(1, 1), "P1");
  EXPECT_EQ(lines.text(1, QStringLiteral("數量")), "1,200");
  EXPECT_EQ(lines.value(1, QStringLiteral("數量")).toDouble(), 1200);
  EXPECT_EQ(lines.value(1, QStringLiteral("日期")).toInt(), 20240201);
  EXPECT_THROW(lines.text(1, QStringLiteral("單價")), std::logic_error);
}

// A number column reads each cell by its one rule: what the grid gives (ValueMatrix, the figure shown and added),
// what the save stores and what the stock posting moves are the same figure, for a text kept that starts with a
// number, one with a digit-group blank, one that is no number and one that overflows; a Number column that names no
// rule is refused where it is declared.
TEST_F(NamedAccessTest, ANumberCellIsShownStoredAndPostedAsOneFigure) {
  grid::FlexGrid grid;
  grid.setCols(5);
  LineMap lines(grid, {&Session::gConnTrade, QStringLiteral("出貨單明細")},
                {LineColumn(1, QStringLiteral("品號")),
                 LineColumn(4, QStringLiteral("數量"), LineKind::Number, {}, ::text::NonNumberRule::keptAs(0)),
                 LineColumn(6, QStringLiteral("單價"), LineKind::Number, {}, ::text::NonNumberRule::stored(0))});
  grid.setCols(8);
  const struct {
    const char* cell;
    double figure;
  } cases[] = {{"12abc", 0}, {"1 200", 1200}, {"abc", 0}, {"1e400", 0}, {"1,200", 1200}};
  grid.setRows(int(std::size(cases)) + 2);
  double total = 0;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int row = int(i) + 1;
    lines.setText(row, QStringLiteral("品號"), QStringLiteral("P") + QString::number(row));
    lines.setText(row, QStringLiteral("數量"), QString::fromUtf8(cases[i].cell));
    lines.setText(row, QStringLiteral("單價"), QString::fromUtf8(cases[i].cell));
    total += grid.ValueMatrix(row, 4);
  }
  const GridLines posted = lines.lineSource();
  ASSERT_EQ(posted.lineCount(), int(std::size(cases)));
  double expectedTotal = 0;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].cell);
    const int row = int(i) + 1;
    EXPECT_EQ(grid.ValueMatrix(row, 4), cases[i].figure);
    EXPECT_EQ(lines.value(row, QStringLiteral("數量")).toDouble(), cases[i].figure);
    EXPECT_EQ(posted.line(int(i)).quantity, cases[i].figure);
    EXPECT_EQ(posted.line(int(i)).unitPrice, cases[i].figure);
    EXPECT_EQ(lines.value(row, QStringLiteral("單價")).toDouble(), cases[i].figure);
    expectedTotal += cases[i].figure;
  }
  EXPECT_EQ(total, expectedTotal);

  EXPECT_THROW(LineMap(grid, {&Session::gConnTrade, QStringLiteral("出貨單明細")},
                       {LineColumn(4, QStringLiteral("數量"), LineKind::Number)}),
               std::logic_error);
}

}  // namespace
}  // namespace ganu::records
