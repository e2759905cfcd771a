#include "polt/core/RocDates.h"

#include <QStringList>

#include "platform/services/Services.h"
#include "polt/core/Session.h"

namespace polt {

namespace {

constexpr int kRocOffset = 1911;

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

std::optional<QDate> readGregorianText(const QString& text) {
  const auto pieces = splitDate(text);
  if (!pieces || pieces->year.size() > 4) return std::nullopt;
  return dateOf(pieces->year.toInt(), *pieces);
}

// The box of a text that names no date, worded as the date picker words it.
void reportUnreadable() {
  platform::prompter().message(QStringLiteral("日期格式錯誤，請重新輸入!"), QStringLiteral("日期格式錯誤"),
                               platform::Icon::Information, platform::Buttons::Ok);
}

}  // namespace

std::optional<QDate> readRocNumberText(const QString& text) {
  if (!allDigits(text) || text.size() > 7) return std::nullopt;
  const int n = text.toInt();
  if (n / 10000 < 1) return std::nullopt;
  const QDate date(n / 10000 + kRocOffset, n / 100 % 100, n % 100);
  if (!date.isValid()) return std::nullopt;
  return date;
}

bool isEmptyDateBox(const QString& text) {
  for (const QChar c : text)
    if (c != QLatin1Char('_') && c != QLatin1Char('/') && c != QLatin1Char(' ')) return false;
  return true;
}

std::optional<QDate> readRocText(const QString& text) {
  const auto pieces = splitDate(text);
  if (!pieces || pieces->year.size() > 3) return std::nullopt;
  int rocYear = pieces->year.toInt();
  if (pieces->year.size() <= 2 && rocYear < 30) rocYear += 100;
  if (rocYear < 1) return std::nullopt;
  return dateOf(rocYear + kRocOffset, *pieces);
}

QString RocNumToText(qint32 rocNumber) {
  if (rocNumber == 0) return QStringLiteral("__/__/__");
  const QString digits = QString::number(rocNumber).rightJustified(7, QLatin1Char('0'));
  return QString::number(digits.left(3).toInt()) + QLatin1Char('/') + digits.mid(3, 2) + QLatin1Char('/') +
         digits.mid(5, 2);
}

QString RocNumToDateText(qint32 rocNumber) {
  const QString digits = QString::number(rocNumber).rightJustified(8, QLatin1Char('0'));
  return QString::number(digits.left(4).toInt() + kRocOffset) + QLatin1Char('/') + digits.mid(4, 2) +
         QLatin1Char('/') + digits.mid(6, 2);
}

qint32 RocTextToNum(const QString& text) {
  if (isEmptyDateBox(text)) return 0;
  const auto date = readRocText(text);
  if (!date) {
    reportUnreadable();
    return 0;
  }
  return DateToRocNum(*date);
}

QDate RocTextToDate(const QString& text) {
  if (isEmptyDateBox(text)) return platform::clock().today();
  const auto date = readRocText(text);
  if (!date) {
    reportUnreadable();
    return {};
  }
  return *date;
}

QString DateToRocText(const QDate& date) {
  return QString::number(date.year() - kRocOffset) + QLatin1Char('/') +
         QString::number(date.month()).rightJustified(2, QLatin1Char('0')) + QLatin1Char('/') +
         QString::number(date.day()).rightJustified(2, QLatin1Char('0'));
}

qint32 DateToRocNum(const QDate& date) {
  return (date.year() - kRocOffset) * 10000 + date.month() * 100 + date.day();
}

bool IsDateText(const QString& text) {
  return session().gRocDateMode == 1 ? readRocText(text).has_value() : readGregorianText(text).has_value();
}

}  // namespace polt
