// The company calendar's days: week numbers and headings across the year end, the fourteen cells with their
// colours and texts, the per-date settings, and the months of the half-year calendar.
#include "ganu/hr/calendar/CalendarDays.h"

#include "ganu/core/Session.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::calendar::test {
namespace {

QDate day(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

TEST(CalendarHeadings, CountWeeksFromTheWeekOfTheFirstOfJanuaryAndGoOnPastTheYearEnd) {
  EXPECT_EQ(leftHeading(day("2024-03-14")), QStringLiteral("民國 113 年(2024)  3月  第 11 週"));
  // Thursday 25 December 2025: the right column runs from 29 December into January.
  EXPECT_EQ(mondayOf(day("2025-12-25")).addDays(7), day("2025-12-29"));
  EXPECT_EQ(rightHeading(day("2025-12-25")), QStringLiteral("民國 114 年(2025)  1月  第 53 週"));
  // Sunday 1 January 2023: the left column begins on Monday 26 December, in week 0 of the anchor's year.
  EXPECT_EQ(mondayOf(day("2023-01-01")), day("2022-12-26"));
  EXPECT_EQ(anchorCell(day("2023-01-01")), 6);
  EXPECT_EQ(leftHeading(day("2023-01-01")), QStringLiteral("民國 112 年(2023)  12月  第 0 週"));
  EXPECT_EQ(rightHeading(day("2023-01-01")), QStringLiteral("民國 112 年(2023)  1月  第 1 週"));
  const struct {
    const char* date;
    int year;
    int week;
  } cases[] = {{"2024-01-01", 2024, 1}, {"2023-12-31", 2024, 1}, {"2023-12-30", 2024, 0}, {"2024-01-07", 2024, 2},
               {"2026-01-03", 2025, 53}, {"2026-01-04", 2025, 54}, {"2025-12-27", 2025, 52}, {"2023-12-20", 2024, -1}};
  for (const auto& c : cases) EXPECT_EQ(yearWeek(day(c.date), c.year), c.week) << c.date;
}

TEST(CalendarCells, ColourWeekendsByTheCalendarVariantWithHolidaysNamedAndShutdownsGrey) {
  // June 2024 begins on a Saturday; the view around Thursday 6 June runs from Monday 3 to Sunday 16 June.
  const attendance::DayRules rules{QStringLiteral("06/05 假日甲，06/08 假日乙，06/10 端午節，06/10 重複，06/12 名稱，含逗號，"), 1};
  DaySetting shutdown;
  shutdown.shutdown = true;
  shutdown.note = QStringLiteral("盤點");
  DaySetting periods;
  periods.start[1] = QStringLiteral("13:00:00");
  periods.end[1] = QStringLiteral("17:00:00");
  periods.end[0] = QStringLiteral("17:00:00");
  const auto settingOf = [&](const QDate& d) -> std::optional<DaySetting> {
    if (d == day("2024-06-10") || d == day("2024-06-16")) return shutdown;
    if (d == day("2024-06-04")) return periods;
    return std::nullopt;
  };
  const std::array<DayCell, 14> cells = buildTwoWeeks(rules, day("2024-06-06"), day("2024-06-05"), settingOf);
  const QColor red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0);
  const QColor grey = attendance::dayMark(attendance::DayClass::Shutdown);
  EXPECT_EQ(cells[0].date, day("2024-06-03"));
  EXPECT_EQ(cells[13].date, day("2024-06-16"));
  EXPECT_TRUE(cells[2].today);
  EXPECT_EQ(cells[2].mark, QStringLiteral("假日甲"));
  EXPECT_EQ(cells[2].colour, red);
  EXPECT_EQ(cells[1].periods, QStringLiteral("1. - 17:00:00\r\n2.13:00:00 - 17:00:00"));
  EXPECT_EQ(cells[3].colour, black);
  // Saturday 8 June: a holiday, but the weekly colour (second Saturday under scheme 1: rest) replaces its red.
  EXPECT_EQ(cells[5].mark, QStringLiteral("假日乙"));
  EXPECT_EQ(cells[5].colour, red);
  EXPECT_EQ(cells[6].colour, red);
  // A shutdown on a holiday shows the shutdown; on a Sunday it stays grey.
  EXPECT_EQ(cells[7].mark, QStringLiteral(" 停工"));
  EXPECT_EQ(cells[7].colour, grey);
  EXPECT_EQ(cells[7].note, QStringLiteral("盤點"));
  EXPECT_EQ(cells[9].mark, QStringLiteral("名稱"));
  EXPECT_EQ(cells[12].colour, blue);  // Saturday 15 June, the third
  EXPECT_EQ(cells[13].colour, grey);

  // Scheme 4 shows a Saturday holiday's name in black; a scheme above 5 leaves the weekend cells as they were.
  const std::array<DayCell, 14> four = buildTwoWeeks({rules.holidayList, 4}, day("2024-06-06"), QDate(), settingOf);
  EXPECT_EQ(four[5].colour, black);
  EXPECT_EQ(four[5].mark, QStringLiteral("假日乙"));
  const std::array<DayCell, 14> odd = buildTwoWeeks({rules.holidayList, 9}, day("2024-06-06"), QDate(), settingOf);
  EXPECT_EQ(odd[5].colour, red);
  EXPECT_EQ(odd[6].colour, black);
  // Scheme 2 in the same month: 1, 15 and 29 black, 8 and 22 red.
  const std::array<DayCell, 14> two = buildTwoWeeks({QString(), 2}, day("2024-06-20"), QDate(), settingOf);
  EXPECT_EQ(two[5].colour, red);    // 22 June
  EXPECT_EQ(two[12].colour, black); // 29 June
}

TEST(HalfYearCalendar, ShowsTwoMonthsBeforeAndThreeAfterKeepingTheDayWhereTheMonthHasIt) {
  const std::array<QDate, 6> jan = halfYearViews(day("2024-01-15"));
  EXPECT_EQ(jan[0], day("2023-11-15"));
  EXPECT_EQ(jan[5], day("2024-04-15"));
  const std::array<QDate, 6> aug = halfYearViews(day("2024-08-31"));
  const char* expected[] = {"2024-06-30", "2024-07-31", "2024-08-31", "2024-09-30", "2024-10-31", "2024-11-30"};
  for (size_t j = 0; j < 6; ++j) EXPECT_EQ(aug[j], day(expected[j])) << j;
  const std::array<QDate, 6> moved = lineUpViews(0, jan[0].addMonths(1));
  EXPECT_EQ(moved[2], day("2024-02-15"));
  EXPECT_EQ(day("2024-03-31").addMonths(-1), day("2024-02-29"));
}

class DaySettingsTest : public ganu::test::DataFolderTest {
 protected:
  DaySettingsTest() { openDatabases(); }
};

TEST_F(DaySettingsTest, AreWrittenOncePerDateWithNullsForPeriodsNotInUse) {
  DaySetting s;
  s.date = day("2024-03-05");
  s.start[0] = QStringLiteral("08:00:00");
  s.end[0] = QStringLiteral("17:00:00");
  s.note = QStringLiteral("第一行\n第二行");
  writeDaySetting(s);
  s.shutdown = true;
  writeDaySetting(s);
  EXPECT_EQ(session.gConnPayroll->scalar(QStringLiteral("SELECT COUNT(*) FROM 出勤設定")).toInt(), 1);
  const std::optional<DaySetting> back = readDaySetting(s.date);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->shutdown);
  EXPECT_EQ(back->start[0], QStringLiteral("08:00:00"));
  EXPECT_EQ(back->start[2], std::nullopt);
  EXPECT_EQ(back->note, QStringLiteral("第一行\n第二行"));
  EXPECT_TRUE(attendance::isShutdownDay(*session.gConnPayroll, s.date));
  EXPECT_FALSE(readDaySetting(day("2024-03-06")));
}

}  // namespace
}  // namespace ganu::calendar::test
