#pragma once
#include <QString>
#include <QVariant>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace text {

// The one number reader: the value of the leading number of a text, as the users type and see numbers.
// Blanks anywhere are skipped, as in a typed number ("1 200" is 1200, as the box that holds it stores it); a sign,
// digits with digit-group separators ("1,500" is 1500), a decimal point and an exponent are read; reading stops at
// the first other character. A text without a number reads as 0, and so
// does one whose leading number lies beyond what a double holds ("1e400", four hundred nines): no figure read from a
// text is ever infinite.
// A comma counts as a digit-group separator only between digits of the whole part and only when exactly three
// digits follow it ("1,500,000" is 1500000); any other comma ends the number: "12,abc" is 12, "1,5" is 1,
// "1,5000" is 1, "1.5,000" is 1.5. An "e"/"E" starts an exponent only when digits follow it ("3e" is 3).
double readNumber(const QString& s);
// True when the text begins with a number beyond what a double holds ("1e400", four hundred nines): for the few
// readers that refuse such a text as an overflow, where readNumber reads it as no number.
bool leadingNumberOverflows(const QString& s);
// The same for a database value: null is 0, finite numbers are taken as they are (an infinity or NaN is 0), texts
// are read as above.
double readNumber(const QVariant& v);
// The value of a text that is one number and nothing else (blanks around it allowed), read by the rules of
// the scan of readNumber; no value when the text is empty or holds anything besides the number ("12abc", "1,5").
// A number beyond what a double holds is given as an infinity, for the callers that tell an overflow apart.
std::optional<double> readWholeNumber(const QString& s);
// The value of a number typed into a number box or a grid cell: blanks anywhere are skipped (" 1 2" is 12), an
// empty text is 0, and the rest must be one finite number as readWholeNumber reads it; no value otherwise
// ("abc", "12abc", "1e400").
std::optional<double> readTypedNumber(const QString& s);

// What a box or a cell does with a typed text that is no number (readTypedNumber gives none), as that box's own
// rules give: refuse it, or store a figure in its place (0, a floor, a default). Never a figure the text overflowed to.
struct NonNumberRule {
  std::optional<double> storedAs;  // none: the text is refused
  // A text that begins with a finite number ("12a", "1,200x") stands for that number, blanks anywhere skipped;
  // only a text that begins with none, or with one that is not finite, takes `storedAs`.
  bool takesLeadingNumber = false;
  bool keepsText = false;  // a cell keeps a text that is no number as typed, counted as storedAs
  static NonNumberRule refused() { return {}; }
  static NonNumberRule stored(double figure) { return {figure}; }
  // The boxes whose figure is "the number the text starts with, 0 when it starts with none".
  static NonNumberRule leadingNumberElse(double figure) { return {figure, true, false}; }
  static NonNumberRule keptAs(double figure) { return {figure, false, true}; }
  bool refuses() const { return !storedAs.has_value(); }
};
// The figure a typed text stands for under its box's rule: the number it is, else the rule's figure; none when the
// rule refuses the text.
std::optional<double> readTypedNumber(const QString& s, NonNumberRule rule);
// The number a typed text starts with, read as every typed number is ("1 200" and "1,200" are 1200, "12a" is 12);
// 0 when it starts with none, or with one that is not finite ("abc", "1e400"): readTypedNumber under
// NonNumberRule::leadingNumberElse(0).
double readTypedLeadingNumber(const QString& s);

// The largest figure, either side of 0, that is written to a file (9,999,999,999,999.99 and the 10^13 above it):
// within it a double keeps every cent through any sum a firm makes, so that a booking is taken back exactly.
inline constexpr double kLargestFigure = 1e13;
// Whether a figure may be written to a file: finite, and within kLargestFigure either side of 0.
inline bool isWritableFigure(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestFigure; }

// A number as text, as the users always saw it: no trailing zeros, no ".0" (5.0 is "5"), "." as decimal point,
// up to 15 significant digits; numbers from 1E+15 on, and below 1E-15, are written with an exponent ("1E+15").
QString numberText(double value);

// Rounds half away from zero to whole units (12.5 -> 13, -12.5 -> -13), or to `decimals` places. The value is
// first taken to 15 significant digits, so that a half that binary arithmetic stored a hair below (2.675 is
// 2.67499999...) rounds as the users see it.
double roundHalfAway(double value, int decimals = 0);

// A number as a whole number of type Int, for every number that a user, a file or a setting supplies: the fraction
// is cut towards zero, a value beyond the type's range gives the nearest limit, and NaN gives 0. A plain
// conversion is undefined for such values, and a text of four hundred nines reads as infinity.
template <std::integral Int>
Int clampToInt(double value) {
  if (std::isnan(value)) return 0;
  // The limits as doubles: the lower one exactly, the upper one rounded up to the next power of two for 64 bits.
  if (value <= double(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (value >= double(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

}  // namespace text
