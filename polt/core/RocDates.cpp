/*
 * Converts between date box texts, ROC date numbers and dates. The conversions from typed text
 * test for the empty box, then parse, and show the message box only when parsing fails; those from
 * a number merely rearrange its digits. Only IsDateText depends on the session's date mode.
 */
#include "polt/core/RocDates.h"

#include "platform/services/Services.h"
#include "polt/core/Session.h"

namespace polt {

// Worded as the date picker words it.
void tellUnreadableDate() {
  platform::prompter().message(text::kDateRefusedText, text::kDateRefusedTitle, platform::Icon::Information,
                               platform::Buttons::Ok);
}

bool isEmptyDateBox(const QString& text) {
  for (const QChar c : text)
    if (c != QLatin1Char('_') && c != QLatin1Char('/') && c != QLatin1Char(' ')) return false;
  return true;
}

QString RocNumToText(qint32 rocNumber) {
  if (rocNumber == 0) return QStringLiteral("__/__/__");
  // 940315 becomes "0940315", split into 094, 03 and 15; toInt drops the year's zero, giving
  // "94/03/15".
  const QString digits = QString::number(rocNumber).rightJustified(7, QLatin1Char('0'));
  return QString::number(digits.left(3).toInt()) + QLatin1Char('/') + digits.mid(3, 2) + QLatin1Char('/') +
         digits.mid(5, 2);
}

QString RocNumToDateText(qint32 rocNumber) {
  // Padded to eight here, so the year takes four digits: "00940315" splits into 0094, 03 and 15.
  const QString digits = QString::number(rocNumber).rightJustified(8, QLatin1Char('0'));
  return QString::number(text::gregorianYearOfRoc(digits.left(4).toInt())) + QLatin1Char('/') + digits.mid(4, 2) +
         QLatin1Char('/') + digits.mid(6, 2);
}

qint32 RocTextToNum(const QString& text) {
  // Must precede the parsing, which finds no date in an empty box and would bring up the message.
  if (isEmptyDateBox(text)) return 0;
  const auto date = readRocText(text);
  if (!date) {
    tellUnreadableDate();
    return 0;
  }
  return DateToRocNum(*date);
}

QDate RocTextToDate(const QString& text) {
  if (isEmptyDateBox(text)) return platform::clock().today();
  const auto date = readRocText(text);
  if (!date) {
    tellUnreadableDate();
    // The null date lets callers tell a refused text from an empty box, which gives today.
    return {};
  }
  return *date;
}

bool IsDateText(const QString& text) {
  return text::readDateText(text, session().gRocDateMode == 1 ? text::Calendar::Roc : text::Calendar::Gregorian)
      .has_value();
}

}  // namespace polt
