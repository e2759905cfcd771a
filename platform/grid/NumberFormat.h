#pragma once
#include <QString>
#include <cmath>
#include <charconv>

#include "platform/text/Numbers.h"

namespace grid {

// A digit pattern of the kind the users' number settings hold: "0", "0.00", "#,##0", "#,##0.00", and "#,##"
// followed by a quantity or price tail ("#,##" + "0.00"). A "0" is a digit that is always written, a "#" one
// written only when needed; a "," anywhere in the whole part groups the whole part by thousands. The value is
// rounded half away from zero to the pattern's decimals. A pattern without a digit placeholder writes the number
// as numberText does. The pattern is read once, so that a listing formats its many cells without reading it
// again. Header-only, so that the grid, the report engine and the print feed share it without a further link
// dependency.
class NumberPattern {
 public:
  explicit NumberPattern(const QString& pattern) {
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const QString wholePattern = dot < 0 ? pattern : pattern.left(dot);
    const QString fractionPattern = dot < 0 ? QString() : pattern.mid(dot + 1);
    minWhole_ = int(wholePattern.count(QLatin1Char('0')));
    minDecimals_ = int(fractionPattern.count(QLatin1Char('0')));
    maxDecimals_ = minDecimals_ + int(fractionPattern.count(QLatin1Char('#')));
    grouped_ = wholePattern.contains(QLatin1Char(','));
    plain_ = minWhole_ == 0 && maxDecimals_ == 0 && !wholePattern.contains(QLatin1Char('#'));
  }

  QString format(double value) const {
    if (plain_ || !std::isfinite(value)) return text::numberText(value);
    const double rounded = text::roundHalfAway(value, maxDecimals_);
    // The digits of the rounded magnitude; a magnitude too long for the buffer goes through QString.
    char digits[352];
    const auto written = std::to_chars(digits, digits + sizeof digits, std::fabs(rounded), std::chars_format::fixed,
                                       maxDecimals_);
    if (written.ec != std::errc()) return longFormat(rounded);
    const int length = int(written.ptr - digits);
    int point = length;
    for (int i = 0; i < length; ++i)
      if (digits[i] == '.') {
        point = i;
        break;
      }
    int fractionEnd = length;
    while (fractionEnd - (point + 1) > minDecimals_ && digits[fractionEnd - 1] == '0') --fractionEnd;
    const bool noWhole = point == 1 && digits[0] == '0' && minWhole_ == 0;
    const int wholeDigits = noWhole ? 0 : point;
    const int pad = minWhole_ > wholeDigits ? minWhole_ - wholeDigits : 0;
    const int totalWhole = wholeDigits + pad;

    char out[512];
    if (totalWhole + totalWhole / 3 + (length - point) + 2 > int(sizeof out)) return longFormat(rounded);
    int n = 0;
    if (rounded < 0) out[n++] = '-';
    for (int i = 0; i < totalWhole; ++i) {
      if (grouped_ && i > 0 && (totalWhole - i) % 3 == 0) out[n++] = ',';
      out[n++] = i < pad ? '0' : digits[i - pad];
    }
    if (fractionEnd > point + 1) {
      out[n++] = '.';
      for (int i = point + 1; i < fractionEnd; ++i) out[n++] = digits[i];
    }
    return QString::fromLatin1(out, n);
  }

 private:
  QString longFormat(double rounded) const {
    const QString digits = QString::number(std::fabs(rounded), 'f', maxDecimals_);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    while (fraction.size() > minDecimals_ && fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    if (whole == QLatin1String("0") && minWhole_ == 0) whole.clear();
    while (whole.size() < minWhole_) whole.prepend(QLatin1Char('0'));
    if (grouped_) {
      for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char(','));
    }
    QString out = whole;
    if (!fraction.isEmpty()) out += QLatin1Char('.') + fraction;
    if (rounded < 0) out.prepend(QLatin1Char('-'));
    return out;
  }

  int minWhole_ = 0;
  int minDecimals_ = 0;
  int maxDecimals_ = 0;
  bool grouped_ = false;
  bool plain_ = false;
};

// Formats one number by a digit pattern (NumberPattern).
inline QString formatNumber(double value, const QString& pattern) { return NumberPattern(pattern).format(value); }

}  // namespace grid
