/*
 * Checks the conversions between date numbers written as yyyymmdd, the texts of date boxes and
 * QDate values, in a mode that shows ROC years (the Gregorian year minus 1911) and in one that
 * shows Gregorian years. The mode lives in session fields, which a test sets before it calls the
 * conversion functions. The functions report a bad date in different ways, as zero, false, a
 * message box or an exception, so the tests also check that no box appeared where none is
 * expected. Boxes pile up in the prompter during a test and must be cleared before the next one is
 * counted.
 */
#include "ganu/core/Dates.h"

#include <QLineEdit>
#include <QWidget>

#include "ganu/core/RecordHeld.h"
#include "tests/support/SessionFixture.h"

namespace ganu {
namespace {

// Holds the two mode switches and the box check. The switches write session fields and nothing
// else, so a test may change the mode halfway through.
class DatesTest : public test::SessionTest {
 protected:
  // The mask and the blank text both follow the length of the year format and must be changed
  // together: "000" gives the blank "___/__/__", while "00" gives "__/__/__".
  void rocMode(const char* yearFormat = "000") {
    session.gYMDate = 1;
    session.gROCYearFmt = QString::fromLatin1(yearFormat);
    const bool three = session.gROCYearFmt.size() == 3;
    session.gDateMask = three ? QStringLiteral("###/##/##") : QStringLiteral("##/##/##");
    session.gDateBlank = three ? QStringLiteral("___/__/__") : QStringLiteral("__/__/__");
  }
  // Leaves gROCYearFmt as it was, so a format set earlier in the test stays in the session.
  void gregorianMode() {
    session.gYMDate = 0;
    session.gDateMask = QStringLiteral("####/##/##");
    session.gDateBlank = QStringLiteral("____/__/__");
  }
  // Expects exactly one box since the last clear, then empties the list so the next call can be
  // checked the same way. When the count is wrong, the ASSERT leaves only this helper: last() is
  // not read, the list is not cleared, and the calling test goes on.
  void expectErrorBox(const QString& text) {
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, text);
    EXPECT_EQ(prompter->last().title, QString());
    EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
    EXPECT_EQ(prompter->last().buttons, platform::Buttons::Ok);
    prompter->clear();
  }
};

// Zero and the blank text convert into each other without a box, yet the blank does not count as a
// valid date. Code that accepts empty boxes has to allow for the blank itself.
TEST_F(DatesTest, ZeroIsTheBlankDateInBothModes) {
  for (bool roc : {true, false}) {
    roc ? rocMode() : gregorianMode();
    EXPECT_EQ(LongToDateStr(0), session.gDateBlank);
    EXPECT_EQ(DateStrToLong(session.gDateBlank), 0);
    EXPECT_FALSE(IsValidDispDate(session.gDateBlank));
  }
  rocMode("00");
  EXPECT_EQ(LongToDateStr(0), QStringLiteral("__/__/__"));
  EXPECT_TRUE(prompter->shown.empty());
}

// The year moves by 1911 in both directions: 112 + 1911 = 2023, so "112/05/01" is 20230501. With
// the format "000", 1999 becomes 88 and is padded to "088".
TEST_F(DatesTest, RocNumbersAndTextsConvertIntoEachOther) {
  rocMode("000");
  const struct {
    qint32 number;
    const char* text;
  } cases[] = {{20230501, "112/05/01"}, {19990304, "088/03/04"}, {19120101, "001/01/01"}, {20241231, "113/12/31"}};
  for (const auto& c : cases) {
    EXPECT_EQ(LongToDateStr(c.number), QString::fromLatin1(c.text));
    EXPECT_EQ(DateStrToLong(QString::fromLatin1(c.text)), c.number) << c.text;
  }
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(DatesTest, OnlyDatesOfRocYearsOneTo999AreReadOrMade) {
  // Beyond them a date would show a text that reads back as no date ("7777/2/2" as "5866/02/02").
  gregorianMode();
  // ROC year 1 is 1912 and year 999 is 2910. The list therefore holds the day just outside each
  // end, 1911/12/31 and 2911/01/01, and two years far outside.
  for (const char* typed : {"7777/02/02", "2911/01/01", "1911/12/31", "1000/01/01"}) {
    EXPECT_EQ(DateStrToLong(QString::fromLatin1(typed)), 0) << typed;
    EXPECT_FALSE(CheckTypedDate(QString::fromLatin1(typed))) << typed;
    // Drops whatever CheckTypedDate showed, so that the later check for an empty list speaks only
    // for the silent conversions.
    prompter->clear();
  }
  EXPECT_EQ(DateStrToLong(QStringLiteral("2910/12/31")), 29101231);
  rocMode("000");
  // Added to 1911 these years would be 1900, 1911 and 2911, all outside 1912 to 2910.
  for (const char* typed : {"-011/05/01", "000/12/31", "1000/01/01"}) EXPECT_EQ(DateStrToLong(QString::fromLatin1(typed)), 0) << typed;
  EXPECT_EQ(LongToDateStr(29101231), QStringLiteral("999/12/31"));
  EXPECT_EQ(DateStrToLong(QStringLiteral("999/12/31")), 29101231);
  EXPECT_TRUE(prompter->shown.empty());
  // A QDate outside the range also gives 0, but with an overflow box, whereas the text conversion
  // above stays silent.
  EXPECT_EQ(DateToLong(QDate(2911, 1, 1)), 0);
  expectErrorBox(QStringLiteral("6,溢位"));
  EXPECT_EQ(DateToLong(QDate(1911, 12, 31)), 0);
  expectErrorBox(QStringLiteral("6,溢位"));
}

TEST_F(DatesTest, ADateNumberTypedInDigitsIsTheDateOfTheMode) {
  rocMode("000");
  // Without separators the last two digits are the day, the two before them the month and the rest
  // the year: 115, 12, 29 gives 2026. Six digits work as well: 94, 03, 15 gives 2005.
  EXPECT_EQ(DateStrToLong(QStringLiteral("1151229")), 20261229);
  EXPECT_EQ(DateStrToLong(QStringLiteral("940315")), 20050315);
  EXPECT_TRUE(CheckTypedDate(QStringLiteral("1150930")));
  EXPECT_FALSE(IsValidDispDate(QStringLiteral("1150230")));
  gregorianMode();
  EXPECT_EQ(DateStrToLong(QStringLiteral("20261229")), 20261229);
  // The same seven digits name no date in Gregorian mode, because the text is read by the current
  // mode and not by its length.
  EXPECT_EQ(DateStrToLong(QStringLiteral("1151229")), 0);
  EXPECT_TRUE(prompter->shown.empty());
}

// There is no guessing of centuries: "12" is ROC year 12, so 1923. Missing or extra leading zeros,
// a blank before the year and a mask underscore left after it do not change the result.
TEST_F(DatesTest, TypedRocYearIsAlwaysPlus1911) {
  rocMode("000");
  const struct {
    const char* text;
    qint32 number;
  } cases[] = {
      {"88/03/04", 19990304},  {"088/03/04", 19990304}, {"88_/03/04", 19990304}, {"112/5/1", 20230501},
      {"0112/05/01", 20230501}, {"1/01/01", 19120101},   {"12/01/01", 19230101}, {" 88_/03/04", 19990304},
  };
  for (const auto& c : cases) EXPECT_EQ(DateStrToLong(QString::fromLatin1(c.text)), c.number) << c.text;
}

TEST_F(DatesTest, ValidityFollowsTheGregorianCalendar) {
  rocMode("000");
  // The leap years are decided after adding 1911: 112 is 2023 and has no 29 February, 113 is 2024
  // and 89 is 2000, which both have one. A blank is accepted before the year but not inside the
  // month, as "112/ 5/01" shows.
  const struct {
    const char* text;
    bool valid;
  } rocCases[] = {
      {"112/02/29", false}, {"113/02/29", true},  {"89/02/29", true},   {"189/02/29", false},  // 2100: no leap
      {"112/13/01", false}, {"112/00/10", false}, {"112/04/31", false}, {"112/05/0_", false},
      {"112/ 5/01", false}, {"112/05", false},    {"", false},          {"___/05/01", false},
      {"abc/05/01", false}, {"112/05/01/x", false}, {"12a/05/01", false},
  };
  // The two validity checks and the conversion have to agree on each text; a nonzero number means
  // a valid date.
  for (const auto& c : rocCases) {
    EXPECT_EQ(IsValidDispDate(QString::fromLatin1(c.text)), c.valid) << c.text;
    EXPECT_EQ(IsValidDate(QString::fromLatin1(c.text)), c.valid) << c.text;
    EXPECT_EQ(DateStrToLong(QString::fromLatin1(c.text)) != 0, c.valid) << c.text;
  }

  gregorianMode();
  // Here 0 marks a text that must be refused. "23/05/01" is not completed to 2023, and "112/05/01"
  // is not taken as an ROC year in this mode.
  const struct {
    const char* text;
    qint32 number;
  } gregorianCases[] = {
      {"2023/13/01", 0}, {"2023/02/30", 0},  {"2023/5/1", 20230501}, {"2024/02/29", 20240229},
      {"1900/02/29", 0}, {"2000/02/29", 20000229}, {"23/05/01", 0},  {"2023/__/__", 0},
      {"112/05/01", 0},  {" 2023/05/01", 20230501},
  };
  for (const auto& c : gregorianCases) {
    EXPECT_EQ(DateStrToLong(QString::fromLatin1(c.text)), c.number) << c.text;
    EXPECT_EQ(IsValidDispDate(QString::fromLatin1(c.text)), c.number != 0) << c.text;
  }
  EXPECT_TRUE(prompter->shown.empty());
}

// A period's boxes: blank or real dates pass silently; the first box that fails shows the date message once and
// takes the focus, whatever the boxes after it hold.
TEST_F(DatesTest, ThePeriodCheckStopsAtTheFirstBoxThatHoldsNoDate) {
  // A wholly blank box passes, but a partly filled one such as "112/5/" fails. Where both boxes
  // are wrong, the expected index is 0, the first of them.
  rocMode("000");
  const struct {
    const char* from;
    const char* to;
    int failing;  // -1: the period passes
  } cases[] = {
      {"113/01/01", "113/01/31", -1}, {"___/__/__", "", -1},        {"113/02/30", "113/01/31", 0},
      {"113/01/01", "113/02/30", 1},  {"000/00/0", "113/13/01", 0}, {"", "112/5/", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " ~ " + c.to);
    QWidget window;
    auto* from = new QLineEdit(QString::fromLatin1(c.from), &window);
    auto* to = new QLineEdit(QString::fromLatin1(c.to), &window);
    auto* other = new QLineEdit(&window);
    // The focus starts on a third box outside the period, so the test can tell a focus left alone
    // from one moved to a date box. The window need not be shown, since focusWidget() gives the
    // child that last asked for the focus.
    other->setFocus();
    prompter->clear();
    EXPECT_EQ(CheckTypedDates({from, to}), c.failing < 0);
    if (c.failing < 0) {
      EXPECT_TRUE(prompter->shown.empty());
      EXPECT_EQ(window.focusWidget(), other);
      continue;
    }
    // One box is expected even for "000/00/0" with "113/13/01", where both texts are wrong.
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("日期格式錯誤，請重新輸入!"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("日期格式錯誤"));
    EXPECT_EQ(window.focusWidget(), c.failing == 0 ? from : to);
  }
}

// The date a record's money is booked by: a blank box is refused as a wrong date is, and a writer refuses a date
// number that names no day.
TEST_F(DatesTest, ARequiredDateRefusesABlankBoxAndAWriterADateNumberThatIsNoDay) {
  rocMode("000");
  // Three forms of blank are refused: empty text, the mask's underscores, and blanks between the
  // slashes. Digits without separators pass, as they do in DateStrToLong.
  const struct {
    const char* typed;
    bool passes;
  } cases[] = {{"113/02/29", true}, {"1151231", true},    {"", false},          {"___/__/__", false},
               {"   /  /  ", false}, {"abc", false},     {"113/02/30", false}, {"000/00/0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    prompter->clear();
    EXPECT_EQ(CheckRequiredDate(QString::fromUtf8(c.typed)), c.passes);
    if (c.passes) {
      EXPECT_TRUE(prompter->shown.empty());
      continue;
    }
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("日期格式錯誤，請重新輸入!"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("日期格式錯誤"));
  }
  // These cover zero, a negative number, 30 February, month 13, a number one digit short, and the
  // last day before ROC year 1.
  for (const qint32 noDay : {0, -20240101, 20240230, 20241301, 2024011, 19111231}) {
    SCOPED_TRACE(noDay);
    try {
      RequireDateNumber(noDay);
      // Reached only when no exception came. It records a failure and lets the loop go on to the
      // next number.
      ADD_FAILURE() << "not refused";
    } catch (const RecordHeld& refused) {
      // The exception carries the same text and title as the box for a wrong date, so the code
      // that catches it can show the same message.
      EXPECT_EQ(refused.description(), QStringLiteral("日期格式錯誤，請重新輸入!"));
      EXPECT_EQ(refused.title(), QStringLiteral("日期格式錯誤"));
    }
  }
  prompter->clear();
  EXPECT_NO_THROW(RequireDateNumber(20240229));
  EXPECT_TRUE(prompter->shown.empty());  // a writer's refusal shows no box of its own
}

// A grid cell has no mask: it is blank only when it holds what a blank date shows, and any other text that names no
// date (letters among them) is refused rather than stored as no date.
TEST_F(DatesTest, ADateCellTakesADateOrABlankAndRefusesEveryOtherText) {
  // An accepted date is rewritten in the form of the mode, "115/1/2" to "115/01/02", while a blank
  // stays exactly as typed.
  rocMode("000");
  const struct {
    const char* typed;
    const char* kept;  // nullptr: refused
  } cases[] = {
      {"1151231", "115/12/31"}, {"115/1/2", "115/01/02"}, {"", ""},      {"___/__/__", "___/__/__"},
      {"   /  /  ", "   /  /  "}, {"abc", nullptr},        {"C3", nullptr}, {"明天", nullptr},
      {"113/02/30", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    prompter->clear();
    // A variable is needed here because CheckTypedDateCell writes the tidied date back into its
    // argument.
    QString text = QString::fromUtf8(c.typed);
    EXPECT_EQ(CheckTypedDateCell(text), c.kept != nullptr);
    if (c.kept) {
      EXPECT_EQ(text, QString::fromUtf8(c.kept));
      EXPECT_TRUE(prompter->shown.empty());
      continue;
    }
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("日期格式錯誤，請重新輸入!"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("日期格式錯誤"));
  }
}

// The format "00" pads short years but does not cut long ones: 2023 still shows as 112, together
// with a warning that starts with the converted text.
TEST_F(DatesTest, TwoDigitYearFormatWarnsOncePerConversionAboveYear99) {
  rocMode("00");
  EXPECT_EQ(LongToDateStr(20230501), QStringLiteral("112/05/01"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("112/05/01民國年份超過99年，請將年份格式設為3位數。"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("年份格式"));
  EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
  EXPECT_EQ(prompter->last().buttons, platform::Buttons::Ok);

  // The warning is not remembered between calls, so a second conversion adds a second box.
  EXPECT_EQ(LongToDateStr(20230502), QStringLiteral("112/05/02"));
  EXPECT_EQ(prompter->shown.size(), 2u);

  prompter->clear();
  // 1999 gives 88, and 2010 gives 99, the last year that fits two digits without a warning.
  EXPECT_EQ(LongToDateStr(19990304), QStringLiteral("88/03/04"));
  EXPECT_EQ(LongToDateStr(20101231), QStringLiteral("99/12/31"));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(DatesTest, GregorianTextIgnoresTheRocYearFormat) {
  gregorianMode();
  // In ROC mode this format would bring up the year warning for 2023; in Gregorian mode it has no
  // effect.
  session.gROCYearFmt = QStringLiteral("00");
  EXPECT_EQ(LongToDateStr(20230501), QStringLiteral("2023/05/01"));
  EXPECT_EQ(FormatDispDate(QDate(1999, 3, 4)), QStringLiteral("1999/03/04"));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(DatesTest, LongToDateStrPlacesDigitsWithoutValidation) {
  gregorianMode();
  EXPECT_EQ(LongToDateStr(20231345), QStringLiteral("2023/13/45"));
  // Six digits still give three parts: the first four are the year, the next two the month and the
  // last two the day, so "51" appears twice.
  EXPECT_EQ(LongToDateStr(202351), QStringLiteral("2023/51/51"));
  rocMode("000");
  // The year is still lowered by 1911, but 30 February is shown as it stands. Callers who need a
  // real day must check it separately.
  EXPECT_EQ(LongToDateStr(20230230), QStringLiteral("112/02/30"));
}

// Nothing may be kept from an earlier call: once the mode changes, the same number shows another
// text and the same text stops being a date.
TEST_F(DatesTest, ModeIsReadAtEveryCall) {
  rocMode("000");
  EXPECT_EQ(LongToDateStr(20230501), QStringLiteral("112/05/01"));
  EXPECT_EQ(DateStrToLong(QStringLiteral("112/05/01")), 20230501);
  gregorianMode();
  EXPECT_EQ(LongToDateStr(20230501), QStringLiteral("2023/05/01"));
  EXPECT_EQ(DateStrToLong(QStringLiteral("112/05/01")), 0);
}

TEST_F(DatesTest, NormalizeShowsTheErrorBoxForAnInvalidText) {
  rocMode("000");
  EXPECT_EQ(NormalizeDateStr(QStringLiteral("112/05/01")), 20230501);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(NormalizeDateStr(QStringLiteral("112/02/29")), 0);
  expectErrorBox(QStringLiteral("13,型態不符合"));
  // The blank brings up the error box here, although DateStrToLong turns it into 0 silently.
  EXPECT_EQ(NormalizeDateStr(session.gDateBlank), 0);
  expectErrorBox(QStringLiteral("13,型態不符合"));
}

TEST_F(DatesTest, NoCheckJoinsThePiecesAsTyped) {
  rocMode("000");
  EXPECT_EQ(DateStrToLongNoCheck(QStringLiteral("112/05/01")), 20230501);
  // The month and day are joined without padding, so 2023, "5" and "1" become 202351 and not
  // 20230501.
  EXPECT_EQ(DateStrToLongNoCheck(QStringLiteral("112/5/1")), 202351);
  EXPECT_EQ(DateStrToLongNoCheck(QStringLiteral("112/02/30")), 20230230);
  EXPECT_TRUE(prompter->shown.empty());
  // Pieces without digits give 0 and the type mismatch box, so "no check" applies to the calendar
  // and not to the form of the text.
  EXPECT_EQ(DateStrToLongNoCheck(QStringLiteral("112/__/__")), 0);
  expectErrorBox(QStringLiteral("13,型態不符合"));

  gregorianMode();
  EXPECT_EQ(DateStrToLongNoCheck(QStringLiteral("2023/05/01")), 20230501);
  EXPECT_EQ(DateStrToLongNoCheck(QStringLiteral("2023/__/__")), 0);
  expectErrorBox(QStringLiteral("13,型態不符合"));
  EXPECT_EQ(DateStrToLongNoCheck(QString()), 0);
  expectErrorBox(QStringLiteral("13,型態不符合"));
  // Joined, this would be 202312345678, more than a qint32 can hold, so the box reports overflow
  // instead of a type mismatch.
  EXPECT_EQ(DateStrToLongNoCheck(QStringLiteral("2023/123456/78")), 0);
  expectErrorBox(QStringLiteral("6,溢位"));
}

TEST_F(DatesTest, DispStrToDateGivesTheNullDateAfterTheBox) {
  rocMode("000");
  EXPECT_EQ(DispStrToDate(QStringLiteral("113/02/29")), QDate(2024, 2, 29));
  EXPECT_TRUE(prompter->shown.empty());
  // The caller receives a null QDate after the box and has to test for it before using the result.
  EXPECT_TRUE(DispStrToDate(QStringLiteral("112/02/29")).isNull());
  expectErrorBox(QStringLiteral("13,型態不符合"));
}

TEST_F(DatesTest, LongToDate) {
  setToday(QDate(2024, 3, 5));
  // Zero stands for today here, so the test fixes the day first. In LongToDateStr the same zero is
  // the blank date.
  EXPECT_EQ(LongToDate(0), QDate(2024, 3, 5));
  EXPECT_EQ(LongToDate(20230501), QDate(2023, 5, 1));
  // Unlike LongToDateStr, this conversion insists on a real day with all eight digits, and it
  // throws instead of showing a box.
  for (qint32 bad : {20230230, 20231301, 202351, 202305011, -20230501, 1}) {
    try {
      LongToDate(bad);
      ADD_FAILURE() << bad << " converted";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.number(), 13) << bad;
    }
  }
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(DatesTest, DateToLong) {
  EXPECT_EQ(DateToLong(QDate(2023, 5, 1)), 20230501);
  EXPECT_EQ(DateToLong(QDate(1912, 1, 1)), 19120101);
  EXPECT_EQ(DateToLong(QDate(2910, 12, 31)), 29101231);
  // A null date becomes 0 silently; a real date before 1912, as in the last check, becomes 0 with
  // the overflow box.
  EXPECT_EQ(DateToLong(QDate()), 0);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(DateToLong(QDate(999, 12, 31)), 0);
  expectErrorBox(QStringLiteral("6,溢位"));
}

TEST_F(DatesTest, FormatsOfDateValues) {
  const QDate d(1999, 3, 4);
  const QDate late(2023, 5, 1);
  rocMode("000");
  EXPECT_EQ(FormatDispDate(d), QStringLiteral("088/03/04"));
  EXPECT_EQ(FormatDispDateB(d), QStringLiteral("088/03/04"));
  EXPECT_EQ(FormatYearMonth(d), QStringLiteral("088/03"));
  rocMode("00");
  EXPECT_EQ(FormatDispDate(d), QStringLiteral("88/03/04"));
  EXPECT_EQ(FormatDispDate(late), QStringLiteral("112/05/01"));
  EXPECT_EQ(FormatYearMonth(late), QStringLiteral("112/05"));
  EXPECT_TRUE(prompter->shown.empty());  // no year warning here
  gregorianMode();
  EXPECT_EQ(FormatDispDateB(d), QStringLiteral("1999/03/04"));
  EXPECT_EQ(FormatYearMonth(d), QStringLiteral("1999/03"));
  // A null date gives empty text, not the underscores of the blank date.
  EXPECT_EQ(FormatDispDate(QDate()), QString());
}

TEST_F(DatesTest, MonthEndWeekdayAndZeroFormat) {
  const QDate arg(2024, 2, 10);
  const struct {
    QDate date, end;
  } ends[] = {{QDate(2024, 1, 31), QDate(2024, 1, 31)},
              {arg, QDate(2024, 2, 29)},
              {QDate(2023, 2, 1), QDate(2023, 2, 28)},
              {QDate(2023, 12, 15), QDate(2023, 12, 31)}};
  for (const auto& c : ends) EXPECT_EQ(MonthEnd(c.date), c.end) << c.date.toString().toStdString();
  // Makes sure MonthEnd left the date it was given unchanged.
  EXPECT_EQ(arg, QDate(2024, 2, 10));

  const char* names[] = {"一", "二", "三", "四", "五", "六", "日"};  // 2023-05-01 is a Monday
  // The days run from 1 to 7 May 2023, so index 0 is Monday and index 6 is Sunday.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(WeekdayName(QDate(2023, 5, 1 + i)), QString::fromUtf8(names[i]));

  // Widths 1 to 9 give that many zeros; others, including negative ones, give an empty format.
  const struct {
    int count;
    const char* format;
  } formats[] = {{5, "00000"}, {1, "0"}, {9, "000000000"}, {0, ""}, {10, ""}, {-1, ""}};
  for (const auto& c : formats) EXPECT_EQ(ZeroFormat(c.count), QString::fromLatin1(c.format)) << c.count;
}

}  // namespace
}  // namespace ganu
