#pragma once
#include <QChar>
#include <QString>
#include <QStringList>

// Chinese financial numerals, fixed byte widths of fixed-column text files, literal substring patterns, and phrase
// lists as a setting stores them.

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
// The LIKE pattern (ESCAPE '\\') matching the texts that begin with `prefix`, its wildcards matching themselves.
QString LikeStartsWithPattern(const QString& prefix);

// SQLite refuses a LIKE pattern of more than 50000 bytes (UTF-8) with an error of its own. A typed filter text
// is checked before it becomes a pattern: true when its LikeContainsPattern is within that limit (some sixteen
// thousand Chinese characters).
bool FilterTextFits(const QString& text);
// The same check for a text the user typed to filter a list or look a product up: a text beyond the limit shows
// "查詢文字過長，請縮短後再查詢！" (titled "文字過長") and gives false; the caller then leaves its list and the typed
// text as they are.
bool CheckFilterText(const QString& text);

// A phrase list (job titles, industries, discount rates ...) as one setting stores it: the phrases joined by ",";
// read back split at every "," with the pieces as they stand (an empty piece is an empty phrase).
QString joinPhrases(const QStringList& phrases);
QStringList splitPhrases(const QString& stored);

}  // namespace ganu
