/*
 * Turns date texts and date numbers into QDate values and writes dates back as ROC text.
 * readDateText trims its input and picks a reader: digits alone go to a number reader, which
 * divides out year, month and day, and everything else goes through splitDate. Both paths end in
 * dateInRange, so a day that does not exist or a year outside the range comes back as nullopt.
 */
#include "platform/text/RocDates.h"

#include <QStringList>

namespace text {

namespace {

// Only ASCII 0 to 9 pass, and an empty text fails, so a missing piece such as the month of
// "94//15" is refused here.
bool allDigits(const QString& s) {
  if (s.isEmpty()) return false;
  for (const QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

bool isPlaceHolder(QChar c) { return c == QLatin1Char('_'); }

// A year piece without the place holders a date box shows around digits it was not given ("88_" of "88_/03/04").
QString yearDigits(const QString& piece) {
  qsizetype first = 0;
  qsizetype last = piece.size();
  while (first < last && isPlaceHolder(piece[first])) ++first;
  while (last > first && isPlaceHolder(piece[last - 1])) --last;
  // Only the ends are trimmed: "_88" gives "88", "8_8" stays whole and fails allDigits, and "___"
  // gives an empty text, which fails too.
  return piece.mid(first, last - first);
}

struct Pieces {
  QString year, month, day;
};

std::optional<Pieces> splitDate(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('/'));
  if (parts.size() != 3) return std::nullopt;
  const Pieces p{yearDigits(parts[0]), parts[1], parts[2]};
  for (const QString& piece : {p.year, p.month, p.day})
    if (!allDigits(piece)) return std::nullopt;
  if (p.month.size() > 2 || p.day.size() > 2) return std::nullopt;
  return p;
}

std::optional<QDate> dateInRange(int year, int month, int day) {
  const QDate date(year, month, day);
  if (!date.isValid() || !inDateRange(date)) return std::nullopt;
  return date;
}

std::optional<QDate> dateOf(int year, const Pieces& p) { return dateInRange(year, p.month.toInt(), p.day.toInt()); }

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

bool inDateRange(const QDate& date) {
  return date.isValid() && date.year() >= kFirstDateYear && date.year() <= kLastDateYear;
}

std::optional<QDate> dateOfRocNumber(qint64 rocNumber) {
  // Checked before the casts to int, so that a large qint64 is not cut down to a year that looks
  // valid.
  if (rocNumber < 0 || rocNumber / 10000 > rocYear(kLastDateYear)) return std::nullopt;
  return dateInRange(gregorianYearOfRoc(int(rocNumber / 10000)), int(rocNumber / 100 % 100), int(rocNumber % 100));
}

std::optional<QDate> readRocNumberText(const QString& text) {
  if (!allDigits(text) || text.size() > 7) return std::nullopt;
  return dateOfRocNumber(text.toInt());
}

std::optional<QDate> readGregorianNumberText(const QString& text) {
  if (!allDigits(text) || text.size() != 8) return std::nullopt;
  const int number = text.toInt();
  return dateInRange(number / 10000, number / 100 % 100, number % 100);
}

// The width is a minimum: ROC 113 with width 2 stays "113".
QString rocYearText(const QDate& date, int width) {
  return QStringLiteral("%1").arg(rocYear(date), width, 10, QLatin1Char('0'));
}

QString rocYearMonthText(const QDate& date, int width) {
  return rocYearText(date, width) + QLatin1Char('/') + twoDigits(date.month());
}

QString rocDateText(const QDate& date, int width) {
  return rocYearMonthText(date, width) + QLatin1Char('/') + twoDigits(date.day());
}

std::optional<QDate> readRocText(const QString& text, ShortRocYears shortYears) {
  const auto pieces = splitDate(text);
  // Leading zeros are no digits of the year: "0112" is ROC 112.
  if (!pieces || QString::number(pieces->year.toInt()).size() > 3) return std::nullopt;
  // A year too long for an int reads as 0 here and is refused below.
  int year = pieces->year.toInt();
  // The window goes by the digits typed, not by the value: "05" becomes 105, while "005" stays ROC
  // 5.
  if (shortYears == ShortRocYears::Window && pieces->year.size() <= 2 && year < 30) year += 100;
  if (year < 1) return std::nullopt;
  return dateOf(gregorianYearOfRoc(year), *pieces);
}

std::optional<QDate> readGregorianText(const QString& text) {
  const auto pieces = splitDate(text);
  if (!pieces || pieces->year.size() > 4) return std::nullopt;
  return dateOf(pieces->year.toInt(), *pieces);
}

std::optional<QDate> readDateText(const QString& text, Calendar calendar, ShortRocYears shortYears) {
  const QString typed = text.trimmed();
  // The window does not reach digits alone: "50315" is 15 March of ROC 5 under either rule.
  if (calendar == Calendar::Roc) return allDigits(typed) ? readRocNumberText(typed) : readRocText(typed, shortYears);
  return allDigits(typed) ? readGregorianNumberText(typed) : readGregorianText(typed);
}

}  // namespace text
