#pragma once
#include <QDate>
#include <QString>
#include <optional>

#include "platform/text/RocDates.h"

// The production program's three date forms and the conversions between them.
//
// ROC date number and ROC date text as platform/text/RocDates.h has them; 0 = no date.
// ROC date text: year/MM/dd, the year without leading zeros (94/03/15, 100/01/01). An empty date box reads
// "__/__/__" (or "___/__/__" with a three-digit year field).
// Gregorian date text: yyyy/MM/dd.
//
// Every date typed into a ROC date box is read by the one date reader of both programs, text::readDateText: a ROC date
// text strictly (a year of one or two digits through the window, 05/03/15 is ROC 105), or its date number in digits
// alone. The date pickers (polt/shell/DatePicker.h) take Gregorian dates only, as they show them.

namespace polt {

// The empty date box: nothing but the mask's place holders "_", "/" and blanks (the empty text included).
bool isEmptyDateBox(const QString& text);
// The date a ROC date text names, by the one date reader; none when it names no valid date (the empty box included).
inline std::optional<QDate> readRocText(const QString& text) { return text::readDateText(text, text::Calendar::Roc); }

// The date a ROC date number written in digits names (940315, 1130315); none for any other text, a ROC year
// below 1, or a day that does not exist (1130230).
inline std::optional<QDate> readRocNumberText(const QString& text) { return text::readRocNumberText(text); }

// 0 gives "__/__/__"; otherwise the number's digits, padded to seven: year (first three, leading zeros dropped),
// month, day, without validation.
QString RocNumToText(qint32 rocNumber);
// The Gregorian text of a non-zero ROC date number, without validation: 940315 gives "2005/03/15".
QString RocNumToDateText(qint32 rocNumber);
// The ROC date number of a ROC date text; the empty box gives 0. A text that names no date shows "日期格式錯誤，請重新輸入!"
// titled "日期格式錯誤" and gives 0.
qint32 RocTextToNum(const QString& text);
// The date of a ROC date text; the empty box gives today. A text that names no date shows the conversion error
// box and gives the null date.
QDate RocTextToDate(const QString& text);
inline QString DateToRocText(const QDate& date) { return text::rocDateText(date); }
inline qint32 DateToRocNum(const QDate& date) { return text::rocNumber(date); }
// The box of a typed text that names no date: "日期格式錯誤，請重新輸入!" titled "日期格式錯誤".
void tellUnreadableDate();
// Whether the text is a valid date in the program's date mode (ROC texts when gRocDateMode is 1, Gregorian
// otherwise). Never shows a box.
bool IsDateText(const QString& text);

}  // namespace polt
