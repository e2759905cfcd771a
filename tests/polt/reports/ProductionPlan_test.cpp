// The production-value plan: months and weeks of a year as a table of cases, holiday lists, recalculations, the
// week rebuild under a failure, and the day's target from the week that holds the day.
#include "platform/db/Error.h"
#include "polt/reports/ProductionPlan.h"
#include "tests/polt/reports/ReportsFixture.h"

namespace polt::reports::test {
namespace {

class PlanTest : public ReportsTest {};

QString weekLine(const WeekPlanRow& w) {
  return QStringLiteral("%1 %2 %3-%4 %5 %6 %7").arg(w.week).arg(w.month).arg(w.sDay).arg(w.eDay).arg(w.workDays).arg(w.weekQu).arg(w.dayQu);
}

TEST_F(PlanTest, MonthsOfYear115SpreadTheAnnualValueByCalendarDays) {
  const MonthPlan plan = BuildMonthPlan(*db, 115, 3650000);
  ASSERT_EQ(plan.rows.size(), 13u);
  const MonthPlanRow& jan = plan.rows[0];
  EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5").arg(jan.hmDays).arg(jan.workDays).arg(jan.monthQu).arg(jan.dayQu).arg(jan.hmList),
            QStringLiteral("4 27 310000 11481 4,11,18,25"));
  const MonthPlanRow& feb = plan.rows[1];
  EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5").arg(feb.hmDays).arg(feb.workDays).arg(feb.monthQu).arg(feb.dayQu).arg(feb.hmList),
            QStringLiteral("4 24 280000 11667 1,8,15,22"));
  const MonthPlanRow& total = plan.rows[12];
  EXPECT_EQ(total.month, QStringLiteral("合計"));
  EXPECT_EQ(total.workDays, 313);
  EXPECT_EQ(total.hmDays + total.workDays, 365);
  EXPECT_EQ(total.monthQu, 3650000);
  EXPECT_EQ(total.dayQu, 139974);
  EXPECT_EQ(plan.planDayQu, 11661);
  // Opening the year again writes nothing.
  BuildMonthPlan(*db, 115, 1);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM U_Month WHERE Yearm = 115")).toInt(), 13);
  EXPECT_EQ(planHeader(3650000, plan.rows).averageDayQu, 11661);
}

TEST_F(PlanTest, WeeksRunSundayToSaturdayFromTheFirstOfJanuary) {
  struct Case {
    int year;
    size_t weeks;
    std::vector<std::pair<int, const char*>> expected;  // week number, line
  };
  const Case cases[] = {
      {115, 53, {{1, "1 01 1-3 3 34983 11661"}, {2, "2 01 4-10 6 69966 11661"}, {14, "14 03-04 29-4 6 69966 11661"},
                 {53, "53 12 27-31 4 46644 11661"}}},
      {111, 53, {{1, "1 01 1-1 1 11661 11661"}, {53, "53 12 25-31 6 69966 11661"}}},
      {117, 54, {{1, "1 01 1-1 1 11661 11661"}, {54, "54 12 31-31 0 0 11661"}}},
  };
  for (const Case& c : cases) {
    std::vector<MonthPlanRow> months;
    for (int m = 1; m <= 12; ++m) {
      const MonthSundaysResult s = MonthSundays(c.year, m);
      months.push_back({c.year, QString::number(m), s.sundays, s.days - s.sundays, 0, 0, s.list});
    }
    const auto weeks = planWeeks(c.year, months, 11661);
    ASSERT_EQ(weeks.size(), c.weeks) << c.year;
    for (const auto& [week, line] : c.expected) EXPECT_EQ(weekLine(weeks[size_t(week - 1)]), QString::fromUtf8(line)) << c.year;
  }
  EXPECT_EQ(planWeekOf(QDate(2026, 1, 3)), 1);
  EXPECT_EQ(planWeekOf(QDate(2026, 1, 4)), 2);
  EXPECT_EQ(planWeekOf(QDate(2028, 12, 31)), 54);
}

TEST_F(PlanTest, HolidayListsCountTheDaysTheyName) {
  // A trailing comma names no further day: the month and its weeks agree on two holidays.
  std::vector<MonthPlanRow> months = BuildMonthPlan(*db, 115, 3650000).rows;
  months[4].hmList = QStringLiteral("5,12,");
  ApplyMonthEdit(4, MonthColumn::HmList, months, 3650000);
  EXPECT_EQ(months[4].hmDays, 2);
  EXPECT_EQ(months[4].workDays, 29);
  EXPECT_EQ(months[12].workDays, 313 + 3);
  const auto weeks = planWeeks(115, months, 100);
  // 5 May 2026 is a Tuesday in week 19, 12 May in week 20; the Sundays of May are no longer holidays.
  EXPECT_EQ(weeks[18].workDays, 6);
  EXPECT_EQ(weeks[19].workDays, 6);
  EXPECT_EQ(holidayItems(QStringLiteral("")).size(), 0);
  EXPECT_EQ(holidayItems(QStringLiteral("4,11,18,25")).size(), 4);
  // A Saturday holiday lowers the week it ends.
  months[0].hmList = QStringLiteral("3");
  EXPECT_EQ(planWeeks(115, months, 100)[0].workDays, 2);
}

TEST_F(PlanTest, RecalculationsKeepTheTotalRowTheSumOfTheMonths) {
  std::vector<MonthPlanRow> months = BuildMonthPlan(*db, 115, 3650000).rows;
  months[0].monthQu = 270000;
  ApplyMonthEdit(0, MonthColumn::MonthQu, months, 3650000);
  EXPECT_EQ(months[0].dayQu, 10000);
  EXPECT_EQ(months[12].monthQu, 3610000);
  const PlanHeader header = SpreadAnnualValue(7300000, months);
  EXPECT_EQ(months[0].monthQu, 620000);
  EXPECT_EQ(months[12].monthQu, 7300000);
  EXPECT_EQ(header.averageDayQu, 23323);
  WeekPlanRow week{115, QStringLiteral("01"), 2, 4, 10, 6, 60000, 0};
  ApplyWeekEdit(week, WeekColumn::WeekQu);
  EXPECT_EQ(week.dayQu, 10000);
  week.dayQu = 12000;
  ApplyWeekEdit(week, WeekColumn::DayQu);
  EXPECT_EQ(week.weekQu, 72000);
  // A month without working days has no daily value.
  months[1].hmList = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28");
  EXPECT_THROW(ApplyMonthEdit(1, MonthColumn::HmList, months, 7300000), PlanError);
  WeekPlanRow empty{117, QStringLiteral("12"), 54, 31, 31, 0, 0, 0};
  EXPECT_THROW(ApplyWeekEdit(empty, WeekColumn::WeekQu), PlanError);
}

TEST_F(PlanTest, AFailedWeekRebuildKeepsTheStoredWeeks) {
  const MonthPlan plan = BuildMonthPlan(*db, 115, 3650000);
  BuildWeekPlan(*db, 115, plan.rows, plan.planDayQu);
  ASSERT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM U_Week WHERE Yearm = 115")).toInt(), 53);
  db->execute(QStringLiteral("CREATE TRIGGER fail_week BEFORE INSERT ON U_Week WHEN NEW.Weekm = 30 "
                             "BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  EXPECT_THROW(RebuildWeekPlan(*db, 115, plan.rows, 1), db::Error);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM U_Week WHERE Yearm = 115")).toInt(), 53);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT DayQu FROM U_Week WHERE Yearm = 115 AND Weekm = 1")).toInt(), 11661);
  db->execute(QStringLiteral("DROP TRIGGER fail_week"));
  RebuildWeekPlan(*db, 115, plan.rows, 1);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM U_Week WHERE Yearm = 115")).toInt(), 53);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT DayQu FROM U_Week WHERE Yearm = 115 AND Weekm = 1")).toInt(), 1);
}

TEST_F(PlanTest, ADaysTargetComesFromTheWeekThatHoldsTheDay) {
  const MonthPlan plan = BuildMonthPlan(*db, 115, 3650000);
  BuildWeekPlan(*db, 115, plan.rows, plan.planDayQu);
  db->execute(QStringLiteral("UPDATE U_Week SET DayQu = 20000 WHERE Yearm = 115 AND Weekm = 2"));
  EXPECT_EQ(dayTarget(*db, QDate(2026, 1, 2)), 11661);
  EXPECT_EQ(dayTarget(*db, QDate(2026, 1, 5)), 20000);
  EXPECT_EQ(dayTarget(*db, QDate(2025, 1, 5)), 0);
  EXPECT_EQ(weekRowsOf(*db, 115, QStringLiteral("4")).front().month, QStringLiteral("03-04"));
  EXPECT_EQ(weekRowsOf(*db, 115, QStringLiteral("3")).back().month, QStringLiteral("03-04"));
  EXPECT_TRUE(weekRowsOf(*db, 115, QStringLiteral("合計")).empty());
}

}  // namespace
}  // namespace polt::reports::test
