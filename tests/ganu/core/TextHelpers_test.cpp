/*
 * Checks the text helpers one by one, each through a table or a few literal results: financial
 * numerals, padding by Cp950 byte width, LIKE patterns and comma-joined phrase lists. The helpers
 * take all their input as arguments, so no fixture is needed.
 */
#include <gtest/gtest.h>

#include "ganu/core/TextHelpers.h"
#include "platform/text/Cp950.h"

namespace ganu {
namespace {

TEST(TextHelpersTest, FinancialNumeralsReplaceEachDigitAndDropEverythingElse) {
  // Signs, commas, the decimal point and even 萬 are dropped, so 0.00 gives three zeros and the
  // place of the point is lost.
  const std::pair<const char*, const char*> cases[] = {
      {"2023", "貳零貳參"},
      {"", ""},
      {"0", "零"},
      {"0.00", "零零零"},
      {"1,250.00", "壹貳伍零零零"},
      {"-36", "參陸"},
      {"9,876,543,210,123.45", "玖捌柒陸伍肆參貳壹零壹貳參肆伍"},
      {"NT$ 1 萬", "壹"},
  };
  for (const auto& [text, numerals] : cases)
    EXPECT_EQ(ToChineseFinancialDigits(QString::fromUtf8(text)), QString::fromUtf8(numerals)) << text;
  EXPECT_EQ(ChineseFinancialDigit(QLatin1Char('7')), QStringLiteral("柒"));
  EXPECT_EQ(ChineseFinancialDigit(QChar(0xFF17)), QString());  // a full-width 7 is not a digit here
}

TEST(TextHelpersTest, PaddingCountsChineseCharactersAsTwoBytes) {
  // 產品A is 2 + 2 + 1 = 5 bytes: width 6 adds one space and width 4 drops the A. Both functions cut
  // at the end of the text; they differ only in where the spaces go.
  struct Case {
    const char* text;
    int width;
    const char* right;
    const char* left;
  } cases[] = {
      {"產品A", 6, "產品A ", " 產品A"},
      {"產品A", 5, "產品A", "產品A"},
      {"產品A", 4, "產品", "產品"},
      {"產品A", 3, "產", "產"},  // one byte short: half a character is never written
      {"AB", 5, "AB   ", "   AB"},
      {"A產B品", 7, "A產B品 ", " A產B品"},
      {"A產B品", 5, "A產B", "A產B"},
      {"", 3, "   ", "   "},
      {"產", 0, "", ""},
      {"產", 1, "", ""},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(PadRightBytes(text, c.width), QString::fromUtf8(c.right)) << c.text << " " << c.width;
    EXPECT_EQ(PadLeftBytes(text, c.width), QString::fromUtf8(c.left)) << c.text << " " << c.width;
  }
}

TEST(TextHelpersTest, APaddedTextWithALoneSurrogateIsWrittenInExactlyItsWidth) {
  // Half of a surrogate pair (a text cut in the middle of 😀) is written as "?", one byte, and counted so.
  const QString text = QStringLiteral("產A") + QChar(0xD83D);
  // 產 takes two bytes, A one and the surrogate one, 4 in all, so widths 4, 6 and 10 need 0, 2 and
  // 6 spaces.
  for (int width : {4, 6, 10}) {
    EXPECT_EQ(text::toCp950(PadRightBytes(text, width)), text::toCp950(text) + QByteArray(width - 4, ' '));
    EXPECT_EQ(text::toCp950(PadLeftBytes(text, width)), QByteArray(width - 4, ' ') + text::toCp950(text));
  }
  // The literal is split because a hex escape would otherwise take the A as a further digit.
  EXPECT_EQ(text::toCp950(text), QByteArray("\xb2\xa3" "A?"));
}

TEST(TextHelpersTest, ContainsPatternMatchesWildcardsLiterally) {
  // The backslash is the escape character, so it is doubled itself; the apostrophe stays as it is.
  EXPECT_EQ(LikeContainsPattern(QStringLiteral("50%_a\\b'")), QStringLiteral("%50\\%\\_a\\\\b'%"));
  EXPECT_EQ(LikeContainsPattern(QString()), QStringLiteral("%%"));
}

TEST(TextHelpersTest, APhraseListIsStoredJoinedByCommasAndReadBackPieceByPiece) {
  const QStringList phrases{QStringLiteral("經理"), QString(), QStringLiteral("專員")};
  EXPECT_EQ(joinPhrases(phrases), QStringLiteral("經理,,專員"));
  EXPECT_EQ(splitPhrases(QStringLiteral("經理,,專員")), phrases);  // an empty piece stays an empty phrase
  // Splitting an empty text gives one empty phrase, not an empty list.
  EXPECT_EQ(splitPhrases(QString()), QStringList{QString()});
  EXPECT_EQ(splitPhrases(QStringLiteral("90,")), QStringList({QStringLiteral("90"), QString()}));
}

}  // namespace
}  // namespace ganu
