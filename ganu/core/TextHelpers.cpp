#include "ganu/core/TextHelpers.h"

#include "platform/services/Services.h"
#include "platform/text/Cp950.h"

namespace ganu {

namespace {

// Cuts characters (whole code points) from the end until the text's byte width is at most `width`.
QString cutToWidth(const QString& text, int width) {
  QString out = text;
  int current = text::cp950Width(out);
  while (current > width && !out.isEmpty()) {
    qsizetype last = out.size() - 1;
    if (last > 0 && out.at(last).isLowSurrogate() && out.at(last - 1).isHighSurrogate()) --last;
    current -= text::cp950Width(out.mid(last));
    out.truncate(last);
  }
  return out;
}

QString padBytes(const QString& text, int width, bool blanksInFront) {
  const int current = text::cp950Width(text);
  if (current > width) return cutToWidth(text, width);
  const QString blanks(width - current, QLatin1Char(' '));
  return blanksInFront ? blanks + text : text + blanks;
}

}  // namespace

QString ChineseFinancialDigit(QChar c) {
  static const char16_t* const kNumerals[] = {u"零", u"壹", u"貳", u"參", u"肆", u"伍", u"陸", u"柒", u"捌", u"玖"};
  if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
  return QString::fromUtf16(kNumerals[c.unicode() - u'0']);
}

QString ToChineseFinancialDigits(const QString& text) {
  QString out;
  for (const QChar c : text) out += ChineseFinancialDigit(c);
  return out;
}

QString PadRightBytes(const QString& text, int width) { return padBytes(text, width, false); }

QString PadLeftBytes(const QString& text, int width) { return padBytes(text, width, true); }

QString LikeStartsWithPattern(const QString& prefix) {
  QString escaped = prefix;
  escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return escaped + QLatin1Char('%');
}

QString LikeContainsPattern(const QString& text) { return QLatin1Char('%') + LikeStartsWithPattern(text); }

bool FilterTextFits(const QString& text) {
  constexpr qsizetype kLongestLikePattern = 50000;  // SQLite's SQLITE_LIMIT_LIKE_PATTERN_LENGTH, in bytes
  // A unit of the text gives at most three bytes of the pattern (a Chinese character, or "\\" escaped as two):
  // a text short enough needs no conversion.
  if (3 * text.size() + 2 <= kLongestLikePattern) return true;
  return LikeContainsPattern(text).toUtf8().size() <= kLongestLikePattern;
}

bool CheckFilterText(const QString& text) {
  if (FilterTextFits(text)) return true;
  platform::prompter().message(QStringLiteral("查詢文字過長，請縮短後再查詢！"), QStringLiteral("文字過長"),
                               platform::Icon::Information, platform::Buttons::Ok);
  return false;
}

QString joinPhrases(const QStringList& phrases) { return phrases.join(QLatin1Char(',')); }

QStringList splitPhrases(const QString& stored) { return stored.split(QLatin1Char(',')); }

}  // namespace ganu
