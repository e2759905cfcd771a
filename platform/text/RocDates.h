#pragma once
#include <QDate>
#include <QString>
#include <optional>

// Republic-of-China dates, shared by both programs.
//
// The ROC year is the Gregorian year less 1911 (2024 is ROC 113; 1911 is ROC 0 and earlier years are negative).
// ROC date number: ROC year x 10000 + month x 100 + day (940315 is 15 March 2005, 1130315 is 15 March 2024).
// ROC date text: ROC year/MM/dd, the year without leading zeros unless a width is asked for ("94/03/15").

namespace text {

inline constexpr int kRocYearOffset = 1911;

// The ROC year of a Gregorian year, and back.
constexpr int rocYear(int gregorianYear) { return gregorianYear - kRocYearOffset; }
constexpr int gregorianYearOfRoc(int rocYear) { return rocYear + kRocYearOffset; }
inline int rocYear(const QDate& date) { return rocYear(date.year()); }

// The date of a ROC year, month and day; the null date when they name no day.
inline QDate rocDate(int rocYear, int month, int day) { return QDate(gregorianYearOfRoc(rocYear), month, day); }

// The ROC date number of a date.
inline qint32 rocNumber(const QDate& date) { return rocYear(date) * 10000 + date.month() * 100 + date.day(); }
// The ROC date number of a Gregorian date number (yyyymmdd), without validation.
constexpr qint64 rocNumberOfDateNumber(qint64 dateNumber) { return dateNumber - qint64(kRocYearOffset) * 10000; }
// The date a ROC date number names; none for a ROC year below 1 or a day that does not exist (1130230).
std::optional<QDate> dateOfRocNumber(qint64 rocNumber);
// The same for a ROC date number written in digits, at most seven; none for any other text.
std::optional<QDate> readRocNumberText(const QString& text);

// The ROC year of a date as text, padded with zeros to `width` digits (0: as it is): rocYearText(d, 3) is "094".
QString rocYearText(const QDate& date, int width = 0);
// "yyy/MM" with the ROC year padded to `width` digits.
QString rocYearMonthText(const QDate& date, int width = 0);
// "yyy/MM/dd" with the ROC year padded to `width` digits: rocDateText(d) is "94/03/15".
QString rocDateText(const QDate& date, int width = 0);

// Reads a ROC date text strictly: three pieces split at "/", all digits, month and day of at most two digits and
// the year of at most three. A year of one or two digits is ROC year y for 30 to 99 and ROC year 100 + y for 0 to
// 29 (05/03/15 is ROC 105); three digits are the ROC year itself. None when it names no date or a ROC year below 1.
std::optional<QDate> readRocText(const QString& text);
// Reads a Gregorian date text yyyy/MM/dd strictly by the same rules, the year of at most four digits. None before
// 1912, the first ROC year: both readers give only dates that have a ROC year of 1 or more.
std::optional<QDate> readGregorianText(const QString& text);

}  // namespace text
