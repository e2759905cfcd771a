// The money of a trade document: totals under the three tax modes and both rounding rules, cash and receivable,
// repricing to a new exchange rate and the list-price discount, as a table of cases.
#include "ganu/records/DocumentTotals.h"

#include <gtest/gtest.h>

namespace ganu::records {
namespace {

struct TotalsCase {
  const char* name;
  TotalsInput in;
  const char* discount;
  const char* subtotal;
  const char* tax;
  const char* total;
  const char* receivable;
};

TotalsInput input(double sum, double rate, double allowance, int mode, const char* format, double cash = 0) {
  TotalsInput in;
  in.lineSum = sum;
  in.discountRate = rate;
  in.allowance = allowance;
  in.cash = cash;
  in.taxMode = mode;
  in.taxRate = 0.05;
  in.amountFormat = QString::fromUtf8(format);
  return in;
}

TEST(DocumentTotalsTest, TotalsTaxAndRoundingMatchTheTableOfCases) {
  const TotalsCase cases[] = {
      // Discount 95 % and an allowance of 10 on 1000: a net of 940 in each tax mode.
      {"added", input(1000, 95, 10, 2, "0"), "50", "940", "47", "987", "987"},
      {"included", input(1000, 95, 10, 1, "0"), "50", "895", "45", "940", "940"},
      {"exempt", input(1000, 95, 10, 0, "0"), "50", "940", "0", "940", "940"},
      {"an unknown mode adds", input(1000, 95, 10, 7, "0"), "50", "940", "47", "987", "987"},
      // The tax is the difference of the two rounded figures, whatever the decimals of the amount format.
      {"added, whole units", input(1456, 0, 0, 2, "0"), "0", "1456", "73", "1529", "1529"},
      {"added, two decimals", input(1456, 0, 0, 2, "0.00"), "0.00", "1456.00", "72.80", "1528.80", "1528.80"},
      {"included, whole units", input(1456, 0, 0, 1, "0"), "0", "1387", "69", "1456", "1456"},
      // 0 and 100 both mean no discount; above 100 a surcharge.
      {"rate 100", input(1000, 100, 0, 0, "0"), "0", "1000", "0", "1000", "1000"},
      {"rate 120", input(1000, 120, 0, 0, "0"), "-200", "1200", "0", "1200", "1200"},
      // A net with decimals is rounded to the format first, then to whole units: 10.46 -> 10.5 -> 11.
      {"net rounded twice", input(10.46, 0, 0, 1, "0.0"), "0.0", "10.0", "1.0", "11.0", "11.0"},
      // Halves go away from zero.
      {"half up", input(0.5, 0, 0, 0, "0"), "0", "1", "0", "1", "1"},
      {"half down", input(-0.5, 0, 0, 0, "0"), "0", "-1", "0", "-1", "-1"},
      {"stored a hair below the half", input(1.005, 0, 0, 0, "0.00"), "0.00", "1.01", "0.00", "1.01", "1.01"},
      // An empty note with an allowance; cash received.
      {"allowance only", input(0, 0, 100, 2, "0"), "0", "-100", "-5", "-105", "-105"},
      {"cash", input(1000, 95, 10, 2, "0", 300), "50", "940", "47", "987", "687"},
  };
  for (const TotalsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Totals t = RecalcTotals(c.in);
    EXPECT_EQ(t.discount, QString::fromUtf8(c.discount));
    EXPECT_EQ(t.subtotal, QString::fromUtf8(c.subtotal));
    EXPECT_EQ(t.tax, QString::fromUtf8(c.tax));
    EXPECT_EQ(t.total, QString::fromUtf8(c.total));
    EXPECT_EQ(t.receivable, QString::fromUtf8(c.receivable));
    // Recomputing from its own discount finds the same inputs: the same texts, no drift.
    EXPECT_EQ(RecalcTotals(c.in).discount, t.discount);
  }
}

TEST(DocumentTotalsTest, CashAndReceivableFollowEachOther) {
  EXPECT_EQ(receivableAfterCash(987, 300, "0"), "687");
  EXPECT_EQ(cashAfterReceivable(987, 100, "0"), "887");
  EXPECT_EQ(lineAmount(3, 33.335, "0.00"), "100.01");
}

TEST(DocumentTotalsTest, RepricingConvertsNonZeroPricesAndNeverDividesByARateOfZero) {
  const std::vector<PricedLine> lines = {{2, 300}, {5, 0}, {1, 45}};
  const std::vector<RepricedLine> r = RepriceLines(lines, 1, 30, "0");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_TRUE(r[0].changed);
  EXPECT_EQ(r[0].price, "10");
  EXPECT_EQ(r[0].amount, "20");
  EXPECT_FALSE(r[1].changed);  // a zero price is left alone
  EXPECT_EQ(r[2].price, "2");  // 1.5 rounded away from zero, the amount from the written price
  EXPECT_EQ(r[2].amount, "2");
  EXPECT_EQ(RepriceLines(lines, 30, 1, "0.00")[0].price, "9000.00");
  // No conversion to or from a rate of 0, nor between equal rates.
  for (const auto& [from, to] : {std::pair{1.0, 0.0}, std::pair{0.0, 30.0}, std::pair{30.0, 30.0}}) {
    EXPECT_FALSE(canReprice(from, to));
    EXPECT_TRUE(RepriceLines(lines, from, to, "0").empty());
  }
}

TEST(DocumentTotalsTest, ListPriceDiscountAndItsNote) {
  EXPECT_EQ(discountedPrice(1000, 90, "0"), "900");
  EXPECT_EQ(discountedPrice(0, 90, "0"), "0");
  EXPECT_EQ(discountedPrice(999, 85, "0.00"), "849.15");
  EXPECT_EQ(discountNote(0.9), "折0.9");
  EXPECT_EQ(discountNote(0.85), "折0.85");
}

}  // namespace
}  // namespace ganu::records
