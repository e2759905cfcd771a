// The bracket figures as tables of cases: the recalculation with the default rates, the two roundings, and the
// share lookups for amounts on, between, below and above the brackets.
#include "ganu/hr/payroll/InsuranceShares.h"

#include <gtest/gtest.h>

#include "tests/ganu/hr/payroll/PayrollFixture.h"

namespace ganu::payroll {
namespace {

TEST(BracketRecalculation, TheDefaultRatesGiveTheWorkedRowsAndNothingForNoAmount) {
  struct Case {
    double amount;
    std::array<double, 6> health;
    std::array<double, 3> labour;
  } cases[] = {
      {25200, {344, 688, 1032, 1376, 1225, 204}, {328, 1147, 164}},
      {0, {0, 0, 0, 0, 0, 0}, {0, 0, 0}},
      // 26,400 x 4.55% x 30% = 360.36; the employer's 1,282.86 x ... rounded as shown.
      {26400, {360, 720, 1080, 1440, 1283, 214}, {343, 1201, 172}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(healthShares(c.amount, HealthRates{}), c.health) << c.amount;
    EXPECT_EQ(labourShares(c.amount, LabourRates{}), c.labour) << c.amount;
  }
  // Shares above 100% leave the government a negative share; nothing refuses them.
  EXPECT_LT(labourShares(25200, LabourRates{6.5, 90, 20})[2], 0);
}

TEST(PayrollRounding, BracketsRoundHalvesAwayFromZeroAndTheRunToTheEvenNeighbour) {
  struct Case {
    double value, bracket, payroll;
  } cases[] = {{0.5, 1, 0}, {1.5, 2, 2}, {2.5, 3, 2}, {3.5, 4, 4}, {-2.5, -3, -2}, {343.98, 344, 344},
               {2.675 * 100, 268, 268}, {1224.5, 1225, 1224}};
  for (const Case& c : cases) {
    EXPECT_EQ(roundBracket(c.value), c.bracket) << c.value;
    EXPECT_EQ(roundPayroll(c.value), c.payroll) << c.value;
  }
}

TEST(ShareLookup, AnAmountTakesTheBracketAtOrAboveItAndAboveEveryBracketIsNamed) {
  const staff::Brackets brackets{{26400, 343.5}, {25200, 328}, {27600, 358.5}};  // stored out of order
  using K = ShareLookup::Kind;
  struct Case {
    double amount;
    K kind;
    double bracket, labour;
  } cases[] = {
      {25200, K::Found, 25200, 328},  // on a row
      {25201, K::Found, 26400, 344},  // between two rows: the higher grade; 343.5 to the even 344
      {100, K::Found, 25200, 328},    // below the lowest row
      {27600, K::Found, 27600, 358},  // 358.5 to the even 358
      {27601, K::Beyond, 0, 0},       // above every row
      {0, K::NotInsured, 0, 0},
      {-5, K::NotInsured, 0, 0},
  };
  for (const Case& c : cases) {
    const ShareLookup l = LabourInsuranceShare(brackets, c.amount);
    EXPECT_EQ(l.kind, c.kind) << c.amount;
    EXPECT_EQ(l.bracket, c.bracket) << c.amount;
    EXPECT_EQ(l.share, c.labour) << c.amount;
  }
  EXPECT_EQ(LabourInsuranceShare({}, 25200).kind, K::Beyond);  // no table at all: never a silent 0
}

TEST(ShareLookup, TheHealthShareCountsUpToThreeDependants) {
  const staff::Brackets brackets{{25200, 344}};
  struct Case {
    double dependants, share;
  } cases[] = {{0, 344}, {1, 688}, {3, 1376}, {5, 1376}, {2.5, 1032}, {1.5, 1032}, {-1, 344}};
  for (const Case& c : cases)
    EXPECT_EQ(HealthInsuranceShare(brackets, 25000, c.dependants).share, c.share) << c.dependants;
}

TEST(ShareLookup, TheMessageNamesTheEmployeeTheTableAndTheAmount) {
  EXPECT_EQ(beyondBracketsText(QStringLiteral("S00001"), QStringLiteral("勞保對照表"), 50000),
            QStringLiteral("員工 S00001 勞保投保金額 50,000 超出勞保對照表，請先修正！"));
}

class RatesTest : public test::PayrollTest {};

TEST_F(RatesTest, TheRatesComeFromRegAndAMissingRowTakesItsDefault) {
  setParameter(QStringLiteral("健保費率"), QStringLiteral("5.17"));
  other().execute(QStringLiteral("DELETE FROM Reg WHERE 名稱 = '勞保費率'"));
  const HealthRates h = readHealthRates();
  EXPECT_EQ(h.rate, 5.17);
  EXPECT_EQ(h.dependants, 0.78);
  EXPECT_EQ(readLabourRates().rate, 6.5);
}

}  // namespace
}  // namespace ganu::payroll
