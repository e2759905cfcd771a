#include "platform/text/Cp950.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp950Test, EncodesWithTheWindowsTable) {
  EXPECT_EQ(text::toCp950(QStringLiteral("中文a")).toHex(), QByteArray("a4a4a4e561"));
  // The euro sign and the extension characters exist only in the Windows table of code page 950.
  EXPECT_EQ(text::toCp950(QStringLiteral("€")).toHex(), QByteArray("a3e1"));
  EXPECT_EQ(text::toCp950(QStringLiteral("碁")).toHex(), QByteArray("f9d6"));
}

TEST(Cp950Test, DecodesWhatItEncodes) {
  const QString s = QStringLiteral("產品名稱 ABC-123《規格》€碁");
  EXPECT_EQ(text::fromCp950(text::toCp950(s)), s);
  EXPECT_EQ(text::fromCp950(QByteArray::fromHex("a4a4a4e5")), QStringLiteral("中文"));
}

// A text cut inside a character (a file that ends after the first byte of a Chinese character) keeps a mark of the
// lost character instead of dropping it without a trace; so does a lead byte followed by a byte that cannot end it.
TEST(Cp950Test, ALeadByteWithoutItsSecondByteReadsAsOneReplacementCharacter) {
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {QByteArray::fromHex("a4"), QStringLiteral("\uFFFD")},
      {QByteArray::fromHex("61a4"), QStringLiteral("a\uFFFD")},
      {QByteArray::fromHex("a4a4a4"), QStringLiteral("中\uFFFD")},
      {QByteArray::fromHex("a4a4a40d0a"), QStringLiteral("中\uFFFD\r\n")},
  };
  for (const auto& c : cases) EXPECT_EQ(text::fromCp950(c.bytes), c.text) << c.bytes.toHex().toStdString();
  // Converting again starts afresh: nothing of the cut character is left over for the next text.
  EXPECT_EQ(text::fromCp950(QByteArray::fromHex("a4")), QStringLiteral("\uFFFD"));
  EXPECT_EQ(text::fromCp950(QByteArray::fromHex("a4e5")), QStringLiteral("文"));
}

// A file is UTF-8 when it begins with a byte-order mark, or when all of it is valid UTF-8 and it holds a character of
// three or four bytes (every Chinese character is one); any other is code page 950 whole. One byte that is no UTF-8
// (a Chinese character in code page 950 after an ASCII part) makes the whole file code page 950, and so does a short
// code page 950 file whose bytes happen to form two-byte UTF-8 ("羅" is C3 B9, "ù" in UTF-8).
TEST(Cp950Test, AFileOfUtf8IsReadAsUtf8AndAnyOtherAsCodePage950) {
  const QByteArray bom("\xEF\xBB\xBF");
  const QByteArray cutUtf8 = QStringLiteral("中文").toUtf8().chopped(1);
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {QByteArray("a,b\r\n"), QStringLiteral("a,b\r\n")},
      {QStringLiteral("中文,€").toUtf8(), QStringLiteral("中文,€")},
      {QStringLiteral("😀").toUtf8(), QStringLiteral("😀")},
      {bom + QStringLiteral("中文").toUtf8(), QStringLiteral("中文")},
      // The mark decides alone: no character of three bytes is needed after it.
      {bom + QByteArray("a,b"), QStringLiteral("a,b")},
      {bom + QStringLiteral("café").toUtf8(), QStringLiteral("café")},
      {text::toCp950(QStringLiteral("中文,€碁")), QStringLiteral("中文,€碁")},
      {QByteArray("abc,") + text::toCp950(QStringLiteral("中")), QStringLiteral("abc,中")},
      {text::toCp950(QStringLiteral("羅")), QStringLiteral("羅")},
      {text::toCp950(QStringLiteral("羅簡")), QStringLiteral("羅簡")},
      // A UTF-8 file cut inside its last character: UTF-8 still, the cut character left out.
      {cutUtf8, QStringLiteral("中")},
      {QByteArray(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(text::fromUtf8OrCp950(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

TEST(Cp950Test, UnencodableCharacterBecomesOneQuestionMark) {
  EXPECT_EQ(text::toCp950(QStringLiteral("a😀b")), QByteArray("a?b"));
}

TEST(Cp950Test, ALoneHalfOfASurrogatePairBecomesOneQuestionMarkInTextAndWidth) {
  const QChar high(0xD83D), low(0xDE00);  // the two halves of 😀
  const struct {
    QString text;
    QByteArray bytes;
  } cases[] = {
      {QStringLiteral("中") + high + QStringLiteral("a"), QByteArray::fromHex("a4a43f61")},
      {QStringLiteral("中") + low, QByteArray::fromHex("a4a43f")},
      {QStringLiteral("中") + low + high, QByteArray::fromHex("a4a43f3f")},  // reversed: two lone halves
      {QStringLiteral("中") + high, QByteArray::fromHex("a4a43f")},          // cut at the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::toCp950(c.text).toHex(), c.bytes.toHex());
    EXPECT_EQ(text::cp950Width(c.text), c.bytes.size());
  }
}

TEST(Cp950Test, WidthCountsBytes) {
  const struct {
    QString text;
    int width;
  } cases[] = {
      {QString(), 0},
      {QStringLiteral("abc"), 3},
      {QStringLiteral("中文"), 4},
      {QStringLiteral("中a"), 3},
      {QStringLiteral("《》"), 4},
      {QStringLiteral("😀"), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(text::cp950Width(c.text), c.width) << c.text.toStdString();
}

}  // namespace
