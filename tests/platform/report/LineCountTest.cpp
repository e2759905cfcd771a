// The line count of growing boxes from the widths of single characters: the same lines as the painter's layout.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/report/Fonts.h"
#include "platform/report/LineCount.h"
#include "platform/report/QuickShape.h"

namespace report::detail {
namespace {

// The height the painter's word wrap takes for a text in a box of `width`.
double laidOutHeight(const QFont& font, const QString& text, double width) {
  return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap, text).height();
}

// Texts as a firm's books and documents hold them: ideographs, full-width punctuation and blanks, codes, numbers
// and Latin words, in runs of every length.
QString randomText(QRandomGenerator& random) {
  static const QStringList kPieces = {
      QStringLiteral("收"), QStringLiteral("貨款"), QStringLiteral("發票"), QStringLiteral("客戶"), QStringLiteral("運費"),
      QStringLiteral("銷貨退回折讓"), QStringLiteral("，"), QStringLiteral("。"), QStringLiteral("、"), QStringLiteral("："),
      QStringLiteral("（"), QStringLiteral("）"), QStringLiteral("「"), QStringLiteral("」"), QStringLiteral("\u3000"),
      QStringLiteral(" "), QStringLiteral("  "), QStringLiteral("00012345"), QStringLiteral("AB"), QStringLiteral("M3×10"),
      QStringLiteral("-"), QStringLiteral("/"), QStringLiteral("1,234.50"), QStringLiteral("Taipei"), QStringLiteral("(台北)"),
      QStringLiteral("No."), QStringLiteral("%"), QStringLiteral("台中廠"), QStringLiteral("第一銀行"), QStringLiteral("#12"),
      QStringLiteral("Ltd."), QStringLiteral("螺絲"), QStringLiteral("《"), QStringLiteral("》"), QStringLiteral("$"),
      QStringLiteral("ＡＢＣ"), QStringLiteral("１２３"), QStringLiteral("i"), QStringLiteral("W"), QStringLiteral("f"),
      QStringLiteral("office"), QStringLiteral("fluffy"), QStringLiteral("Th"), QStringLiteral("1/2"), QStringLiteral("AVAT")};
  QString text;
  const int pieces = 1 + int(random.bounded(14));
  for (int i = 0; i < pieces; ++i) text += kPieces[int(random.bounded(kPieces.size()))];
  return text;
}

// Over thousands of texts, widths and the print faces of the books, every count given is the painter's: the height
// of that many lines is the height its layout takes. Counts are given for nearly all of them.
TEST(LineCount, CountsTheLinesOfThePaintersLayout) {
  QRandomGenerator random(20261229);
  int given = 0, asked = 0;
  for (const FontSpec& spec : {FontSpec{QStringLiteral("新細明體"), 9.75}, FontSpec{QStringLiteral("新細明體"), 12},
                               FontSpec{QStringLiteral("標楷體"), 12, true}, FontSpec{QStringLiteral("新細明體"), 11.25, false, true}}) {
    const QFont font = printFont(spec);
    LineCounter counter(font);
    for (int i = 0; i < 4000; ++i) {
      const QString text = randomText(random);
      const double width = 200 + random.bounded(3000);
      ++asked;
      const std::optional<int> lines = counter.lines(text, width);
      if (!lines) continue;
      ++given;
      ASSERT_EQ(counter.height(*lines), laidOutHeight(font, text, width))
          << text.toStdString() << " at " << width << " in " << spec.Name.toStdString() << " " << spec.Size
          << ": counted " << *lines;
    }
  }
  EXPECT_GT(given, asked * 2 / 3) << given << " of " << asked;
}

// Widths at the very edge: a box exactly as wide as a text holds it on one line, one twip less breaks it; a box
// narrower than a run of digits gives no count.
TEST(LineCount, ABoxAsWideAsTheTextHoldsItOnOneLine) {
  const QFont font = printFont(FontSpec{QStringLiteral("新細明體"), 9.75});
  LineCounter counter(font);
  for (const QString& text : {QStringLiteral("收客戶12貨款 發票00001234"), QStringLiteral("預付客戶7訂金 00000042"),
                              QStringLiteral("銷貨退回折讓")}) {
    const double whole = QFontMetricsF(font).horizontalAdvance(text);
    for (double width : {whole - 1, whole, whole + 1, whole / 2}) {
      const std::optional<int> lines = counter.lines(text, width);
      ASSERT_TRUE(lines) << text.toStdString() << " at " << width;
      EXPECT_EQ(counter.height(*lines), laidOutHeight(font, text, width)) << text.toStdString() << " at " << width;
    }
    EXPECT_EQ(counter.lines(text, whole), 1);
    EXPECT_EQ(counter.lines(text, whole - 1), 2);
  }
}

// No count where the count cannot be sure: a character drawn from a fallback face, a line break, a tab, a word
// wider than the box, a face that kerns.
TEST(LineCount, GivesNoCountWhereItCannotBeSure) {
  LineCounter ming(printFont(FontSpec{QStringLiteral("新細明體"), 9.75}));
  EXPECT_FALSE(ming.lines(QStringLiteral("林") + QString::fromUcs4(U"\U00020000"), 3000));
  EXPECT_FALSE(ming.lines(QStringLiteral("收貨款\n發票"), 3000));
  EXPECT_FALSE(ming.lines(QStringLiteral("收貨款\t發票"), 3000));
  EXPECT_FALSE(ming.lines(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), 1000));
  EXPECT_FALSE(ming.lines(QStringLiteral("預付客戶7訂金 00000042"), 700));
  EXPECT_EQ(ming.lines(QStringLiteral("收貨款"), 3000), 1);
  LineCounter arial(printFont(FontSpec{QStringLiteral("Arial"), 9.75}));
  EXPECT_FALSE(arial.lines(QStringLiteral("AVAVA To"), 3000));
}

// Glyphs placed from the faces' widths are the painter's, glyph for glyph and place for place: over thousands of
// texts and widths in the print faces of the books, on the PDF device, whenever the places are given.
TEST(QuickShape, PlacesTheGlyphsOfThePaintersLayout) {
  QTemporaryDir dir;
  QPdfWriter pdf(dir.filePath(QStringLiteral("probe.pdf")));
  pdf.setResolution(1440);
  QRandomGenerator random(20261230);
  int given = 0, asked = 0;
  for (const FontSpec& spec : {FontSpec{QStringLiteral("新細明體"), 9.75}, FontSpec{QStringLiteral("新細明體"), 12},
                               FontSpec{QStringLiteral("標楷體"), 12, true}, FontSpec{QStringLiteral("新細明體"), 11.25, false, true}}) {
    const QFont font = printFont(spec);
    LineCounter counter(font);
    QuickShaper quick(font, &pdf, counter);
    for (int i = 0; i < 3000; ++i) {
      const QString text = randomText(random);
      const double width = 200 + random.bounded(3000);
      ++asked;
      // Told a text surely takes one line, as the painter tells it, or left to count its lines.
      const std::optional<int> known = i % 2 && counter.surelyOneLine(text, width) ? std::optional(1) : std::nullopt;
      const std::optional<QuickShaper::Shaped> placed = quick.shape(text, width, known);
      if (!placed) continue;
      ++given;
      const QuickShaper::Shaped painted = layOutGlyphs(font, &pdf, text, width);
      const auto where = [&] { return text.toStdString() + " at " + std::to_string(width) + " in " + spec.Name.toStdString(); };
      ASSERT_EQ(placed->runs.size(), painted.runs.size()) << where();
      for (qsizetype k = 0; k < painted.runs.size(); ++k) {
        ASSERT_EQ(placed->runs[k].glyphIndexes(), painted.runs[k].glyphIndexes()) << where();
        ASSERT_EQ(placed->runs[k].positions(), painted.runs[k].positions()) << where();
        ASSERT_EQ(placed->runs[k].rawFont(), painted.runs[k].rawFont()) << where();
      }
      ASSERT_EQ(placed->advance, painted.advance) << where();
    }
  }
  EXPECT_GT(given, asked / 2) << given << " of " << asked;
}

// Left to the painter: a ligature of the face's own, a character of a fallback face, a face that kerns.
TEST(QuickShape, LeavesToThePainterWhatItCannotBeSureOf) {
  QTemporaryDir dir;
  QPdfWriter pdf(dir.filePath(QStringLiteral("probe.pdf")));
  pdf.setResolution(1440);
  const QFont ming = printFont(FontSpec{QStringLiteral("新細明體"), 9.75});
  LineCounter mingLines(ming);
  QuickShaper quick(ming, &pdf, mingLines);
  EXPECT_TRUE(quick.shape(QStringLiteral("收貨款 發票00001234"), 5000));
  EXPECT_TRUE(quick.shape(QStringLiteral("收客戶123貨款 發票00001234"), 1275));
  EXPECT_FALSE(quick.shape(QStringLiteral("恭喜招財進寶"), 5000));
  EXPECT_FALSE(quick.shape(QStringLiteral("林") + QString::fromUcs4(U"\U00020000"), 5000));
  const QFont arial = printFont(FontSpec{QStringLiteral("Arial"), 9.75});
  LineCounter arialLines(arial);
  QuickShaper kerned(arial, &pdf, arialLines);
  EXPECT_FALSE(kerned.shape(QStringLiteral("1,234"), 5000));
}

}  // namespace
}  // namespace report::detail
