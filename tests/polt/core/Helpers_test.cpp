/*
 * Checks the small text and number helpers: process names, key filters, two-line cells, money
 * texts, cut codes, and database or settings values turned into text or numbers. Each test calls
 * free functions and compares what they return, without a fixture or shared state, so the tests
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "polt/core/Helpers.h"

namespace polt {
namespace {

TEST(HelpersTest, ProcessNamesOnlyForTheEightProcesses) {
  EXPECT_EQ(WorkTypeTag(1), QStringLiteral("拆圖_1"));
  EXPECT_EQ(WorkTypeTag(8), QStringLiteral("出貨_8"));
  EXPECT_EQ(WorkTypeLabel(5), QStringLiteral("5.焊接"));
  // 0 and 9 lie just outside the range 1 to 8, so an off-by-one at either end shows here.
  for (int outside : {0, 9, -1, 255}) {
    EXPECT_EQ(WorkTypeTag(outside), QString()) << outside;
    EXPECT_EQ(WorkTypeLabel(outside), QString()) << outside;
  }
}

TEST(HelpersTest, KeyFilters) {
  // 0 lets a key through and 1 refuses it. Backspace (8) and Return (13) must pass while Escape
  // (27) is refused below, so control codes do not pass as a group.
  for (int passes : {int('0'), int('9'), 8, 13, 0}) {
    EXPECT_EQ(NotDigitKey(passes), 0) << passes;
    EXPECT_EQ(NotDecimalKey(passes), 0) << passes;
  }
  for (int refused : {int('-'), int('a'), int(' '), 27}) {
    EXPECT_EQ(NotDigitKey(refused), 1) << refused;
    EXPECT_EQ(NotDecimalKey(refused), 1) << refused;
  }
  EXPECT_EQ(NotDigitKey('.'), 1);
  EXPECT_EQ(NotDecimalKey('.'), 0);
}

TEST(HelpersTest, TwoLineCellsMoneyAndCutting) {
  const QString cr(QChar(13));
  EXPECT_EQ(GetFirstLine(QStringLiteral("A123")), QStringLiteral("A123"));
  EXPECT_EQ(GetSecondLine(QStringLiteral("A123")), QStringLiteral("A123"));
  EXPECT_EQ(GetFirstLine(QStringLiteral("A") + cr + QStringLiteral("B") + cr + QStringLiteral("C")), QStringLiteral("A"));
  // Only the first CR splits the cell; later ones stay in the second part.
  EXPECT_EQ(GetSecondLine(QStringLiteral("A") + cr + QStringLiteral("B") + cr + QStringLiteral("C")),
            QStringLiteral("B") + cr + QStringLiteral("C"));
  EXPECT_EQ(CleanMoneyText(QStringLiteral("1,000")), QStringLiteral("1000"));
  EXPECT_EQ(CleanMoneyText(QStringLiteral("NT$2,500")), QStringLiteral("2500"));
  EXPECT_EQ(CutLast3(QStringLiteral("A11305001")), QStringLiteral("A11305"));
  EXPECT_EQ(CutLast3(QStringLiteral("abc")), QString());
  EXPECT_THROW(CutLast3(QStringLiteral("ab")), std::invalid_argument);
}

TEST(HelpersTest, DatabaseValuesAsText) {
  EXPECT_EQ(NullToStr(QVariant()), QString());
  EXPECT_EQ(VarToStr(QVariant(5.0)), QStringLiteral("5"));
  EXPECT_EQ(NullToStr(QVariant(2.5)), QStringLiteral("2.5"));
  EXPECT_EQ(NullToStr(QVariant(qint64(42))), QStringLiteral("42"));
  EXPECT_EQ(NullToStr(QVariant(QStringLiteral("王"))), QStringLiteral("王"));
  EXPECT_EQ(settingNumber(QStringLiteral("20abc")), 20);
  EXPECT_EQ(settingNumber(QStringLiteral("abc")), 0);
}

}  // namespace
}  // namespace polt
