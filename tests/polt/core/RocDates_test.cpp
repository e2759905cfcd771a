#include "polt/core/RocDates.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt {
namespace {

class RocDatesTest : public test::PoltTest {};

// Reading ROC date texts by the one date reader: two-digit years below 30 belong to the 2010s and 2020s, three
// digits are the year itself, 29 February follows the Gregorian leap years, blanks around the text are no part of
// it, the date number in digits reads as its date, and anything else, a day that does not exist above all, cannot
// be read (error box, 0) and is never taken as another day.
TEST_F(RocDatesTest, ReadsTextsAsNumbersWithTheTwoDigitYearWindow) {
  struct Case {
    const char* text;
    qint32 number;  // 0 with error = true: the conversion error box
    bool error;
  };
  const Case cases[] = {
      {"94/03/15", 940315, false},    {"30/01/01", 300101, false},    {"29/12/31", 1291231, false},
      {"05/03/15", 1050315, false},   {"00/01/01", 1000101, false},   {"100/01/01", 1000101, false},
      {"100/03/15", 1000315, false},  {"5/3/9", 1050309, false},      {"93/02/29", 930229, false},
      {"109/02/29", 1090229, false},  {"94/02/29", 0, true},          {"89/02/29", 890229, false},
      {"94/13/01", 0, true},          {"94/04/31", 0, true},          {"94/00/10", 0, true},
      {"abc", 0, true},               {"94/03", 0, true},             {"94/03/15/1", 0, true},
      {"1000/01/01", 0, true},        {"94/0a/15", 0, true},          {" 94/03/15 ", 940315, false},
      {"115/02/30", 0, true},         {"1150230", 0, true},           {"1150930", 1150930, false},
      {"940315", 940315, false},      {"11509300", 0, true},
      {"", 0, false},                 {"__/__/__", 0, false},         {"___/__/__", 0, false},
  };
  for (const Case& c : cases) {
    prompter->clear();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(RocTextToNum(text), c.number) << c.text;
    ASSERT_EQ(prompter->shown.size(), c.error ? 1u : 0u) << c.text;
    if (c.error) {
      EXPECT_EQ(prompter->last().text, QStringLiteral("日期格式錯誤，請重新輸入!"));
      EXPECT_EQ(prompter->last().title, QStringLiteral("日期格式錯誤"));
      EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
    }
  }
}

TEST_F(RocDatesTest, IsDateTextFollowsTheDateModeAndNeverReports) {
  session.gRocDateMode = 1;
  EXPECT_TRUE(IsDateText(QStringLiteral("93/02/29")));
  EXPECT_FALSE(IsDateText(QStringLiteral("94/02/29")));
  EXPECT_FALSE(IsDateText(QStringLiteral("abc")));
  EXPECT_FALSE(IsDateText(QStringLiteral("__/__/__")));
  EXPECT_TRUE(IsDateText(QStringLiteral("930229")));
  session.gRocDateMode = 0;
  EXPECT_TRUE(IsDateText(QStringLiteral("2004/02/29")));
  EXPECT_FALSE(IsDateText(QStringLiteral("2005/02/29")));
  EXPECT_TRUE(IsDateText(QStringLiteral("20040229")));
  EXPECT_FALSE(IsDateText(QStringLiteral("20260230")));
  EXPECT_FALSE(IsDateText(QStringLiteral("9/9/08")));  // the year 9 is no year of the ROC
  EXPECT_FALSE(IsDateText(QStringLiteral("abc")));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(RocDatesTest, WritesNumbersAndDatesAsTexts) {
  EXPECT_EQ(RocNumToText(0), QStringLiteral("__/__/__"));
  EXPECT_EQ(RocNumToText(940315), QStringLiteral("94/03/15"));
  EXPECT_EQ(RocNumToText(1000101), QStringLiteral("100/01/01"));
  EXPECT_EQ(RocNumToText(10315), QStringLiteral("1/03/15"));
  EXPECT_EQ(RocNumToDateText(940315), QStringLiteral("2005/03/15"));
  EXPECT_EQ(RocNumToDateText(1000101), QStringLiteral("2011/01/01"));
  EXPECT_EQ(DateToRocText(QDate(2005, 3, 15)), QStringLiteral("94/03/15"));
  EXPECT_EQ(DateToRocText(QDate(2011, 3, 15)), QStringLiteral("100/03/15"));
  EXPECT_EQ(DateToRocNum(QDate(2005, 3, 15)), 940315);
  EXPECT_EQ(DateToRocNum(QDate(2024, 5, 6)), 1130506);
}

TEST_F(RocDatesTest, BackAndForth) {
  EXPECT_EQ(RocTextToNum(RocNumToText(940315)), 940315);
  EXPECT_EQ(RocTextToNum(RocNumToText(1000315)), 1000315);
  EXPECT_EQ(RocTextToDate(DateToRocText(QDate(2005, 3, 15))), QDate(2005, 3, 15));
  // Numbers of ROC years 1 to 29 come back as the years of the 2010s and 2020s.
  EXPECT_EQ(RocNumToText(100315), QStringLiteral("10/03/15"));
  EXPECT_EQ(RocTextToNum(RocNumToText(100315)), 1100315);
}

TEST_F(RocDatesTest, TextToDateGivesTodayForTheEmptyBoxAndTheNullDateWithTheBoxForNoDate) {
  EXPECT_EQ(RocTextToDate(QStringLiteral("__/__/__")), QDate(2024, 1, 15));
  EXPECT_EQ(RocTextToDate(QString()), QDate(2024, 1, 15));
  EXPECT_EQ(RocTextToDate(QStringLiteral("100/03/15")), QDate(2011, 3, 15));
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_FALSE(RocTextToDate(QStringLiteral("94/02/29")).isValid());
  EXPECT_EQ(prompter->shown.size(), 1u);
}

}  // namespace
}  // namespace polt
