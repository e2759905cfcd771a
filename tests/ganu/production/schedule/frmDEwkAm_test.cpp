// The completion statistics: months of a range with and without bookings, the Republic-of-China month texts,
// criteria that form no date, the day list's bounds, and what its print takes from the grid.
#include "ganu/production/schedule/frmDEwkAm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/production/schedule/CompletionStats.h"
#include "ganu/production/schedule/SchedulePrints.h"
#include "tests/ganu/production/schedule/ScheduleFixture.h"

namespace ganu::production::schedule::test {
namespace {

class StatsTest : public ScheduleTest {
 protected:
  StatsTest() {
    session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 完工紀錄 (日期, 完工量, 單位) VALUES (20231230, 5, 1), "
                                                "(20240105, 1200, 2.5), (20240120, 30, 0.25), (20240301, 8, 0)"));
  }
  static void months(frmDEwkAm& w, const char* fromYear, const char* fromMonth, const char* toYear, const char* toMonth) {
    w.Combo1->setCurrentText(QString::fromUtf8(fromYear));
    w.Combo2->setCurrentText(QString::fromUtf8(fromMonth));
    w.Combo3->setCurrentText(QString::fromUtf8(toYear));
    w.Combo4->setCurrentText(QString::fromUtf8(toMonth));
    w.Cmd_RestView->click();
  }
  // Rows 1 .. of the grid as "col1 col2 col3" texts.
  static QStringList shown(const frmDEwkAm& w) {
    QStringList lines;
    for (int r = 1; r < w.fa->Rows(); ++r) lines << rowText(w.fa, r, 1, 3);
    return lines;
  }
};

TEST_F(StatsTest, SumsEachMonthOfTheRange) {
  frmDEwkAm w;
  // Opens in month mode on this month, the date boxes on this month's first and last day.
  EXPECT_FALSE(w.Frame3->isHidden());
  EXPECT_TRUE(w.Frame2->isHidden());
  EXPECT_EQ(w.Combo1->currentText(), "113");
  EXPECT_EQ(w.Combo2->currentText(), "01");
  EXPECT_EQ(w.MBox_Imp[1]->text(), "113/01/31");
  months(w, "112", "12", "113", "03");
  EXPECT_EQ(shown(w), QStringList({"112/12|5|1.00", "113/01|1,230|2.75", "113/02|0|0.00", "113/03|8|0.00", "||",
                                   "//總計//|1,243|3.75"}));
  EXPECT_EQ(w.periodText(), "112/12 ~ 113/03");
  // An end before the start: no month, the total row of nothing.
  months(w, "113", "05", "113", "01");
  EXPECT_EQ(shown(w), QStringList({"||", "//總計//|0|0.00"}));
}

TEST_F(StatsTest, MonthsReadAsRepublicOfChinaYears) {
  EXPECT_EQ(rocMonthText(QDate(2024, 5, 1)), "113/05");
  EXPECT_EQ(rocMonthText(QDate(2010, 12, 1)), "99/12");
  EXPECT_EQ(monthStart(QStringLiteral("2024"), QStringLiteral("05")), QDate(3935, 5, 1));
  EXPECT_EQ(monthStart(QString(), QStringLiteral("1")), QDate(1911, 1, 1));
  EXPECT_EQ(monthsBetween(QDate(2023, 12, 1), QDate(2024, 3, 1)), 4);
  frmDEwkAm w;
  for (const char* month : {"13", "ab", "1.5"}) {
    prompter->clear();
    months(w, "113", month, "113", "03");
    ASSERT_EQ(prompter->shown.size(), 1u) << month;
    EXPECT_EQ(prompter->last().text, "13 型態不符合");
    EXPECT_EQ(prompter->last().title, "錯誤");
    EXPECT_EQ(w.fa->Rows(), 1) << "no total row";
  }
}

TEST_F(StatsTest, ListsTheLoggedDaysOfThePeriod) {
  frmDEwkAm w;
  w.Opt[1]->setChecked(true);
  EXPECT_TRUE(w.Frame3->isHidden());
  const auto period = [&](const char* from, const char* to) {
    w.MBox_Imp[0]->setText(QString::fromUtf8(from));
    w.MBox_Imp[1]->setText(QString::fromUtf8(to));
    w.Cmd_RestView->click();
    return shown(w);
  };
  EXPECT_EQ(period("113/01/01", "113/01/31"), QStringList({"113/01/05|1,200|2.50", "113/01/20|30|0.25", "||",
                                                           "//總計//|1,230|2.75"}));
  EXPECT_EQ(w.periodText(), "113/01/01 ~ 113/01/31");
  // A blank from-date lists every day up to the to-date; a blank to-date, or bounds the wrong way round, none.
  EXPECT_EQ(period("", "113/01/05").size(), 4);
  EXPECT_EQ(period("113/01/01", ""), QStringList({"||", "//總計//|0|0.00"}));
  EXPECT_EQ(period("113/02/01", "113/01/01"), QStringList({"||", "//總計//|0|0.00"}));
}

TEST_F(StatsTest, ThePrintTakesTheGridAsShown) {
  frmDEwkAm w;
  // Before any run: one empty line.
  report::Table t = statsPrintRecord(*w.fa);
  ASSERT_EQ(t.rows.size(), 1u);
  EXPECT_EQ(t.rows[0][1].toString(), "");
  months(w, "113", "01", "113", "01");
  w.fa->setTextMatrix(1, 2, QStringLiteral("改"));
  t = statsPrintRecord(*w.fa);
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[0][2].toString(), "改");
  EXPECT_EQ(t.rows[2][1].toString(), "//總計//");
  report::Report r = statsReport(t, w.periodText(), 0);
  EXPECT_EQ(r.PaperSize, report::Paper::HalfLetter);
  EXPECT_EQ(r.pageHeader().control(QStringLiteral("Lab2")).Caption, "113/01 ~ 113/01");
}

}  // namespace
}  // namespace ganu::production::schedule::test
