// The day rules: the week of the month and the alternate Saturdays, the weekly schemes in both variants, holidays
// and shutdown days over them, and the rules as loaded from the files.
#include "ganu/hr/attendance/DayRules.h"

#include "ganu/core/Session.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::attendance::test {
namespace {

QDate day(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

TEST(AlternateSaturdays, AreTheSecondAndFourthSaturdayCountedFromTheMonthsFirstDay) {
  // June 2024 begins on a Saturday, September 2024 on a Sunday, February 2025 on a Saturday again.
  const struct {
    const char* date;
    int week;
    bool alternate;
  } cases[] = {
      {"2024-06-01", 1, false}, {"2024-06-08", 2, true},  {"2024-06-15", 3, false}, {"2024-06-22", 4, true},
      {"2024-06-29", 5, false}, {"2024-06-02", 2, true},  {"2024-09-01", 1, false}, {"2024-09-07", 1, false},
      {"2024-09-14", 2, true},  {"2024-09-21", 3, false}, {"2024-09-28", 4, true},  {"2024-09-30", 5, false},
      {"2025-02-01", 1, false}, {"2025-02-08", 2, true},  {"2025-02-22", 4, true},  {"2025-03-01", 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(weekOfMonth(day(c.date)), c.week) << c.date;
    EXPECT_EQ(IsAlternateSaturday(day(c.date)), c.alternate) << c.date;
  }
}

TEST(DayClassification, FollowsShutdownThenHolidayThenTheWeeklySchemeInEitherVariant) {
  using C = DayClass;
  // 2024-06-02 (Sunday) and 2024-06-15 (a third Saturday) are holidays; "6/9" is written without zeros and matches
  // nothing; 12/25 recurs every year.
  const QString holidays = QStringLiteral("06/02 端午節，06/15 補假，6/9 無效，12/25 行憲紀念日，");
  const struct {
    int scheme;
    const char* date;
    bool shutdown;
    C sheet;
    C calendar;  // the weekly table's calendar column (holidays and shutdowns play no part in it)
  } cases[] = {
      // Scheme 0: every Saturday and Sunday rests.
      {0, "2024-06-08", false, C::RestDay, C::RestDay},
      {0, "2024-06-01", false, C::RestDay, C::RestDay},
      {0, "2024-06-05", false, C::Workday, C::Workday},
      // Scheme 1: the second and fourth Saturdays are half days on a sheet and rest days in the calendar.
      {1, "2024-06-08", false, C::HalfDay, C::RestDay},
      {1, "2024-06-22", false, C::HalfDay, C::RestDay},
      {1, "2024-06-01", false, C::Workday, C::HalfDay},
      {1, "2024-06-29", false, C::Workday, C::HalfDay},
      {1, "2024-09-14", false, C::HalfDay, C::RestDay},
      {1, "2024-09-07", false, C::Workday, C::HalfDay},
      {1, "2024-06-09", false, C::RestDay, C::RestDay},
      // Scheme 2: no Saturday is marked on a sheet; the calendar rests on the second and fourth.
      {2, "2024-06-08", false, C::Workday, C::RestDay},
      {2, "2024-06-01", false, C::Workday, C::Workday},
      {2, "2024-06-30", false, C::RestDay, C::RestDay},
      // Scheme 3: every Saturday a half day.
      {3, "2024-06-01", false, C::HalfDay, C::HalfDay},
      {3, "2024-06-08", false, C::HalfDay, C::HalfDay},
      // Scheme 4: only Sunday; scheme 5 and a number above it: no weekly rest at all.
      {4, "2024-06-08", false, C::Workday, C::Workday},
      {4, "2024-06-09", false, C::RestDay, C::RestDay},
      {5, "2024-06-09", false, C::Workday, C::Workday},
      {5, "2024-06-08", false, C::Workday, C::Workday},
      {7, "2024-06-09", false, C::Workday, C::Workday},
      // Holidays outrank the weekly table, shutdowns outrank both.
      {0, "2024-06-02", false, C::Holiday, C::RestDay},
      {3, "2024-06-15", false, C::Holiday, C::HalfDay},
      {5, "2024-06-15", false, C::Holiday, C::Workday},
      {0, "2024-06-02", true, C::Shutdown, C::RestDay},
      {5, "2024-06-09", true, C::Shutdown, C::Workday},
      {0, "2024-06-05", true, C::Shutdown, C::Workday},
      {4, "2024-06-09", false, C::RestDay, C::RestDay},  // "6/9" is no holiday
      {5, "2023-12-25", false, C::Holiday, C::Workday},
      {5, "2030-12-25", false, C::Holiday, C::Workday},
  };
  for (const auto& c : cases) {
    const DayRules rules{holidays, c.scheme};
    EXPECT_EQ(classifyDay(rules, day(c.date), c.shutdown), c.sheet) << c.scheme << " " << c.date;
    EXPECT_EQ(weeklyClass(c.scheme, day(c.date), DayVariant::Calendar), c.calendar) << c.scheme << " " << c.date;
  }
  EXPECT_EQ(holidayName(holidays, day("2024-06-02")), QStringLiteral("端午節"));
  EXPECT_EQ(holidayName(holidays, day("2024-06-09")), std::nullopt);
  EXPECT_EQ(dayMark(DayClass::RestDay), QColor(255, 0, 0));
  EXPECT_EQ(dayMark(DayClass::Holiday), QColor(255, 0, 0));
  EXPECT_EQ(dayMark(DayClass::HalfDay), QColor(0, 0, 255));
  EXPECT_FALSE(dayMark(DayClass::Workday).isValid());
}

class DayRulesFiles : public ganu::test::DataFolderTest {
 protected:
  DayRulesFiles() { openDatabases(); }
};

TEST_F(DayRulesFiles, LoadTheHolidaysInDateOrderAndTheSchemeAndReadShutdownsPerDate) {
  session.gConnOther->execute(QStringLiteral("INSERT INTO 特定假日 VALUES ('10/10', '國慶日'), ('01/01', '元旦')"));
  session.gConnOther->execute(QStringLiteral("UPDATE Reg SET 數值 = '3' WHERE 名稱 = '週休設定'"));
  session.gConnPayroll->execute(QStringLiteral("INSERT INTO 出勤設定 (日期, 停工) VALUES ('2024-06-05 00:00:00', -1), "
                                               "('2024-06-06 00:00:00', 0)"));
  DayRules rules = LoadDayRules();
  EXPECT_EQ(rules.holidayList, QStringLiteral("01/01 元旦，10/10 國慶日，"));
  EXPECT_EQ(rules.scheme, 3);
  EXPECT_EQ(ClassifyDay(rules, day("2024-06-05")), DayClass::Shutdown);
  EXPECT_EQ(ClassifyDay(rules, day("2024-06-06")), DayClass::Workday);
  EXPECT_EQ(ClassifyDay(rules, day("2024-06-08")), DayClass::HalfDay);
  EXPECT_EQ(ClassifyDay(rules, day("2025-10-10")), DayClass::Holiday);

  // An empty value reads as 0; a missing row keeps what the window had.
  session.gConnOther->execute(QStringLiteral("UPDATE Reg SET 數值 = '' WHERE 名稱 = '週休設定'"));
  EXPECT_EQ(LoadDayRules(rules).scheme, 0);
  session.gConnOther->execute(QStringLiteral("DELETE FROM Reg WHERE 名稱 = '週休設定'"));
  EXPECT_EQ(LoadDayRules(rules).scheme, 3);
  EXPECT_EQ(LoadDayRules().scheme, 0);
}

}  // namespace
}  // namespace ganu::attendance::test
