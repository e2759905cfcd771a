#pragma once
#include <QChar>
#include <QString>

// Chinese financial numerals, fixed byte widths of fixed-column text files, and literal substring patterns.

namespace ganu {

// "零", "壹", "貳", "參", "肆", "伍", "陸", "柒", "捌", "玖" for "0" to "9"; empty for any other character.
QString ChineseFinancialDigit(QChar c);
// Each digit of the text replaced by its financial numeral, every other character dropped: "1,250.00" becomes
// "壹貳伍零零零". No place-value characters are inserted.
QString ToChineseFinancialDigits(const QString& text);

// Byte widths are those of code page 950: a Chinese character counts 2, an ASCII character 1.
// The text left-aligned in exactly `width` bytes: padded with blanks on the right when it is narrower; when it is
// wider, characters are removed from the end until it fits, and the result is not padded (cutting a Chinese
// character can leave it one byte short of the width).
QString PadRightBytes(const QString& text, int width);
// The same, right-aligned: the blanks go in front. A text that is too wide is cut from the end and not padded.
QString PadLeftBytes(const QString& text, int width);

// A LIKE pattern, for "... LIKE ? ESCAPE '\'", that matches the texts holding `text` anywhere, with "%", "_" and
// "\" in the text matching themselves.
QString LikeContainsPattern(const QString& text);

}  // namespace ganu
