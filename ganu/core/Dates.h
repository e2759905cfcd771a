#pragma once
#include <QDate>
#include <QString>
#include <initializer_list>

#include "ganu/core/SystemParameters.h"
#include "platform/text/RocDates.h"

class QLineEdit;

// Dates: the stored date number, the date value and the display text.
//
// Date number: yyyymmdd as an integer (20230501) of the Gregorian calendar; 0 means no date. The dates typed and
// made are those of ROC years 1 to 999 (1912-01-01 to 2910-12-31, text::inDateRange), so that a date shown in either
// mode reads back as itself; a stored number of another year still shows.
// Display text, chosen by the session's gYMDate at every call:
//   - Gregorian mode (gYMDate 0): "yyyy/MM/dd", e.g. "2023/05/01".
//   - ROC mode (gYMDate not 0): the Republic-of-China year (platform/text/RocDates.h) padded to as many digits as
//     gROCYearFmt has zeros ("000" or "00"; a longer year is never cut), then "/MM/dd": "112/05/01".
// A typed ROC year y of one to three digits, leading zeros allowed, is the Gregorian year of ROC year y (no two-digit
// year window): "88/03/04" and "088/03/04" are both 1999-03-04.
//
// Reading a display text, by the one date reader of both programs (text::readDateText): the text of the mode,
// year/month/day, month and day of one or two digits and the year possibly beside the mask's place holders
// ("88_/03/04"), or the date number of the mode in digits alone ("1150930" in ROC mode, "20260930" in Gregorian
// mode). Anything else, a partly filled box among them, is no date.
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
// The refusal of a typed date that is no date: its text and the title of its box, as both programs word it.
using text::kDateRefusedText;
using text::kDateRefusedTitle;
// The save check of a typed date: a blank box or a valid date passes; anything else ("113/02/30", "000/00/0")
// shows kDateRefusedText titled kDateRefusedTitle and gives false.
bool CheckTypedDate(const QString& text);
// The save check of a date the record must have, the one its money is booked by (a voucher's, a bank entry's, a
// cheque's): only a valid date passes; a blank box, and so a text the mask left blank, is refused as
// CheckTypedDate refuses a wrong date. Money stored without a date would lie outside every book.
bool CheckRequiredDate(const QString& text);
// The same rule inside a writer's run, for every window and run that reaches the writer: a date number that names
// no day (0, no date) raises RecordHeld with kDateRefusedText and kDateRefusedTitle, and the run writes nothing.
void RequireDateNumber(qint32 dateNumber);
// The same check of a date typed into a grid cell; a date passed is put as dates are shown ("1151231" becomes
// "115/12/31"); a blank cell (nothing but blanks, "/" and "_") stays as it is, and any other text ("abc") is refused.
bool CheckTypedDateCell(QString& text);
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

// The date number of a date value. The null date gives 0 (no date); a date outside the range shows the error box
// and gives 0.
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
