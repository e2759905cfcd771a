#include "platform/text/RocDates.h"

#include <QStringList>

namespace text {

namespace {

bool allDigits(const QString& s) {
  if (s.isEmpty()) return false;
  for (const QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

struct Pieces {
  QString year, month, day;
};

std::optional<Pieces> splitDate(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('/'));
  if (parts.size() != 3) return std::nullopt;
  for (const QString& p : parts)
    if (!allDigits(p)) return std::nullopt;
  if (parts[1].size() > 2 || parts[2].size() > 2) return std::nullopt;
  return Pieces{parts[0], parts[1], parts[2]};
}

std::optional<QDate> dateOf(int year, const Pieces& p) {
  const QDate date(year, p.month.toInt(), p.day.toInt());
  if (!date.isValid()) return std::nullopt;
  return date;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

std::optional<QDate> dateOfRocNumber(qint64 rocNumber) {
  if (rocNumber / 10000 < 1) return std::nullopt;
  const QDate date(int(gregorianYearOfRoc(int(rocNumber / 10000))), int(rocNumber / 100 % 100), int(rocNumber % 100));
  if (!date.isValid()) return std::nullopt;
  return date;
}

std::optional<QDate> readRocNumberText(const QString& text) {
  if (!allDigits(text) || text.size() > 7) return std::nullopt;
  return dateOfRocNumber(text.toInt());
}

QString rocYearText(const QDate& date, int width) {
  return QStringLiteral("%1").arg(rocYear(date), width, 10, QLatin1Char('0'));
}

QString rocYearMonthText(const QDate& date, int width) {
  return rocYearText(date, width) + QLatin1Char('/') + twoDigits(date.month());
}

QString rocDateText(const QDate& date, int width) {
  return rocYearMonthText(date, width) + QLatin1Char('/') + twoDigits(date.day());
}

std::optional<QDate> readRocText(const QString& text) {
  const auto pieces = splitDate(text);
  if (!pieces || pieces->year.size() > 3) return std::nullopt;
  int year = pieces->year.toInt();
  if (pieces->year.size() <= 2 && year < 30) year += 100;
  if (year < 1) return std::nullopt;
  return dateOf(gregorianYearOfRoc(year), *pieces);
}

std::optional<QDate> readGregorianText(const QString& text) {
  const auto pieces = splitDate(text);
  if (!pieces || pieces->year.size() > 4) return std::nullopt;
  // A year before the first ROC year would become a negative ROC date ("9/9/08" is the year 9, ROC -1902).
  const int year = pieces->year.toInt();
  if (rocYear(year) < 1) return std::nullopt;
  return dateOf(year, *pieces);
}

}  // namespace text
