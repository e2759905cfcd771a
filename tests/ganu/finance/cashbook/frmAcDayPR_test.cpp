// The monthly statistics: the months of a range, each month's figures equal to the sums of the stored journal
// pages and trade documents with and without the trade option, the totals as the sum of what is shown, a typed
// month that forms no date, the option kept, and the printout of every row.
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include "ganu/core/Session.h"
#include "ganu/finance/cashbook/MonthlyStatistics.h"
#include "ganu/finance/cashbook/frmAcDayPR.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"

namespace ganu::finance::cashbook::test {
namespace {

TEST(StatisticsMonths, RangesLabelsAndKeys) {
  EXPECT_EQ(StatisticsMonths(QDate(2023, 11, 1), QDate(2024, 2, 1)),
            (QStringList{QStringLiteral("112/11"), QStringLiteral("112/12"), QStringLiteral("113/01"),
                         QStringLiteral("113/02")}));
  EXPECT_TRUE(StatisticsMonths(QDate(2024, 5, 1), QDate(2024, 4, 1)).isEmpty());
  EXPECT_EQ(StatisticsMonths(QDate(2010, 12, 1), QDate(2010, 12, 1)), QStringList{QStringLiteral("99/12")});
  EXPECT_EQ(StatisticsMonths(QDate(2004, 1, 1), QDate(2024, 12, 1)).size(), 252);
  EXPECT_EQ(MonthKeyOfLabel(QStringLiteral("99/12")), QStringLiteral("09912"));
  EXPECT_EQ(StatisticsMonth(QStringLiteral("113"), QStringLiteral("05")), QDate(2024, 5, 1));
  EXPECT_FALSE(StatisticsMonth(QStringLiteral("113"), QStringLiteral("13")));
  EXPECT_FALSE(StatisticsMonth(QStringLiteral("abc"), QStringLiteral("05")));
  EXPECT_EQ(AmountText(-2.5), QStringLiteral("-3"));
  EXPECT_EQ(AmountText(1234), QStringLiteral("1,234"));
}

class StatisticsTest : public ganu::test::RecordTest {
 protected:
  StatisticsTest() {
    session.gCompanyName = QStringLiteral("甲公司");
    db::Connection& ac = *session.gConnAcct;
    // Receipts: two pages in 112/12, one in 113/01 (with fractions), none in 113/02.
    ac.execute(QStringLiteral("INSERT INTO 日常帳收款 (編號, 小計合, 稅金合, 總計合) VALUES "
                              "('11212001', 1000, 50, 1050), ('11212002', 234, 1184, 1418), ('11301001', 2.5, 0.5, 3)"));
    ac.execute(QStringLiteral("INSERT INTO 日常帳付款 (編號, 小計合, 稅金合, 總計合) VALUES "
                              "('11212001', 400, 20, 420), ('11301001', 2.5, 1234, 1236.5), ('11303001', 9, 9, 9)"));
    db::Connection& dv = *session.gConnTrade;
    dv.execute(QStringLiteral("INSERT INTO 出貨單 (編號, 日期, 總計) VALUES ('D1', 20231201, 5000), ('D2', 20231231, 700), "
                              "('D3', 20240115, 2.5), ('D4', 20240201, 999)"));
    dv.execute(QStringLiteral("INSERT INTO 銷退單 (編號, 日期, 總計) VALUES ('R1', 20231215, 200)"));
    dv.execute(QStringLiteral("INSERT INTO 進貨單 (編號, 日期, 總計) VALUES ('P1', 20231210, 3000), ('P2', 20240131, 100)"));
    dv.execute(QStringLiteral("INSERT INTO 進退單 (編號, 日期, 總計) VALUES ('Q1', 20240102, 40)"));
  }
  frmAcDayPR* open() {
    auto* w = new frmAcDayPR;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  static void range(frmAcDayPR* w, const char* y1, const char* m1, const char* y2, const char* m2) {
    w->Combo1->setEditText(QString::fromUtf8(y1));
    w->Combo2->setEditText(QString::fromUtf8(m1));
    w->Combo3->setEditText(QString::fromUtf8(y2));
    w->Combo4->setEditText(QString::fromUtf8(m2));
  }
  // The texts of columns 1 to 9 of a grid row, joined by blanks.
  static QString rowText(const frmAcDayPR* w, int row) {
    QStringList cells;
    for (int c = 1; c <= 9; ++c) cells << w->fa->TextMatrix(row, c);
    return cells.join(QLatin1Char(' '));
  }
  double sumOf(db::Connection& db, const char* sql) { return db.scalar(QString::fromUtf8(sql)).toDouble(); }
};

TEST_F(StatisticsTest, EachMonthEqualsTheSumsOfTheStoredPagesAndDocumentsWithAndWithoutTheTradeFigures) {
  frmAcDayPR* w = open();
  // The window opens on the month before this one (2024-01-15: December, the year left as it is).
  EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("113"));
  EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("12"));
  EXPECT_EQ(w->Combo1->count(), 21);
  EXPECT_EQ(w->fa->Rows(), 2);
  range(w, "112", "12", "113", "02");
  w->Check1->setChecked(false);
  w->RunMonthlyStatistics();
  ASSERT_EQ(w->fa->Rows(), 6);
  EXPECT_EQ(w->fa->TextMatrix(1, 2), QStringLiteral("小計合"));
  // Without the option: the journals' sums; the receipts' tax and total as plain numbers, the rest grouped.
  EXPECT_EQ(rowText(w, 2), QStringLiteral("112/12 1,234 1234 2468  400 20 420 2,048"));
  EXPECT_EQ(rowText(w, 3), QStringLiteral("113/01 3 0.5 3  3 1,234 1,237 -1,234"));  // 2.5 shows as 3
  EXPECT_EQ(rowText(w, 4), QStringLiteral("113/02 0 0 0  0 0 0 0"));
  // The total row adds what the months show.
  EXPECT_EQ(rowText(w, 5), QStringLiteral("合計： 1,237 1,235 2,471  403 1,254 1,657 814"));
  EXPECT_EQ(w->fa->TextMatrix(5, 4), QStringLiteral("2,471"));
  db::Connection& ac = *session.gConnAcct;
  EXPECT_EQ(sumOf(ac, "SELECT SUM(總計合) FROM 日常帳收款 WHERE 編號 LIKE '11212%'"), 2468);

  // With the option: the journal totals beside the month's net sales and purchases.
  w->Check1->setChecked(true);
  w->RunMonthlyStatistics();
  EXPECT_EQ(w->fa->TextMatrix(1, 2), QStringLiteral("日常帳合"));
  EXPECT_EQ(w->fa->TextMatrix(1, 7), QStringLiteral("進貨合計"));
  db::Connection& dv = *session.gConnTrade;
  const double decemberSales = sumOf(dv, "SELECT SUM(總計) FROM 出貨單 WHERE 日期 BETWEEN 20231201 AND 20231231") -
                               sumOf(dv, "SELECT SUM(總計) FROM 銷退單 WHERE 日期 BETWEEN 20231201 AND 20231231");
  EXPECT_EQ(decemberSales, 5500);
  EXPECT_EQ(rowText(w, 2), QStringLiteral("112/12 2,468 5,500 7,968  420 3,000 3,420 4,548"));
  EXPECT_EQ(rowText(w, 3), QStringLiteral("113/01 3 3 6  1,237 60 1,297 -1,291"));
  EXPECT_EQ(rowText(w, 4), QStringLiteral("113/02 0 999 999  0 0 0 999"));
  EXPECT_EQ(rowText(w, 5), QStringLiteral("合計： 2,471 6,502 8,973  1,657 3,060 4,717 4,256"));
  EXPECT_EQ(w->fa->CellForeColor(2, 2), QColor(0, 0, 227));
  EXPECT_EQ(w->fa->CellForeColor(2, 9), QColor(234, 0, 117));

  // A month that forms no date says so and leaves the grid as it was.
  range(w, "113", "13", "113", "02");
  prompter->clear();
  w->RunMonthlyStatistics();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(w->fa->Rows(), 6);
  // An end before the start: the headings and a total row of zeros.
  range(w, "113", "05", "113", "04");
  w->RunMonthlyStatistics();
  ASSERT_EQ(w->fa->Rows(), 3);
  EXPECT_EQ(rowText(w, 2), QStringLiteral("合計： 0 0 0  0 0 0 0"));
  w->close();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("AcDayPR"), QStringLiteral("0")),
            QStringLiteral("1"));
  delete w;
}

TEST_F(StatisticsTest, ThePrintoutCarriesEveryRowShownWithTheHeadingsOfTheLastRun) {
  frmAcDayPR* w = open();
  range(w, "104", "01", "113", "12");  // 120 months, over several pages
  w->Check1->setChecked(true);
  w->RunMonthlyStatistics();
  ASSERT_EQ(w->fa->Rows(), 2 + 120 + 1);
  w->Check1->setChecked(false);  // toggling after the run changes nothing printed
  const QString text = ganu::test::printToPdf(session, tempPath(QStringLiteral("out/statistics")), 3,
                                              [w] { w->PrintStatistics(); });
  ASSERT_FALSE(text.isEmpty());
  for (int row = 2; row < w->fa->Rows(); ++row)
    EXPECT_TRUE(text.contains(w->fa->TextMatrix(row, 1))) << row;
  for (const char* expected : {"日常帳收付統計", "甲公司", "日常帳合", "銷貨合計", "進貨合計", "盈虧", "合計：", "7,968", "4,247"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  delete w;
}

}  // namespace
}  // namespace ganu::finance::cashbook::test
