#include "ganu/admin/settings/DiaryNotes.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WorkParameters.h"
#include "platform/text/Numbers.h"
#include "platform/text/Literal.h"

namespace ganu::admin::settings {

namespace {

QString dayText(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

// The key of line n of a day at hh:mm: seconds n for the first 59 lines, then n % 60 with n / 60 after a point,
// so that every line keeps a key of its own and the day's range still holds it.
QString lineKey(const QDate& day, const QString& hhmm, int n) {
  QString key = dayText(day) + QLatin1Char(' ') + hhmm + QLatin1Char(':') +
                QStringLiteral("%1").arg(n % 60, 2, 10, QLatin1Char('0'));
  if (n >= 60) key += QStringLiteral(".%1").arg(n / 60, 3, 10, QLatin1Char('0'));
  return key;
}

// Sunday-to-Saturday week start of a date.
QDate sundayOf(const QDate& d) { return d.addDays(-(d.dayOfWeek() % 7)); }

}  // namespace

QString weekdayCaption(int box) {
  static const char* const kWeekdays[] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
  return text::u(kWeekdays[box % 7]);
}

QDate fortnightStart(const QDate& date) { return date.addDays(-baseBox(date)); }

int baseBox(const QDate& date) { return date.dayOfWeek() - 1; }

std::vector<DiaryLine> loadDayNotes(const QDate& day) {
  const db::Recordset r = openConnection(&Session::gConnOther)
                              .query(QStringLiteral("SELECT 日期, 備註 FROM 行事曆 WHERE 日期 >= ? AND 日期 < ? "
                                                    "ORDER BY 項次, 日期"),
                                     {dayText(day), dayText(day.addDays(1))});
  std::vector<DiaryLine> lines;
  for (int i = 0; i < r.rowCount(); ++i) lines.push_back({NzStr(r.value(i, 0)).mid(11, 5), NzStr(r.value(i, 1))});
  return lines;
}

DiaryLineError::DiaryLineError(const QDate& d, int l, const QString& r)
    : std::runtime_error(r.toStdString()), day(d), line(l), reason(r) {}

std::optional<QString> heldTime(const QString& typed, const QTime& now) {
  const QString text = typed.trimmed().isEmpty() ? now.toString(QStringLiteral("HH:mm")) : typed.trimmed();
  if (!text.contains(QLatin1Char(':'))) return std::nullopt;
  const std::optional<double> h = text::readWholeNumber(text.section(QLatin1Char(':'), 0, 0));
  const std::optional<double> m = text::readWholeNumber(text.section(QLatin1Char(':'), 1, 1));
  if (!h || !m || *h < 0 || *m < 0 || *h != int(*h) || *m != int(*m)) return std::nullopt;
  return QStringLiteral("%1:%2").arg(std::min(int(*h), 23), 2, 10, QLatin1Char('0')).arg(std::min(int(*m), 59), 2, 10, QLatin1Char('0'));
}

void saveFortnight(const QDate& monday, const Fortnight& boxes, bool timeFormat, const QTime& now) {
  struct Row {
    QString key, note;
    int n;
  };
  std::vector<Row> rows;
  const QString stamp = now.toString(QStringLiteral("HH:mm"));
  for (int k = 0; k < 14; ++k) {
    const QDate day = monday.addDays(k);
    int n = 0;
    for (size_t j = 0; j < boxes[size_t(k)].size(); ++j) {
      const DiaryLine& line = boxes[size_t(k)][j];
      if ((timeFormat ? line.time : line.note).isEmpty()) continue;
      QString hhmm = stamp;
      if (timeFormat) {
        const QTime t = QTime::fromString(line.time, QStringLiteral("HH:mm"));
        if (!t.isValid()) throw DiaryLineError(day, int(j) + 1, QStringLiteral("時間格式錯誤：") + line.time);
        hhmm = t.toString(QStringLiteral("HH:mm"));
      }
      ++n;
      rows.push_back({lineKey(day, hhmm, n), line.note, n});
    }
  }
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnOther, QStringLiteral("行事曆"));
    run.execute(QStringLiteral("DELETE FROM %1 WHERE 日期 >= ? AND 日期 < ?").arg(table),
                {dayText(monday), dayText(monday.addDays(14))});
    for (const Row& r : rows)
      insertRow(run, table, {{QStringLiteral("日期"), r.key}, {QStringLiteral("備註"), r.note}, {QStringLiteral("項次"), r.n}});
  });
}

QString DiaryMarks::holidayOf(const QDate& date) const {
  const QString mmdd = date.toString(QStringLiteral("MM/dd"));
  for (const auto& [day, name] : holidays)
    if (day == mmdd) return name;
  return {};
}

DiaryMarks loadDiaryMarks() {
  db::Connection& other = openConnection(&Session::gConnOther);
  DiaryMarks marks;
  const db::Recordset r = other.query(QStringLiteral("SELECT 日期, 名稱 FROM 特定假日 ORDER BY 日期"));
  for (int i = 0; i < r.rowCount(); ++i) marks.holidays.emplace_back(NzStr(r.value(i, 0)), NzStr(r.value(i, 1)));
  if (other.scalar(QStringLiteral("SELECT count(*) FROM Reg WHERE 名稱 = ?"), {QStringLiteral("週休設定")}).toInt() > 0) {
    const std::optional<QString> rule = readStoredWorkParameter(other, QStringLiteral("週休設定"));
    marks.weeklyRest = int(text::readNumber(rule.value_or(QStringLiteral("0"))));
  }
  return marks;
}

DayColour weeklyRestColour(int rule, const QDate& date) {
  const int weekday = date.dayOfWeek();
  if (weekday == 7) {
    if (rule >= 0 && rule <= 4) return DayColour::Off;
    return rule == 5 ? DayColour::Working : DayColour::Unchanged;
  }
  if (weekday != 6) return DayColour::Unchanged;
  // The Saturday's ordinal in its month, counted in Sunday-to-Saturday weeks from the week of the 1st.
  const int ordinal = 1 + int(sundayOf(QDate(date.year(), date.month(), 1)).daysTo(sundayOf(date)) / 7);
  const bool secondOrFourth = ordinal == 2 || ordinal == 4;
  switch (rule) {
    case 0: return DayColour::Off;
    case 1: return secondOrFourth ? DayColour::Off : DayColour::Half;
    case 2: return secondOrFourth ? DayColour::Off : DayColour::Working;
    case 3: return DayColour::Half;
    case 4:
    case 5: return DayColour::Working;
    default: return DayColour::Unchanged;
  }
}

QString weekHeading(const QDate& base, const QDate& monthOf, const QDate& weekOf) {
  const int y = base.year();
  const int week = 1 + int(sundayOf(QDate(y, 1, 1)).daysTo(sundayOf(weekOf)) / 7);
  return QStringLiteral("民國 %1 年(%2)  %3月  第 %4 週").arg(y - 1911).arg(y).arg(monthOf.month()).arg(week);
}

}  // namespace ganu::admin::settings
