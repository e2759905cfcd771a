#pragma once
#include <QDate>
#include <QString>
#include <initializer_list>

#include "ganu/core/SystemParameters.h"

class QLineEdit;

// Dates: the stored date number, the date value and the display text.
//
// Date number: yyyymmdd as an integer (20230501) of the Gregorian calendar, years 1000 to 9999; 0 means no date.
// Display text, chosen by the session's gYMDate at every call:
//   - Gregorian mode (gYMDate 0): "yyyy/MM/dd", e.g. "2023/05/01".
//   - ROC mode (gYMDate not 0): the Republic-of-China year (platform/text/RocDates.h) padded to as many digits as
//     gROCYearFmt has zeros ("000" or "00"; a longer year is never cut), then "/MM/dd": "112/05/01".
// A typed ROC year y of any number of digits, leading zeros allowed, is the Gregorian year of ROC year y (no two-digit
// year window): "88/03/04" and "088/03/04" are both 1999-03-04. Dates before 1912 have an ROC year below 1 and
// show it with a minus sign ("-011/05/01" is 1900-05-01, "000/05/01" is 1911-05-01); a typed ROC year may carry
// that sign, so that every date shown reads back as itself.
//
// Reading a display text: the text is split at "/" into year, month and day (missing pieces are empty). In ROC
// mode the year is the leading digits of the year piece, after an optional minus sign (none read 0), as a ROC year;
// in Gregorian mode the piece as typed. The text is a valid date when the pieces are all digits (no blanks, no
// mask prompt "_") and form a real date.
//
// Failed conversions show an information box with an empty title and the text "<number>,<description>" (see
// ConversionError) and give 0, or the null date.

namespace ganu {

// The display text of a date number; 0 gives gDateBlank. Works on the number's digits without validation: the
// first four are the year, the 5th and 6th the month, the last two the day. In ROC mode with the two-digit year
// format, a year above 99 shows the "年份格式" warning once and is returned with its three digits.
QString LongToDateStr(qint32 dateNumber);

// The date number of a display text, 0 when it is not a valid date in the current mode. Never shows a box.
qint32 DateStrToLong(const QString& text);

// As DateStrToLong, but an invalid text shows the error box before giving 0.
qint32 NormalizeDateStr(const QString& text);

// The Gregorian year (of the ROC year in ROC mode), the month piece and the day piece as typed, joined and read as a
// number, without validation: ROC "112/5/1" gives 202351. A result that is empty or not a number shows the error box
// and gives 0.
qint32 DateStrToLongNoCheck(const QString& text);

// True when a date box holds no date: no digit at all, only blanks, the mask's "_" and separators.
bool IsBlankDate(const QString& text);
// The save check of a typed date: a blank box or a valid date passes; anything else ("113/02/30", "000/00/0")
// shows "日期格式錯誤，請重新輸入!" titled "日期格式錯誤" and gives false.
bool CheckTypedDate(const QString& text);
// The check of a period's date boxes before a query: every box holds a date or none. The first box that fails
// shows CheckTypedDate's message and takes the focus, and the result is false; the boxes after it are not read.
bool CheckTypedDates(std::initializer_list<QLineEdit*> boxes);

// True when the text is a valid date in the current mode. IsValidDate is the same test under its other name.
bool IsValidDispDate(const QString& text);
bool IsValidDate(const QString& text);

// The date value of a display text; an invalid text shows the error box and gives the null date.
QDate DispStrToDate(const QString& text);

// The date value of a date number; 0 gives today. Throws ConversionError when the number is not a valid date.
QDate LongToDate(qint32 dateNumber);

// The date number of a date value. The null date gives 0 (no date); a year outside 1000 to 9999 shows the error
// box and gives 0.
qint32 DateToLong(const QDate& date);

// The input mask of a date box for a date mask ("###/##/##", gDateMask): digit places that may stay blank, "_" as
// the blank. An empty date mask gives no mask.
QString DateInputMask(const QString& dateMask);

// The display text of a date value ("" for the null date). FormatDispDateB is the same under its other name.
QString FormatDispDate(const QDate& date);
QString FormatDispDateB(const QDate& date);

// Year and month of a date value: "yyyy/MM", or the ROC year + "/MM".
QString FormatYearMonth(const QDate& date);

// The last day of the date's month.
QDate MonthEnd(const QDate& date);

// "日" for Sunday, "一" to "六" for Monday to Saturday; "" for the null date.
QString WeekdayName(const QDate& date);

// A number format of `count` zeros for 1 to 9 ("0" ... "000000000"); any other count gives "".
QString ZeroFormat(int count);

}  // namespace ganu
