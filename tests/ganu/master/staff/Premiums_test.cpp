// The insurance premiums: the bracket lookup and the calculation as a table of cases, then the window's button.
#include "ganu/master/staff/Premiums.h"

#include <gtest/gtest.h>

namespace ganu::staff {
namespace {

// Two brackets each, with an edge between them: the insured amount is a key, compared exactly.
const Brackets kHealth = {{25250, 392}, {26400, 410}, {45800, 0}};
const Brackets kLabour = {{25250, 606}, {26400, 634}};

TEST(PremiumCalculation, MatchesTheTableOfCasesOverTheBrackets) {
  using Kind = PremiumOutcome::Kind;
  struct Case {
    const char* labour;
    const char* health;
    const char* dependants;
    Kind kind;
    double health_;
    double labour_;
    const char* message;
  } cases[] = {
      // At each edge, and one below and above it.
      {"25250", "25250", "0", Kind::Computed, 392, 606, ""},
      {"26400", "26400", "0", Kind::Computed, 410, 634, ""},
      {"25250", "25249", "0", Kind::NotFound, 0, 606, "查無本員工健保投保金額！"},
      {"25250", "25251", "0", Kind::NotFound, 0, 606, "查無本員工健保投保金額！"},
      {"26399", "26400", "0", Kind::NotFound, 410, 0, "查無本員工勞保投保金額！"},
      {"26401", "26401", "0", Kind::NotFound, 0, 0, "查無本員工勞健保投保金額！"},
      {"25,250", "26,400", "", Kind::Computed, 410, 606, ""},  // amounts typed with separators
      // Dependants 0 to 3, more counted as 3, halves to the even neighbour.
      {"25250", "25250", "1", Kind::Computed, 784, 606, ""},
      {"25250", "25250", "2", Kind::Computed, 1176, 606, ""},
      {"25250", "25250", "3", Kind::Computed, 1568, 606, ""},
      {"25250", "25250", "5", Kind::Computed, 1568, 606, ""},
      {"25250", "25250", "2.5", Kind::Computed, 1176, 606, ""},
      {"25250", "25250", "3.5", Kind::Computed, 1568, 606, ""},
      // A bracket whose own share is 0 counts as not found.
      {"25250", "45800", "1", Kind::NotFound, 0, 606, "查無本員工健保投保金額！"},
      // A negative count leaves no health premium: not found, as its message says.
      {"25250", "25250", "-1", Kind::NotFound, 0, 606, "查無本員工健保投保金額！"},
      {"25250", "25250", "-2", Kind::NotFound, -392, 606, "查無本員工健保投保金額！"},
      // Refused inputs.
      {"25250", "25250", "-0.4", Kind::Computed, 392, 606, ""},  // rounds to 0
      {"", "25250", "0", Kind::Refused, 0, 0, "勞保投保金額不是數字，請重新輸入！"},
      {"25250", "abc", "0", Kind::Refused, 0, 0, "健保投保金額不是數字，請重新輸入！"},
  };
  for (const Case& c : cases) {
    const PremiumOutcome out = calculatePremiums(
        {QString::fromUtf8(c.labour), QString::fromUtf8(c.health), QString::fromUtf8(c.dependants)}, kHealth, kLabour);
    const std::string label = std::string(c.labour) + " / " + c.health + " / " + c.dependants;
    EXPECT_EQ(out.kind, c.kind) << label;
    EXPECT_EQ(out.message, QString::fromUtf8(c.message)) << label;
    if (c.kind == Kind::Computed) {
      EXPECT_EQ(out.health, c.health_) << label;
      EXPECT_EQ(out.labour, c.labour_) << label;
    }
    if (c.kind == Kind::NotFound) {
      EXPECT_EQ(out.title, QStringLiteral("投保金額錯誤")) << label;
    }
  }
}

// With a bracket table still empty (a new data folder) the message says where the brackets are kept.
TEST(PremiumCalculation, AnEmptyBracketTableIsNamedInTheMessage) {
  const PremiumInput input{QStringLiteral("25250"), QStringLiteral("25250"), QStringLiteral("0")};
  EXPECT_EQ(calculatePremiums(input, {}, {}).message.toStdString(),
            "查無本員工勞健保投保金額！\n勞保(就)對照表、健保對照表尚無投保級距，請先於「薪資出勤」選單的對照表建立。");
  EXPECT_EQ(calculatePremiums(input, {}, kLabour).message.toStdString(),
            "查無本員工健保投保金額！\n健保對照表尚無投保級距，請先於「薪資出勤」選單的對照表建立。");
  // A table with brackets that hold no match: the message alone.
  EXPECT_EQ(calculatePremiums(input, kHealth, {{30000, 700}}).message.toStdString(), "查無本員工勞保投保金額！");
}

TEST(PremiumCalculation, FractionalSharesAreWrittenUnrounded) {
  const PremiumOutcome out = calculatePremiums({QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("1")},
                                               {{100, 150.25}}, {{100, 80.5}});
  ASSERT_EQ(out.kind, PremiumOutcome::Kind::Computed);
  EXPECT_EQ(premiumText(out.health), QStringLiteral("300.5"));
  EXPECT_EQ(premiumText(out.labour), QStringLiteral("80.5"));
  EXPECT_EQ(premiumText(1304), QStringLiteral("1304"));
}

}  // namespace
}  // namespace ganu::staff
