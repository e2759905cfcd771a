/*
 * Checks that full-width ASCII forms and the full-width blank become their half-width forms while
 * all other characters stay: Ｋ (U+FF2B) less 0xFEE0 is K (U+004B), but 。 and 、 are kept.
 */
#include "platform/text/HalfWidth.h"

#include <gtest/gtest.h>

namespace {

TEST(HalfWidth, FullWidthLettersDigitsAndSignsReadAsTheirHalfWidthFormsAndNothingElseChanges) {
  const char* cases[][2] = {
      {"ＫＢ２００", "KB200"},       {"ａｂ００００００１２", "ab00000012"}, {"ＫＢ－２００", "KB-200"},
      {"！～", "!~"},                {"　ＫＢ２００　", " KB200 "},         {"KB200", "KB200"},
      {"", ""},                      {"票據ＫＢ１", "票據KB1"},             {"，。、", ",。、"},
      {"\uFF00\uFF5F\uFFE5", "\uFF00\uFF5F\uFFE5"},  // the neighbours of the block, and the full-width yen sign
  };
  for (const auto& c : cases)
    EXPECT_EQ(text::halfWidth(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}

}  // namespace
