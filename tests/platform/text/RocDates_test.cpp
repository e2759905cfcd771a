/*
 * Pins the conversions between dates and the ROC calendar, whose year is the Gregorian year less
 * 1911, as numbers and as texts. Valid dates run from ROC year 1 to 999, and the readers give no
 * value for anything outside. Short years are the delicate part: readRocText moves them into a
 * window around ROC 100, while readDateText does so only when asked. Several tests therefore write
 * years with three digits before reading them back.
 */
#include "platform/text/RocDates.h"

#include <QDate>

namespace {

TEST(RocDates, YearsNumbersAndTextsOfADate) {
  struct Case {
    QDate date;
    int rocYear;
    // Year times 10000 plus month times 100 plus day, without leading zeros: ROC 94, 15 March is
    // 940315, and ROC 1, 31 December is 11231.
    qint32 number;
    const char* text;
    const char* padded;  // year of three digits
  };
  const Case cases[] = {
      {QDate(2005, 3, 15), 94, 940315, "94/03/15", "094/03/15"},
      {QDate(2011, 1, 1), 100, 1000101, "100/01/01", "100/01/01"},
      {QDate(1912, 12, 31), 1, 11231, "1/12/31", "001/12/31"},
      {QDate(2024, 2, 29), 113, 1130229, "113/02/29", "113/02/29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(text::rocYear(c.date), c.rocYear);
    EXPECT_EQ(text::rocNumber(c.date), c.number);
    EXPECT_EQ(text::dateOfRocNumber(c.number), c.date);
    EXPECT_EQ(text::rocDate(c.rocYear, c.date.month(), c.date.day()), c.date);
    EXPECT_EQ(text::rocDateText(c.date), QLatin1String(c.text));
    EXPECT_EQ(text::rocDateText(c.date, 3), QLatin1String(c.padded));
    // Reads the padded text because the short one is ambiguous: "1/12/31" would be taken as ROC
    // 101, not ROC 1.
    EXPECT_EQ(text::readRocText(QLatin1String(c.padded)), c.date);
  }
  EXPECT_EQ(text::rocYearMonthText(QDate(2024, 5, 9), 3), QStringLiteral("113/05"));
  // Both numbers keep month and day in the last four digits, so only the year part changes: 2024
  // less 1911 is 113.
  EXPECT_EQ(text::rocNumberOfDateNumber(20240315), 1130315);
  EXPECT_FALSE(text::dateOfRocNumber(1130230));  // no 30 February
  EXPECT_FALSE(text::dateOfRocNumber(229));      // ROC year 0
}

TEST(RocDates, TheStrictReaderTakesOnlyWholeDates) {
  // Two-digit years from 30 are the 1900s' ROC years, below 30 the years from ROC 100 on.
  EXPECT_EQ(text::readRocText(QStringLiteral("30/01/01")), QDate(1941, 1, 1));
  EXPECT_EQ(text::readRocText(QStringLiteral("29/01/01")), QDate(2040, 1, 1));
  // The year 05 is read as ROC 105, which is 2016; months and days may have one digit.
  EXPECT_EQ(text::readRocText(QStringLiteral("05/3/5")), QDate(2016, 3, 5));
  EXPECT_EQ(text::readRocText(QStringLiteral("109/02/29")), QDate(2020, 2, 29));
  // Each text breaks one rule, such as 29 February in ROC 110 (2021, no leap year), a month of
  // three digits, a blank inside or a slash at the end.
  for (const char* bad : {"110/02/29", "113/13/01", "113/001/01", "1130/01/01", "113/01", "113/01/01/", "11a/01/01",
                          "113/ 1/01", "000/01/01", "__/__/__", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(text::readRocText(QLatin1String(bad)));
  }
  EXPECT_EQ(text::readGregorianText(QStringLiteral("2024/02/29")), QDate(2024, 2, 29));
  EXPECT_FALSE(text::readGregorianText(QStringLiteral("20240/02/29")));
}

TEST(RocDates, NeitherReaderTakesAYearBeforeTheFirstRocYear) {
  // A short Gregorian year is no year of the 1900s or 2000s: "9/9/08" would be the year 9, ROC year -1902.
  EXPECT_EQ(text::readGregorianText(QStringLiteral("1912/01/01")), QDate(1912, 1, 1));
  EXPECT_EQ(text::rocYear(*text::readGregorianText(QStringLiteral("1912/01/01"))), 1);
  for (const char* bad : {"9/9/08", "08/09/09", "1911/12/31", "0/01/01", "0000/01/01", "1000/01/01"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(text::readGregorianText(QLatin1String(bad)));
  }
  EXPECT_EQ(text::readRocText(QStringLiteral("1/01/01")), QDate(2012, 1, 1));  // a one-digit year is ROC 101
  EXPECT_EQ(text::readRocText(QStringLiteral("001/01/01")), QDate(1912, 1, 1));
  EXPECT_FALSE(text::readRocText(QStringLiteral("000/12/31")));
  // Digits without slashes get no window: the last four are month and day, and the year 1 before
  // them stays ROC 1, though "1/01/01" is ROC 101.
  EXPECT_EQ(text::readRocNumberText(QStringLiteral("10101")), QDate(1912, 1, 1));
  EXPECT_FALSE(text::readRocNumberText(QStringLiteral("1231")));
}

TEST(RocDates, TheOneReaderTakesTheSameFormsInEveryBoxAndCell) {
  using text::Calendar;
  using text::ShortRocYears;
  struct Case {
    const char* typed;
    Calendar calendar;
    QDate date;  // null: refused
  };
  // An underscore left in the year is ignored, so "88_/03/04" is ROC 88, but one in the day
  // refuses the text. A year of four digits passes only if its value is in range: "0112" is 112,
  // "1000" is refused. The calendar is never guessed from the text, so "1151231" is refused as
  // Gregorian.
  const Case cases[] = {
      {"115/12/31", Calendar::Roc, QDate(2026, 12, 31)},     {"1151231", Calendar::Roc, QDate(2026, 12, 31)},
      {" 1150930 ", Calendar::Roc, QDate(2026, 9, 30)},      {"940315", Calendar::Roc, QDate(2005, 3, 15)},
      {"88_/03/04", Calendar::Roc, QDate(1999, 3, 4)},       {"0112/05/01", Calendar::Roc, QDate(2023, 5, 1)},
      {"999/12/31", Calendar::Roc, QDate(2910, 12, 31)},     {"001/01/01", Calendar::Roc, QDate(1912, 1, 1)},
      {"2026/12/31", Calendar::Gregorian, QDate(2026, 12, 31)}, {"20261231", Calendar::Gregorian, QDate(2026, 12, 31)},
      {"2026/5/1", Calendar::Gregorian, QDate(2026, 5, 1)},
      // Refused in every box and cell.
      {"C3", Calendar::Roc, {}},           {"113/02/30", Calendar::Roc, {}},     {"1130230", Calendar::Roc, {}},
      {"11a/01/01", Calendar::Roc, {}},    {"113/01/01/", Calendar::Roc, {}},    {"113/ 1/01", Calendar::Roc, {}},
      {"___/__/__", Calendar::Roc, {}},    {"115/09/3_", Calendar::Roc, {}},     {"11509301", Calendar::Roc, {}},
      {"1000/01/01", Calendar::Roc, {}},   {"-011/05/01", Calendar::Roc, {}},    {"000/12/31", Calendar::Roc, {}},
      {"2026/02/30", Calendar::Gregorian, {}}, {"1151231", Calendar::Gregorian, {}},
      {"1911/12/31", Calendar::Gregorian, {}}, {"2911/01/01", Calendar::Gregorian, {}},
      {"7777/2/2", Calendar::Gregorian, {}},   {"29110101", Calendar::Gregorian, {}}, {"", Calendar::Gregorian, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::optional<QDate> read = text::readDateText(QString::fromUtf8(c.typed), c.calendar, ShortRocYears::AsTyped);
    // A refusal turns into a null date, which equals the empty date of the refused cases.
    EXPECT_EQ(read.value_or(QDate()), c.date);
  }
  // The window of short years is the one difference between the programs' readers.
  EXPECT_EQ(text::readDateText(QStringLiteral("05/03/15"), Calendar::Roc, ShortRocYears::AsTyped), QDate(1916, 3, 15));
  EXPECT_EQ(text::readDateText(QStringLiteral("05/03/15"), Calendar::Roc, ShortRocYears::Window), QDate(2016, 3, 15));
}

TEST(RocDates, EveryDateInTheRangeReadsBackInBothCalendarsAndNoneBeyondIt) {
  for (const QDate date : {QDate(1912, 1, 1), QDate(2910, 12, 31), QDate(2500, 2, 28)}) {
    SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
    EXPECT_TRUE(text::inDateRange(date));
    // Three digits are needed for the round trip: ROC 1 written as "1/01/01" would come back as
    // 2012.
    EXPECT_EQ(text::readRocText(text::rocDateText(date, 3)), date);
    EXPECT_EQ(text::readGregorianText(date.toString(QStringLiteral("yyyy/MM/dd"))), date);
    EXPECT_EQ(text::dateOfRocNumber(text::rocNumber(date)), date);
  }
  // The first two dates lie one day outside either end of the range, where an off-by-one in the
  // limits would show.
  for (const QDate date : {QDate(1911, 12, 31), QDate(2911, 1, 1), QDate(7777, 2, 2), QDate(1000, 1, 1)}) {
    SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
    EXPECT_FALSE(text::inDateRange(date));
    EXPECT_FALSE(text::readGregorianText(date.toString(QStringLiteral("yyyy/MM/dd"))));
    EXPECT_FALSE(text::dateOfRocNumber(text::rocNumber(date)));
  }
}

}  // namespace
