// The decisions of the print options taken without a window: the paper question, the remembered mode's key, the
// stored forms, the period spinners and presets, and the margin texts.
#include <gtest/gtest.h>

#include "ganu/print/options/PrintOptions.h"
#include "platform/report/Printers.h"

namespace ganu::print {
namespace {

QString txt(const char* s) { return QString::fromUtf8(s); }

// A half-page mode asks when both sides miss 8.5 x 5.5: 8.44 x 5.44 is 0.06 off on each side and
// is asked about, while 8.49 x 5.51, 0.01 off, is not. In the full-page modes the height decides,
// since 8.5 x 5.5 has letter's width and is still asked about.
TEST(PrintOptions, PaperIsComparedWithATolerance) {
  struct Case {
    int mode;
    double width, height;
    bool asked;
  } cases[] = {
      {kHalfPreview, 8.5, 5.5, false},     {kHalfPrint, 8.49, 5.51, false},   // measured half page
      {kHalfPreview, 8.5, 11.0, false},    // the width matches: no question
      {kHalfPreview, 8.27, 11.69, true},   // A4 paper on a half-page print
      {kHalfPreview, 8.44, 5.44, true},    // beyond the tolerance on both sides
      {kA4Print, 8.5, 5.5, true},          {kA4Preview, 8.49, 5.51, true},
      {kA4Preview, 8.27, 11.69, false},    {kA4Print, 8.5, 11.0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(paperQuestionNeeded(c.mode, QSizeF(c.width, c.height)), c.asked)
        << c.mode << " " << c.width << "x" << c.height;
  EXPECT_TRUE(report::isHalfPagePaper(QSizeF(8.49, 5.51)));
  // Unlike the question, which a matching width alone settles, this check needs the height too:
  // 5.44 misses 5.5 by 0.06 and fails although the width is exact.
  EXPECT_FALSE(report::isHalfPagePaper(QSizeF(8.5, 5.44)));
}

TEST(PrintOptions, TheModeIsRememberedUnderTheTitleOrElseTheKindNeverAPlaceholder) {
  EXPECT_EQ(modeKey(txt("交易單"), txt("出貨單")), txt("出貨單_Pg"));
  EXPECT_EQ(modeKey(txt("產品"), QString()), txt("產品_Pg"));
  EXPECT_EQ(modeKey(QString(), QString()), txt("報表_Pg"));
  EXPECT_EQ(readMode(txt("3"), 0), 3);
  // The second argument is the mode to fall back on; text that is no whole number from 0 to 3
  // gives it back.
  for (const char* bad : {"4", "-1", "abc", "", "1.5"}) EXPECT_EQ(readMode(txt(bad), 2), 2) << bad;
}

TEST(PrintOptions, StoredFormsAndChoicesReadBack) {
  EXPECT_EQ(storedNumber(txt("0300")), txt("300"));
  EXPECT_EQ(storedNumber(txt("abc")), txt("0"));
  EXPECT_EQ(storedNumber(txt("12a")), txt("12"));
  // The last argument is the number of choices, so 5 options read back as 0 to 4; anything else
  // gives -1, which callers can tell from a real choice.
  EXPECT_EQ(readChoice(txt("1"), Stored::Check, 2), 1);
  EXPECT_EQ(readChoice(txt("2"), Stored::Check, 2), -1);
  EXPECT_EQ(readChoice(txt("4"), Stored::Option, 5), 4);
  EXPECT_EQ(readChoice(txt("5"), Stored::Option, 5), -1);
  EXPECT_EQ(readChoice(txt("x"), Stored::Option, 5), -1);
  EXPECT_EQ(report::parseMargins(txt("300,360,450"), {}), (report::Margins{300, 360, 450}));
  // A list that is too short takes its missing parts from the fallback: 200 replaces the 1, while
  // 2 and 3 stay.
  EXPECT_EQ(report::parseMargins(txt("200"), {1, 2, 3}), (report::Margins{200, 2, 3}));
  EXPECT_EQ(report::marginsText({0, 600, 800}), txt("0,600,800"));
}

// Stepping the month past 12 or below 01 leaves the year alone. The two steppers part at year
// 2000: the statement's stays there when stepped up, the payslip's goes on to 2001.
TEST(PrintOptions, StatementAndPayslipPeriodsWrapTheMonthAndKeepTheYear) {
  struct Case {
    bool payslip, onYear, up;
    Period before, after;
  } cases[] = {
      {false, false, true, {txt("113"), txt("12")}, {txt("113"), txt("01")}},
      {false, false, false, {txt("113"), txt("01")}, {txt("113"), txt("12")}},
      {false, true, true, {txt("099"), txt("05")}, {txt("100"), txt("05")}},
      {false, true, true, {txt("2000"), txt("05")}, {txt("2000"), txt("05")}},
      {true, true, true, {txt("2000"), txt("05")}, {txt("2001"), txt("05")}},
      {true, false, false, {txt("113"), txt("01")}, {txt("113"), txt("12")}},
      {true, false, true, {txt("113"), txt("12")}, {txt("113"), txt("01")}},
  };
  for (const Case& c : cases) {
    const Period p = c.payslip ? stepPayslipPeriod(c.before, c.onYear, c.up)
                               : stepStatementPeriod(c.before, c.onYear, c.up);
    EXPECT_EQ(p.year, c.after.year) << c.before.year.toStdString() << "/" << c.before.month.toStdString();
    EXPECT_EQ(p.month, c.after.month) << c.before.year.toStdString() << "/" << c.before.month.toStdString();
  }
  // Year and month are padded to three and two digits, so a key has five characters.
  EXPECT_EQ(periodKey(txt("113"), txt("5")), txt("11305"));
  EXPECT_EQ(periodKey(txt("99"), txt("12")), txt("09912"));
}

TEST(PrintOptions, TheStatementMonthFollowsTheClosingDay) {
  EXPECT_EQ(statementMonth(25, QDate(2024, 5, 26)), QDate(2024, 5, 1));
  EXPECT_EQ(statementMonth(25, QDate(2024, 5, 25)), QDate(2024, 4, 1));
  // A closing day of 28 is no plain comparison: the 31st lies past it, yet the month is still
  // April.
  EXPECT_EQ(statementMonth(28, QDate(2024, 5, 31)), QDate(2024, 4, 1));
  EXPECT_EQ(statementMonth(10, QDate(2024, 1, 15)), QDate(2024, 1, 1));
  EXPECT_EQ(statementMonth(20, QDate(2024, 1, 15)), QDate(2023, 12, 1));
  // The ROC year is the Gregorian year less 1911: 2024 gives 113.
  EXPECT_EQ(rocYearText(QDate(2024, 5, 1)), txt("113"));
  EXPECT_EQ(monthText(QDate(2024, 5, 1)), txt("05"));
}

}  // namespace
}  // namespace ganu::print
