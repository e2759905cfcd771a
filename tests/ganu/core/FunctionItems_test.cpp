/*
 * Checks the numbered table of function items: kind, name and grid text by number, and the rows a
 * heading stands for. The numbers start at 1 and the headings cut them into consecutive blocks,
 * which groupRows returns as ranges.
 */
#include <gtest/gtest.h>

#include "ganu/core/FunctionItems.h"

namespace ganu {
namespace {

// 10 + 90 + 79 makes 179 items, so 0 and 180 lie just outside and give an empty name.
TEST(FunctionItemsTest, CatalogueHoldsTenHeadingsNinetyItemsAndSeventyNineReserveRows) {
  int counts[3] = {0, 0, 0};
  QList<int> headings;
  for (int n = 1; n <= kFunctionItemCount; ++n) {
    const FunctionItemKind kind = functionItemKind(n);
    // The enum value is the array index, so the kinds must stay within 0 to 2.
    ++counts[int(kind)];
    if (kind == FunctionItemKind::GroupHeading) headings << n;
    EXPECT_FALSE(functionItemName(n).isEmpty()) << n;
  }
  EXPECT_EQ(counts[int(FunctionItemKind::GroupHeading)], 10);
  EXPECT_EQ(counts[int(FunctionItemKind::Function)], 90);
  EXPECT_EQ(counts[int(FunctionItemKind::Reserve)], 79);
  EXPECT_EQ(headings, QList<int>({1, 16, 21, 33, 50, 70, 100, 120, 140, 160}));
  EXPECT_EQ(functionItemName(0), QString());
  EXPECT_EQ(functionItemName(180), QString());
}

TEST(FunctionItemsTest, NamesAndIndentationAsTheRightsGridShowsThem) {
  struct Case {
    int number;
    QString gridText;
  } cases[] = {
      {1, "◎基本資料"},         {2, "\u3000客戶管理"},     {13, "\u3000系統備用"},  {24, "\u3000採購(訂)單"},
      {34, "\u3000出貨管理"},   {40, "\u3000庫存盤點/調整"}, {79, "\u3000未收付票提示"}, {102, "\u3000請假紀錄管理"},
      {123, "\u3000覆核權限"},  {160, "◎出口貿易"},        {179, "\u3000系統備用17"},
  };
  for (const Case& c : cases) EXPECT_EQ(functionItemGridText(c.number), c.gridText) << c.number;
}

// Row 140 gives 141 to 159 because 160 is the next heading; the last heading, 160, runs to the
// final item. A row that is no heading, such as 34, gives just itself.
TEST(FunctionItemsTest, HeadingActsForTheRowsUpToTheNextHeading) {
  struct Case {
    int row;
    int first;
    int last;
  } cases[] = {{1, 2, 15}, {160, 161, 179}, {140, 141, 159}, {34, 34, 34}, {13, 13, 13}};
  for (const Case& c : cases) {
    const ItemRange range = groupRows(c.row);
    EXPECT_EQ(range.first, c.first) << c.row;
    EXPECT_EQ(range.last, c.last) << c.row;
  }
  EXPECT_TRUE(isGroupHeadingText(QStringLiteral("◎任何")));
  EXPECT_FALSE(isGroupHeadingText(QStringLiteral("\u3000◎")));
  EXPECT_TRUE(isReserveText(QStringLiteral("\u3000系統備用99")));
}

}  // namespace
}  // namespace ganu
