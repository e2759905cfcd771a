// The fonts of screen and print draw the ideographs of CJK Extension B (U+20000 on) instead of empty boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "platform/report/Fonts.h"

namespace report {
namespace {

// Whether the font draws each character of `text` with a real glyph of a face that has it (no empty box).
bool drawsEveryCharacter(const QFont& font, const QString& text) {
  for (const uint ch : text.toUcs4()) {
    QTextLayout layout(QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].glyphIndexes().value(0) == 0 || !runs[0].rawFont().supportsCharacter(ch))
      return false;
  }
  return true;
}

TEST(FontsTest, ScreenAndPrintDrawExtensionBIdeographs) {
  const QString names = QStringLiteral("林𠀀華陳𡘙𪜶");  // U+20000, U+21619, U+2A736
  EXPECT_TRUE(drawsEveryCharacter(QApplication::font(), names)) << qPrintable(QApplication::font().toString());
  EXPECT_TRUE(drawsEveryCharacter(screenFont(), names));
  for (const char* face : {"新細明體", "標楷體", "Arial"})
    EXPECT_TRUE(drawsEveryCharacter(printFont(FontSpec{QString::fromUtf8(face), 12}), names)) << face;
}

TEST(FontsTest, EveryFaceFallsBackToAnInstalledFaceWithExtensionB) {
  EXPECT_EQ(fontFamilies(QStringLiteral("標楷體")),
            (QStringList{"AR PL UKai TW", "TW-Kai-Ext-B", "TW-Sung-Ext-B"}));
  EXPECT_EQ(fontFamilies(QStringLiteral("新細明體")),
            (QStringList{"AR PL UMing TW", "TW-Sung-Ext-B", "TW-Kai-Ext-B"}));
  for (const QString& family : fallbackFamilies(QStringLiteral("新細明體")))
    EXPECT_TRUE(QRawFont::fromFont(QFont(family)).supportsCharacter(0x20000u)) << qPrintable(family);
}

}  // namespace
}  // namespace report
