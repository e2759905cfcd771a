/*
 * Feeds key codes and box texts to the key filters, then checks the conversions of null values and
 * the tax calculation. A digit or decimal filter returns the key to let it in or 0 to drop it, and
 * a refusal also shows a box. SerialWidthKey returns instead whether the key goes in, and may
 * rewrite the box text. CalcTax takes its rate from the session and rounds the caller's amount in
 * place.
 */
#include "ganu/core/InputFilters.h"

#include "tests/support/SessionFixture.h"

namespace ganu {
namespace {

class InputFiltersTest : public test::SessionTest {
 protected:
  // Checks the one box of a refused key and clears it, so that the next key starts from none. If
  // the count is wrong, ASSERT_EQ leaves this helper before last() is called, but the calling test
  // goes on.
  void expectRefused(const char* text) {
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QString::fromUtf8(text));
    EXPECT_EQ(prompter->last().title, QStringLiteral("字元錯誤"));
    EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
    EXPECT_EQ(prompter->last().buttons, platform::Buttons::Ok);
    prompter->clear();
  }
};

constexpr const char* kNotDigit = "字元輸入錯誤，請輸入數字!";
constexpr const char* kSecondPoint = "小數點重覆!";

TEST_F(InputFiltersTest, DigitFilter) {
  // The control keys Backspace (8) and Enter (13) pass, and so does 0, without a message; Escape
  // (27) is refused like a letter.
  for (int key : {int('0'), int('5'), int('9'), 8, 13, 0}) {
    EXPECT_EQ(KeyDigitsOnly(key), key) << key;
  }
  EXPECT_TRUE(prompter->shown.empty());
  for (int key : {int('-'), int('.'), int('a'), int(' '), int(u'五'), 27}) {
    EXPECT_EQ(KeyDigitsOnly(key), 0) << key;
    expectRefused(kNotDigit);
  }
}

TEST_F(InputFiltersTest, DecimalFilter) {
  EXPECT_EQ(KeyDecimalOnly('.', QString()), '.');
  EXPECT_EQ(KeyDecimalOnly('.', QStringLiteral("12")), '.');
  // A point already in the box matters only when another point is typed; digits still go in behind
  // it.
  for (int key : {int('0'), int('9'), 8, 13, 0})
    EXPECT_EQ(KeyDecimalOnly(key, QStringLiteral("12.5")), key) << key;
  EXPECT_TRUE(prompter->shown.empty());

  EXPECT_EQ(KeyDecimalOnly('.', QStringLiteral("12.5")), 0);
  expectRefused(kSecondPoint);
  EXPECT_EQ(KeyDecimalOnly('-', QStringLiteral("12")), 0);
  expectRefused(kNotDigit);
  EXPECT_EQ(KeyDecimalOnly('a', QStringLiteral("1.2")), 0);  // the point message is only for a "." key
  expectRefused(kNotDigit);
  // The zoom, width, settings and payroll boxes take no digit-group comma.
  EXPECT_EQ(KeyDecimalOnly(',', QStringLiteral("1")), 0);
  expectRefused(kNotDigit);
}

TEST_F(InputFiltersTest, MoneyBoxFilterTakesTheDigitGroupCommaAndOtherwiseRefusesAsTheDecimalFilter) {
  for (int key : {int('0'), int('9'), int(','), int('.'), 8, 13, 0})
    EXPECT_EQ(KeyGroupedDecimalOnly(key, QStringLiteral("12")), key) << key;
  // The place of a comma is not checked: a second one, or one behind the decimal point, is let in.
  EXPECT_EQ(KeyGroupedDecimalOnly(',', QStringLiteral("1,200")), ',');
  EXPECT_EQ(KeyGroupedDecimalOnly(',', QStringLiteral("12.5")), ',');
  EXPECT_TRUE(prompter->shown.empty());

  EXPECT_EQ(KeyGroupedDecimalOnly('.', QStringLiteral("1,200.5")), 0);
  expectRefused(kSecondPoint);
  EXPECT_EQ(KeyGroupedDecimalOnly('-', QStringLiteral("12")), 0);
  expectRefused(kNotDigit);
}

// The smallest width is 3, and a dropped key leaves at least that in the box: a 2 typed into the
// empty box is dropped without a message and the box shows 3. A 0 behind a 1 goes in, the two
// together reading 10.
TEST_F(InputFiltersTest, SerialWidthBoxKeepsItsValueOnBackspaceAndARefusedKey) {
  const struct {
    const char* box;
    int key;
    bool goesIn;
    const char* shown;  // the box after a dropped key
    bool refused;
  } cases[] = {
      {"3", 8, false, "3", false},   // Backspace cannot take it below 4
      {"5", 8, true, "5", false},    // a serial above 3 may be typed over
      {"5", 'a', false, "5", true},  // a refused key leaves the value
      {"", 'a', false, "3", true},
      {"", '2', false, "3", false},
      {"", '5', true, "", false},
      {"1", '0', true, "1", false},
  };
  for (const auto& c : cases) {
    QString box = QString::fromUtf8(c.box);
    EXPECT_EQ(SerialWidthKey(c.key, box), c.goesIn) << c.box << " " << c.key;
    if (!c.goesIn) { EXPECT_EQ(box, QString::fromUtf8(c.shown)) << c.box << " " << c.key; }
    EXPECT_EQ(prompter->shown.size(), c.refused ? 1u : 0u) << c.box << " " << c.key;
    prompter->clear();
  }
}

// Null gives the empty string, and text keeps its outer blanks. 0.1 + 0.2 is held as
// 0.30000000000000004 and must come out as 0.3. Null and empty QStrings compare equal, so these
// checks do not tell the two apart.
TEST_F(InputFiltersTest, NzStr) {
  EXPECT_EQ(NzStr(QVariant()), QString());
  EXPECT_EQ(NzStr(QVariant(QMetaType(QMetaType::QString))), QString());
  EXPECT_EQ(NzStr(QVariant(QStringLiteral(" 產品 A "))), QStringLiteral(" 產品 A "));
  EXPECT_EQ(NzStr(QVariant(QString(""))), QString());
  EXPECT_EQ(NzStr(QVariant(5.0)), QStringLiteral("5"));
  EXPECT_EQ(NzStr(QVariant(0.1 + 0.2)), QStringLiteral("0.3"));
  EXPECT_EQ(NzStr(QVariant(-2.5)), QStringLiteral("-2.5"));
  EXPECT_EQ(NzStr(QVariant(qlonglong(20230501))), QStringLiteral("20230501"));
  EXPECT_EQ(NzStr(QVariant(QByteArray("abc"))), QStringLiteral("abc"));
}

// Text is read as far as it forms a number, skipping group commas: "12abc" gives 12 and "1,500"
// gives 1500.
TEST_F(InputFiltersTest, NzNum) {
  EXPECT_EQ(NzNum(QVariant()), 0);
  EXPECT_EQ(NzNum(QVariant(QStringLiteral("12abc"))), 12);
  EXPECT_EQ(NzNum(QVariant(QString(""))), 0);
  EXPECT_EQ(NzNum(QVariant(QStringLiteral("1,500"))), 1500);
  EXPECT_EQ(NzNum(QVariant(qlonglong(7))), 7);
  EXPECT_EQ(NzNum(QVariant(2.5)), 2.5);
}

// Mode 0 leaves the amount alone and gives no tax. The other modes tried here round the amount
// first, halves away from zero, then the tax: 12.5 becomes 13, and 13 * 0.05 = 0.65 gives 1. 1010
// gives 50.5 and so 51, while 1009 gives 50.45 and so 50.
TEST_F(InputFiltersTest, CalcTaxAtFivePercent) {
  session.gTaxRateIn = 0.05;
  session.gTaxRateOut = 0.10;  // never used by CalcTax
  const struct {
    int mode;
    double amount, roundedAmount;
    qint32 tax;
  } cases[] = {
      {0, 10.4, 10.4, 0},  {2, 10.4, 10, 1},       {1, 105, 105, 5},       {1, 100, 100, 5},
      {2, 1010, 1010, 51}, {2, 1009, 1009, 50},    {7, 1010, 1010, 51},    {255, 1009, 1009, 50},
      {1, 12.5, 13, 1},    {2, -12.5, -13, -1},    {2, 12.49, 12, 1},      {1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // CalcTax writes to its argument, so it gets a copy and the table keeps the input for the
    // failure message.
    double amount = c.amount;
    EXPECT_EQ(CalcTax(c.mode, amount), c.tax) << "mode " << c.mode << " amount " << c.amount;
    EXPECT_EQ(amount, c.roundedAmount) << "mode " << c.mode << " amount " << c.amount;
  }
}

TEST_F(InputFiltersTest, CalcTaxAtZeroRateStillRounds) {
  session.gTaxRateIn = 0;
  for (int mode : {0, 1, 2}) {
    double amount = 10.5;
    EXPECT_EQ(CalcTax(mode, amount), 0) << mode;
    EXPECT_EQ(amount, mode == 0 ? 10.5 : 11.0) << mode;
  }
}

TEST_F(InputFiltersTest, CalcTaxOverflowReachesTheCaller) {
  session.gTaxRateIn = 0.05;
  double amount = 100000000000.4;  // tax 5,000,000,000 does not fit 32 bits
  EXPECT_THROW(CalcTax(2, amount), std::overflow_error);
  // The amount is rounded before the tax is converted, so the caller holds the rounded amount even
  // after the throw.
  EXPECT_EQ(amount, 100000000000.0);
  // 42,949,672,940 * 0.05 is exactly the largest signed 32-bit value, the last tax that still
  // fits.
  double largest = 42949672940.0;  // tax 2,147,483,647
  EXPECT_EQ(CalcTax(2, largest), 2147483647);
}

}  // namespace
}  // namespace ganu
