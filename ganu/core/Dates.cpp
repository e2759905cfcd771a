#include "ganu/core/Dates.h"

#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "ganu/core/RecordHeld.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"

namespace ganu {

namespace {

// A stored date number has eight digits, whatever its year.
constexpr int kFirstYear = 1000;
constexpr int kLastYear = 9999;

bool rocMode() { return session().gYMDate != 0; }

// An ROC year padded to as many digits as gROCYearFmt has zeros; a longer year keeps all its digits.
QString formatRocYear(int rocYear) {
  const int width = int(session().gROCYearFmt.count(QLatin1Char('0')));
  const QString digits = QString::number(std::abs(rocYear)).rightJustified(width, QLatin1Char('0'));
  return rocYear < 0 ? QString(QLatin1Char('-') + digits) : digits;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The error box of a failed conversion: information icon, OK, empty title, "<number>,<description>".
void showConversionError(const ConversionError& error) { platform::showError(error, QStringLiteral(","), QString()); }

bool allDigits(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return true;
}

struct Pieces {
  QString year, month, day;
};

// Splits a display text at "/" into year, month and day; missing pieces are empty.
Pieces splitDate(const QString& text) {
  const QStringList parts = QString(text + QStringLiteral("//")).split(QLatin1Char('/'));
  return {parts[0], parts[1], parts[2]};
}

// The value of the leading digits of a typed ROC year (leading blanks skipped), as the unchecked conversion takes
// it; none when it has no digits. Too many digits give a value beyond any year.
std::optional<int> rocYearDigits(const QString& piece) {
  qsizetype i = 0;
  while (i < piece.size() && piece[i].isSpace()) ++i;
  int value = 0;
  int count = 0;
  for (; i < piece.size() && piece[i] >= QLatin1Char('0') && piece[i] <= QLatin1Char('9'); ++i) {
    if (++count > 6) return 1000000;  // beyond any year
    value = value * 10 + (piece[i].unicode() - '0');
  }
  if (count == 0) return std::nullopt;
  return value;
}

// The date a display text names in the current mode, or the null date when it is not a valid one: the one date
// reader of both programs, with a short ROC year read as typed.
QDate parseDispDate(const QString& text) {
  const auto date = text::readDateText(text, rocMode() ? text::Calendar::Roc : text::Calendar::Gregorian,
                                       text::ShortRocYears::AsTyped);
  return date.value_or(QDate());
}

qint32 numberOf(const QDate& date) { return date.year() * 10000 + date.month() * 100 + date.day(); }

}  // namespace

QString LongToDateStr(qint32 dateNumber) {
  if (dateNumber == 0) return session().gDateBlank;
  const QString digits = QString::number(dateNumber);
  const QString year = digits.left(4);
  const QString rest = QLatin1Char('/') + digits.mid(4, 2) + QLatin1Char('/') + digits.right(2);
  if (!rocMode()) return year + rest;

  const int rocYear = text::rocYear(int(text::readNumber(year)));
  const QString shown = formatRocYear(rocYear) + rest;
  if (session().gROCYearFmt == QLatin1String("00") && rocYear > 99) {
    platform::prompter().message(shown + QStringLiteral("民國年份超過99年，請將年份格式設為3位數。"),
                                 QStringLiteral("年份格式"), platform::Icon::Information, platform::Buttons::Ok);
  }
  return shown;
}

qint32 DateStrToLong(const QString& text) {
  const QDate date = parseDispDate(text);
  return date.isValid() ? numberOf(date) : 0;
}

qint32 NormalizeDateStr(const QString& text) {
  const QDate date = parseDispDate(text);
  if (!date.isValid()) {
    showConversionError(ConversionError::typeMismatch());
    return 0;
  }
  return numberOf(date);
}

qint32 DateStrToLongNoCheck(const QString& text) {
  const Pieces p = splitDate(text);
  // ROC: the Gregorian year of the year's leading digits (none read 0); Gregorian: the year as typed.
  const QString year =
      rocMode() ? QString::number(text::gregorianYearOfRoc(rocYearDigits(p.year).value_or(0))) : p.year;
  const QString joined = QString(year + p.month + p.day).trimmed();
  if (!allDigits(joined)) {
    showConversionError(ConversionError::typeMismatch());
    return 0;
  }
  bool ok = false;
  const qint32 value = joined.toInt(&ok);
  if (!ok) {
    showConversionError(ConversionError::overflow());
    return 0;
  }
  return value;
}

bool IsValidDispDate(const QString& text) { return parseDispDate(text).isValid(); }

bool IsBlankDate(const QString& text) {
  return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

namespace {

bool refuseTypedDate() {
  platform::prompter().message(kDateRefusedText, kDateRefusedTitle, platform::Icon::Information,
                               platform::Buttons::Ok);
  return false;
}

// A cell has no mask to keep letters out: it is blank only when it holds what a blank date shows.
bool isBlankDateCell(const QString& text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('_'); });
}

}  // namespace

bool CheckTypedDate(const QString& text) {
  if (IsBlankDate(text) || IsValidDispDate(text)) return true;
  return refuseTypedDate();
}

bool CheckRequiredDate(const QString& text) {
  if (IsValidDispDate(text)) return true;
  return refuseTypedDate();
}

void RequireDateNumber(qint32 dateNumber) {
  const QDate date(dateNumber / 10000, dateNumber / 100 % 100, dateNumber % 100);
  if (dateNumber <= 0 || !date.isValid() || !text::inDateRange(date))
    throw RecordHeld(kDateRefusedText, kDateRefusedTitle);
}

bool CheckTypedDateCell(QString& text) {
  if (isBlankDateCell(text)) return true;
  if (!IsValidDispDate(text)) return refuseTypedDate();
  text = LongToDateStr(DateStrToLong(text));
  return true;
}

bool CheckTypedDates(std::initializer_list<QLineEdit*> boxes) {
  for (QLineEdit* box : boxes)
    if (!CheckTypedDate(box->text())) {
      box->setFocus();
      return false;
    }
  return true;
}

bool IsValidDate(const QString& text) { return IsValidDispDate(text); }

QDate DispStrToDate(const QString& text) {
  const QDate date = parseDispDate(text);
  if (!date.isValid()) showConversionError(ConversionError::typeMismatch());
  return date;
}

QDate LongToDate(qint32 dateNumber) {
  if (dateNumber == 0) return platform::clock().today();
  if (dateNumber < kFirstYear * 10000 + 101 || dateNumber > kLastYear * 10000 + 1231) {
    throw ConversionError::typeMismatch();
  }
  const QDate date(dateNumber / 10000, dateNumber / 100 % 100, dateNumber % 100);
  if (!date.isValid()) throw ConversionError::typeMismatch();
  return date;
}

qint32 DateToLong(const QDate& date) {
  if (date.isNull()) return 0;
  if (!text::inDateRange(date)) {
    showConversionError(ConversionError::overflow());
    return 0;
  }
  return numberOf(date);
}

QString FormatDispDate(const QDate& date) {
  if (!date.isValid()) return {};
  return FormatYearMonth(date) + QLatin1Char('/') + twoDigits(date.day());
}

QString FormatDispDateB(const QDate& date) { return FormatDispDate(date); }

QString FormatYearMonth(const QDate& date) {
  if (!date.isValid()) return {};
  const QString year =
      rocMode() ? formatRocYear(text::rocYear(date)) : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
  return year + QLatin1Char('/') + twoDigits(date.month());
}

QDate MonthEnd(const QDate& date) {
  if (!date.isValid()) return {};
  return QDate(date.year(), date.month(), 1).addMonths(1).addDays(-1);
}

QString WeekdayName(const QDate& date) {
  if (!date.isValid()) return {};
  static const QString names[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                  QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                  QStringLiteral("日")};
  return names[date.dayOfWeek() - 1];  // dayOfWeek: 1 Monday ... 7 Sunday
}

QString ZeroFormat(int count) {
  if (count < 1 || count > 9) return {};
  return QString(count, QLatin1Char('0'));
}

QString DateInputMask(const QString& dateMask) {
  if (dateMask.isEmpty()) return {};
  QString mask = dateMask;
  mask.replace(QLatin1Char('#'), QLatin1Char('0'));
  return mask + QStringLiteral(";_");
}

}  // namespace ganu
