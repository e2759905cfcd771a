/*
 * Pins how text is read as a number, how a number is written as text, and how numbers are rounded
 * or clamped to integer types. The lenient reader takes the number a text starts with and gives 0
 * when there is none. The whole-number reader gives no value if other text follows, and the typed
 * reader lets a rule passed by the caller decide what such text becomes. Writing and reading are
 * tied together: what numberText writes, readNumber must read back as the same number.
 */
#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Shared by the tests of the leading number; the text is UTF-8 and must be converted as such,
// since some cases hold Chinese or full-width characters.
struct ReadCase {
  const char* text;
  double value;
};

TEST(NumberReadTest, ReadsTheLeadingNumberOfAText) {
  // Blanks are skipped after a sign and between digits, so "- 5" is -5 and "12 34" is 1234. An
  // exponent without digits is dropped: "3e+" is 3. Full-width digits do not count as digits here,
  // so "１２" gives 0.
  const ReadCase cases[] = {
      {"", 0},           {"abc", 0},         {"12abc", 12},        {"  42", 42},          {"\t7 kg", 7},
      {"-3.5x", -3.5},   {"+7", 7},          {".5", 0.5},          {"5.", 5},             {".", 0},
      {"-", 0},          {"- 5", -5},       {"1e3", 1000},        {"2E-2", 0.02},        {"3e", 3},
      {"3e+", 3},        {"12 34", 1234},      {"0012", 12},         {"1.2.3", 1.2},        {"１２", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(text::readNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// A box's figure is read once: the leading number of its text is the number the box stores for it, blanks inside
// skipped ("1 200" is 1200, never the 1 before the blank), whatever follows the number.
TEST(NumberReadTest, TheLeadingNumberIsTheFigureATypedNumberStandsFor) {
  const ReadCase cases[] = {
      {"1 200", 1200}, {" 1 2", 12},    {"1 200 元", 1200}, {"1,200", 1200}, {" 5", 5},
      {"12abc", 12},   {"abc", 0},      {"1e400", 0},      {"1 e3", 1000},  {"-1 200.5", -1200.5},
  };
  // Both readers get the same text and must agree, so that a figure shown from a box and the one
  // stored for it cannot differ.
  for (const auto& c : cases) {
    const QString typed = QString::fromUtf8(c.text);
    EXPECT_DOUBLE_EQ(text::readNumber(typed), c.value) << c.text;
    EXPECT_DOUBLE_EQ(text::readTypedLeadingNumber(typed), c.value) << c.text;
  }
}

TEST(NumberReadTest, CommaIsAGroupSeparatorOnlyBeforeExactlyThreeDigits) {
  // A comma that does not have exactly three digits after it ends the number: "1,5000" is 1, and
  // "1,500,00" stops at the second comma with 1500. After a decimal point no comma groups, so
  // "1.5,000" is 1.5. An exponent may follow the groups: "1,500e2" is 1500 times 100.
  const ReadCase cases[] = {
      {"1,500", 1500},          {"30,000", 30000},     {"1,234,567.89", 1234567.89}, {"-1,500", -1500},
      {"1,500 元", 1500},        {"12,abc", 12},        {"1,5", 1},                   {"1,50", 1},
      {"1,5000", 1},            {",500", 0},           {"1.5,000", 1.5},             {"1,500,00", 1500},
      {"1,500e2", 150000},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(text::readNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(NumberReadTest, DatabaseValues) {
  EXPECT_EQ(text::readNumber(QVariant()), 0);
  // A null that still carries the type of a string, unlike the variant without any type above;
  // both read as 0.
  EXPECT_EQ(text::readNumber(QVariant(QMetaType(QMetaType::QString))), 0);
  EXPECT_EQ(text::readNumber(QVariant(qlonglong(7))), 7);
  EXPECT_EQ(text::readNumber(QVariant(2.5)), 2.5);
  EXPECT_EQ(text::readNumber(QVariant(QStringLiteral("1,500元"))), 1500);
  EXPECT_EQ(text::readNumber(QVariant(QByteArray("12.5"))), 12.5);
}

// A leading number beyond what a double holds is no number: it reads as 0, as every text without a number does,
// never as an infinity that a balance or a total would then carry. A tiny one is 0 as well.
TEST(NumberReadTest, ALeadingNumberThatOverflowsReadsAsNoNumber) {
  // Overflows by its digits alone, without an exponent, so both ways of exceeding a double are
  // covered.
  const QString nines(400, QLatin1Char('9'));
  const QStringList huges = {QStringLiteral("1e400"),      QStringLiteral("-1e400"),        QStringLiteral("1e999"),
                              nines,                        QStringLiteral("-") + nines,     nines + QStringLiteral("abc"),
                              QStringLiteral("1e400 元")};
  for (const QString& huge : huges) {
    // Only the first 12 characters go into a failure message, which would otherwise print 400
    // digits.
    const std::string shown = huge.left(12).toStdString();
    EXPECT_EQ(text::readNumber(huge), 0) << shown;
    EXPECT_EQ(text::readNumber(QVariant(huge)), 0) << shown;
  }
  EXPECT_EQ(text::readNumber(QStringLiteral("1e-999")), 0);
  EXPECT_EQ(text::readNumber(QStringLiteral("1e308")), 1e308);
  // The whole-number reader gives the overflow as such, for the callers that refuse it by its own message.
  EXPECT_TRUE(std::isinf(*text::readWholeNumber(QStringLiteral("-1e400"))));
  // A stored figure that is not finite reads as 0 too.
  EXPECT_EQ(text::readNumber(QVariant(std::numeric_limits<double>::infinity())), 0);
  EXPECT_EQ(text::readNumber(QVariant(-std::numeric_limits<double>::infinity())), 0);
  EXPECT_EQ(text::readNumber(QVariant(std::nan(""))), 0);
}

TEST(NumberReadTest, WholeNumberRefusesTrailingText) {
  EXPECT_EQ(text::readWholeNumber(QStringLiteral(" 12 ")), 12.0);
  EXPECT_EQ(text::readWholeNumber(QStringLiteral("1,500")), 1500.0);
  EXPECT_EQ(text::readWholeNumber(QStringLiteral("-0.5")), -0.5);
  // No value is different from 0 here, so a caller can tell an empty text from a typed 0. Blanks
  // around the number are accepted but one inside is not: "1 2" is refused, while readNumber would
  // make it 12.
  for (const char* bad : {"", "  ", "abc", "12abc", "1,5", "1 2", "."}) {
    EXPECT_FALSE(text::readWholeNumber(QString::fromUtf8(bad)).has_value()) << bad;
  }
}

TEST(NumberReadTest, ATextThatIsNoNumberGetsItsBoxsRule) {
  // The figure is 200 rather than 0 so that the rule's answer cannot be mistaken for the 0 that
  // readNumber gives to text without a number.
  const text::NonNumberRule floor = text::NonNumberRule::stored(200);
  // Under this rule "12abc" is no number at all and becomes 200; only leadingNumberElse would take
  // its 12.
  for (const char* bad : {"abc", "12abc", "1e400", "Infinity"}) {
    EXPECT_EQ(text::readTypedNumber(QString::fromUtf8(bad), floor), 200.0) << bad;
    EXPECT_FALSE(text::readTypedNumber(QString::fromUtf8(bad), text::NonNumberRule::refused()).has_value()) << bad;
  }
  EXPECT_EQ(text::readTypedNumber(QString(400, QLatin1Char('9')), text::NonNumberRule::stored(0)), 0.0);
  EXPECT_EQ(text::readTypedNumber(QStringLiteral(" 1 2"), floor), 12.0);
  EXPECT_EQ(text::readTypedNumber(QStringLiteral("1,200"), floor), 1200.0);
}

// A box whose figure is the number its text starts with: a finite leading number is taken, blanks and digit groups
// read as every typed number reads them; nothing finite to start with gives the rule's figure.
TEST(NumberReadTest, ABoxTakingTheLeadingNumberTakesOnlyAFiniteOne) {
  const text::NonNumberRule lead = text::NonNumberRule::leadingNumberElse(0);
  const struct {
    QString typed;
    double figure;
  } cases[] = {{QStringLiteral("0300"), 300},    {QStringLiteral("12a"), 12},        {QStringLiteral("abc"), 0},
               {QStringLiteral("1,200"), 1200},  {QStringLiteral("1 200"), 1200},    {QStringLiteral(" 1 2x"), 12},
               {QStringLiteral("1,2"), 1},       {QStringLiteral("1e400"), 0},       {QStringLiteral("Infinity"), 0},
               {QString(400, QLatin1Char('9')), 0}, {QString(400, QLatin1Char('9')) + u'x', 0}, {QString(), 0}};
  for (const auto& c : cases) EXPECT_EQ(text::readTypedNumber(c.typed, lead), c.figure) << c.typed.left(12).toStdString();
  // A fallback other than 0 shows that the figure comes from the rule and not from a failed read.
  EXPECT_EQ(text::readTypedNumber(QStringLiteral("abc"), text::NonNumberRule::leadingNumberElse(200)), 200.0);
}

TEST(NumberTextTest, WritesNumbersAsTheUsersSawThem) {
  // Fifteen significant digits are written and trailing zeros dropped, which hides binary noise:
  // 0.1 + 0.2 becomes "0.3". The value 999999999999999.9 has sixteen digits, rounds up to 10^15
  // and so takes the exponent form, while 123456789012345 still fits in plain digits.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {5.0, "5"},
      {0, "0"},
      {-0.0, "0"},
      {100, "100"},
      {-12.5, "-12.5"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {1234567.891, "1234567.891"},
      {0.00001, "0.00001"},
      {123456789012345.0, "123456789012345"},
      {999999999999999.9, "1E+15"},
      {1e15, "1E+15"},
      {-2.5e20, "-2.5E+20"},
      {1e-20, "1E-20"},
  };
  for (const auto& c : cases) EXPECT_EQ(text::numberText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(NumberTextTest, TextReadsBackAsTheSameNumber) {
  for (double v : {5.0, -12.5, 0.3, 1234567.891, 0.00001, 1e15, 1e-20, 98765.4321}) {
    EXPECT_DOUBLE_EQ(text::readNumber(text::numberText(v)), v) << v;
  }
}

TEST(NumberTextTest, TheLargestNumbersReadBackFiniteAndExact) {
  // Fifteen digits of the largest double round up beyond it; the text must still read back as that double.
  constexpr double kMax = std::numeric_limits<double>::max();
  EXPECT_EQ(text::numberText(kMax), QStringLiteral("1.7976931348623157E+308"));
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  // The double just below the largest one also rounds up past the limit at fifteen digits, so it
  // needs the longer text too. The smallest positive double covers the other end, where a careless
  // read would give 0.
  for (double v : {kMax, -kMax, std::nextafter(kMax, 0.0), 1.79769313486231e308, kTiny}) {
    const double back = text::readNumber(text::numberText(v));
    EXPECT_TRUE(std::isfinite(back)) << v;
    // Compared exactly, because EXPECT_DOUBLE_EQ would let a neighbouring double pass.
    EXPECT_EQ(back, v) << text::numberText(v).toStdString();
  }
  EXPECT_EQ(text::numberText(1.79769313486231e308), QStringLiteral("1.79769313486231E+308"));  // still 15 digits
}

TEST(NumberRoundTest, RoundsHalvesAwayFromZero) {
  // The double nearest 1.005 lies slightly below it, so multiplying by 100 and rounding would give
  // 1.00; the expected 1.01 follows the decimal figure as written. Negative decimals round to the
  // left of the point: 1250 with -2 becomes 1300.
  const struct {
    double value;
    int decimals;
    double rounded;
  } cases[] = {
      {12.5, 0, 13},     {-12.5, 0, -13},    {0.5, 0, 1},       {2.5, 0, 3},         {12.4, 0, 12},
      {-0.4, 0, 0},      {2.675, 2, 2.68},   {1.005, 2, 1.01},  {-1.005, 2, -1.01},  {1234.5678, 2, 1234.57},
      {1010 * 0.05, 0, 51}, {1250, -2, 1300}, {1e300, 0, 1e300},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(text::roundHalfAway(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
  }
}

TEST(NumberToIntTest, AnyNumberBecomesAWholeNumberWithinTheTypesRange) {
  const double inf = std::numeric_limits<double>::infinity();
  constexpr long long kMax64 = std::numeric_limits<long long>::max(), kMin64 = std::numeric_limits<long long>::min();
  constexpr int kMax32 = std::numeric_limits<int>::max(), kMin32 = std::numeric_limits<int>::min();
  // Fractions are cut toward zero, values out of range take the nearest limit and NaN becomes 0.
  // The clamp must come before the conversion, since converting an out-of-range double to an
  // integer is undefined in C++. The case 2^63 matters because the largest 64-bit integer itself
  // rounds up to 2^63 as a double, so a plain "greater than" test would let it through.
  const struct {
    double value;
    long long as64;
    int as32;
    qint16 as16;
  } cases[] = {
      {3.9, 3, 3, 3},
      {-3.9, -3, -3, -3},
      {inf, kMax64, kMax32, 32767},
      {-inf, kMin64, kMin32, -32768},
      {std::nan(""), 0, 0, 0},
      {9223372036854775808.0, kMax64, kMax32, 32767},  // 2^63, one beyond the largest 64-bit integer
      {-9223372036854775808.0, kMin64, kMin32, -32768},
      {2147483647.5, 2147483647, kMax32, 32767},
      {-2147483648.5, -2147483648LL, kMin32, -32768},
      {40000, 40000, 40000, 32767},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::clampToInt<long long>(c.value), c.as64) << c.value;
    EXPECT_EQ(text::clampToInt<int>(c.value), c.as32) << c.value;
    // The limits follow the type asked for: 40000 is kept as an int but becomes 32767 here.
    EXPECT_EQ(text::clampToInt<qint16>(c.value), c.as16) << c.value;
  }
}

}  // namespace
