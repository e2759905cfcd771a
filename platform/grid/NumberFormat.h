#pragma once
#include <QString>
#include <cmath>

#include "platform/text/Numbers.h"

namespace grid {

// Formats a number by a digit pattern of the kind the users' number settings hold: "0", "0.00", "#,##0",
// "#,##0.00", and "#,##" followed by a quantity or price tail ("#,##" + "0.00"). A "0" is a digit that is
// always written, a "#" one written only when needed; a "," anywhere in the whole part groups the whole part by
// thousands. The value is rounded half away from zero to the pattern's decimals. A pattern without a digit
// placeholder writes the number as numberText does. Header-only, so that the grid, the report engine and the
// print feed share it without a further link dependency.
inline QString formatNumber(double value, const QString& pattern) {
  const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
  const QString wholePattern = dot < 0 ? pattern : pattern.left(dot);
  const QString fractionPattern = dot < 0 ? QString() : pattern.mid(dot + 1);
  const int minWhole = int(wholePattern.count(QLatin1Char('0')));
  const int minDecimals = int(fractionPattern.count(QLatin1Char('0')));
  const int maxDecimals = minDecimals + int(fractionPattern.count(QLatin1Char('#')));
  const bool grouped = wholePattern.contains(QLatin1Char(','));
  if (minWhole == 0 && maxDecimals == 0 && !wholePattern.contains(QLatin1Char('#'))) return text::numberText(value);
  if (!std::isfinite(value)) return text::numberText(value);

  const double rounded = text::roundHalfAway(value, maxDecimals);
  const bool negative = rounded < 0;
  const QString digits = QString::number(std::fabs(rounded), 'f', maxDecimals);
  const qsizetype point = digits.indexOf(QLatin1Char('.'));
  QString whole = point < 0 ? digits : digits.left(point);
  QString fraction = point < 0 ? QString() : digits.mid(point + 1);
  while (fraction.size() > minDecimals && fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);

  if (whole == QLatin1String("0") && minWhole == 0) whole.clear();
  while (whole.size() < minWhole) whole.prepend(QLatin1Char('0'));
  if (grouped) {
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char(','));
  }
  QString out = whole;
  if (!fraction.isEmpty()) out += QLatin1Char('.') + fraction;
  const bool allZero = rounded == 0;
  if (negative && !allZero) out.prepend(QLatin1Char('-'));
  return out;
}

}  // namespace grid
