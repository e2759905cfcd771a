#pragma once
#include <QColor>
#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "ganu/hr/attendance/DayRules.h"

namespace ganu {
class SaveRun;
}

// The company calendar's days: the per-date settings of 出勤設定, the two weeks around an anchor date with their
// colours and texts, the headings with their week numbers, and the months of the half-year calendar.

namespace ganu::calendar {

// One row of 出勤設定: a working period counts when both its times ("HH:mm:ss") are there.
struct DaySetting {
  QDate date;                                     // 日期
  bool shutdown = false;                          // 停工
  std::array<std::optional<QString>, 4> start;    // 上班1 .. 上班4
  std::array<std::optional<QString>, 4> end;      // 下班1 .. 下班4
  std::optional<QString> note;                    // 備註
};

// The stored setting of a date, or nothing.
std::optional<DaySetting> readDaySetting(const QDate& date);
// Stores the setting of its date: the date's row updated, or added when it has none (one row per date).
void writeDaySetting(const DaySetting& setting);

// The working-period text of a cell: "n.start - end" for each period with a time, joined by CR LF.
QString daySettingText(const DaySetting& setting);

// What one of the fourteen cells shows.
struct DayCell {
  QDate date;
  QString mark;           // the holiday's name, " 停工", or "" (hidden)
  QColor colour;          // of the weekday, the day number and the mark
  QString periods;        // the working-period box
  QString note;           // 備註
  bool today = false;     // highlighted
};

// The Monday of the date's week (weeks of the view run Monday to Sunday).
QDate mondayOf(const QDate& date);
// The anchor's row in the left column: Monday 0 .. Sunday 6.
int anchorCell(const QDate& anchor);
// Builds the fourteen cells around the anchor: holidays red with their names, shutdowns grey with " 停工", the weekend
// cells coloured by the calendar variant of the weekly scheme (a scheme above 5 leaves them), weekend shutdowns grey.
// `setting` gives each date's stored setting.
template <class SettingOf>
std::array<DayCell, 14> buildTwoWeeks(const attendance::DayRules& rules, const QDate& anchor, const QDate& today,
                                      SettingOf&& setting);
// Colours one cell (holiday, shutdown) and fills its texts from its setting; the weekend pass follows.
DayCell makeCell(const attendance::DayRules& rules, const QDate& date, const QDate& today,
                 const std::optional<DaySetting>& setting);
// The weekend colours and the grey of weekend shutdowns, applied to cells 5, 6, 12 and 13.
void colourWeekends(const attendance::DayRules& rules, std::array<DayCell, 14>& cells);

// The week number of x counted in year Y: weeks run Sunday to Saturday, the week of 1 January of Y is week 1, the
// week before it week 0, and the count goes on past the end of Y.
int yearWeek(const QDate& x, int year);
// The headings over the two columns of the view around the anchor.
QString leftHeading(const QDate& anchor);
QString rightHeading(const QDate& anchor);

// The selected dates of the six month views of the half-year calendar: the date moved by -2 .. +3 months.
std::array<QDate, 6> halfYearViews(const QDate& date);
// The six views lined up behind view k showing `selected`.
std::array<QDate, 6> lineUpViews(int k, const QDate& selected);

template <class SettingOf>
std::array<DayCell, 14> buildTwoWeeks(const attendance::DayRules& rules, const QDate& anchor, const QDate& today,
                                      SettingOf&& setting) {
  std::array<DayCell, 14> cells;
  const QDate monday = mondayOf(anchor);
  for (int i = 0; i < 14; ++i) {
    const QDate d = monday.addDays(i);
    cells[size_t(i)] = makeCell(rules, d, today, setting(d));
  }
  colourWeekends(rules, cells);
  return cells;
}

}  // namespace ganu::calendar
