#pragma once
#include <QDate>
#include <QString>
#include <optional>

// Republic-of-China dates, shared by both programs.
//
// The ROC year is the Gregorian year less 1911 (2024 is ROC 113; 1911 is ROC 0 and earlier years are negative).
// ROC date number: ROC year x 10000 + month x 100 + day (940315 is 15 March 2005, 1130315 is 15 March 2024).
// ROC date text: ROC year/MM/dd, the year without leading zeros unless a width is asked for ("94/03/15").
//
// Both programs read and write the dates of ROC years 1 to 999 only, 1912-01-01 to 2910-12-31: every such date
// shows in either calendar as a text that reads back as itself (a later year would show a four-digit ROC year,
// an earlier one none at all).

namespace text {

inline constexpr int kRocYearOffset = 1911;
inline constexpr int kFirstDateYear = 1912;  // ROC year 1
inline constexpr int kLastDateYear = 2910;   // ROC year 999

// Whether a date lies in the years both programs read and write.
bool inDateRange(const QDate& date);

// The calendar a date is typed in.
enum class Calendar { Roc, Gregorian };
// How a ROC year typed with one or two digits is read: as the ROC year itself ("88" and "088" are both ROC 88), or
// through a window (30 to 99 are ROC 30 to 99, 0 to 29 are ROC 100 to 129: "05" is ROC 105).
enum class ShortRocYears { AsTyped, Window };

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
// The date a ROC date number names; none for a ROC year outside 1 to 999 or a day that does not exist (1130230).
std::optional<QDate> dateOfRocNumber(qint64 rocNumber);
// The same for a ROC date number written in digits, at most seven; none for any other text.
std::optional<QDate> readRocNumberText(const QString& text);
// The date a Gregorian date number written in eight digits names ("20261231"); none for any other text.
std::optional<QDate> readGregorianNumberText(const QString& text);

// The ROC year of a date as text, padded with zeros to `width` digits (0: as it is): rocYearText(d, 3) is "094".
QString rocYearText(const QDate& date, int width = 0);
// "yyy/MM" with the ROC year padded to `width` digits.
QString rocYearMonthText(const QDate& date, int width = 0);
// "yyy/MM/dd" with the ROC year padded to `width` digits: rocDateText(d) is "94/03/15".
QString rocDateText(const QDate& date, int width = 0);

// Reads a ROC date text strictly: three pieces split at "/", month and day of one or two digits, the year of one to
// three digits besides leading zeros, which a date box's place holders "_" may stand around ("88_/03/04"). A year of one or two
// digits is read by `shortYears`; three digits are the ROC year itself. None when it names no date in the range.
std::optional<QDate> readRocText(const QString& text, ShortRocYears shortYears = ShortRocYears::Window);
// Reads a Gregorian date text yyyy/MM/dd strictly by the same rules, the year of at most four digits. None outside
// the range ("1911/12/31", "2911/01/01").
std::optional<QDate> readGregorianText(const QString& text);

// The one reader of a date typed into a date box or a grid cell, in either program: blanks around it aside, a date
// text of the calendar (readRocText, readGregorianText) or its date number written in digits alone ("1150930" in
// the ROC calendar, "20250930" in the Gregorian). None for anything else and for a day outside the range.
std::optional<QDate> readDateText(const QString& text, Calendar calendar,
                                  ShortRocYears shortYears = ShortRocYears::Window);

// The refusal of a typed date that names no date, in either program: its text and the title of its box.
inline const QString kDateRefusedText = QStringLiteral("日期格式錯誤，請重新輸入!");
inline const QString kDateRefusedTitle = QStringLiteral("日期格式錯誤");

}  // namespace text
