// The printouts of the write-off and the statistics: feeds of the grids as they stand (past 32,767 rows), the
// captions of each kind and layout, the date filter, the empty print, and the reports written to PDF.
#include "ganu/finance/writeoffs/WriteOffReports.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "ganu/finance/writeoffs/frmFCkMb.h"
#include "ganu/finance/writeoffs/frmFPRSQ.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/finance/writeoffs/WriteOffFixture.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/LaidOut.h"

namespace ganu::finance::writeoffs::test {
namespace {

class WriteOffReportTest : public WriteOffTest {
 protected:
  // Only C01 gets a payment date and a cheque number, so a print filtered by date can tell it from
  // C02. The two open amounts make the 5,700 looked for in the printouts.
  WriteOffReportTest() {
    session.gCompanyName = QStringLiteral("甲公司");
    statement(StatementKind::Receivable, QStringLiteral("1130101-C01"), 0, 5000, 5000);
    statement(StatementKind::Receivable, QStringLiteral("1130101-C02"), 0, 700, 700);
    statement(StatementKind::Payable, QStringLiteral("1130101-S01"), 0, 2000, 2000);
    // Set by a separate update because statement() does not write these columns.
    session.gConnStmt->execute(QStringLiteral("UPDATE 應收對帳單 SET 入帳 = 1, 收款日 = 20240110, 支票號碼 = 'AB1' WHERE 編號 = '1130101-C01'"));
  }
  // Hands back the text of the printed PDF, which the tests search; an empty string stands for a
  // print that produced nothing.
  QString pdf(const QString& name, const std::function<void()>& print) {
    return ganu::test::printToPdf(session, tempPath(name), 3, print);
  }
};

TEST_F(WriteOffReportTest, TheWriteOffPrintsItsGridWithTheCaptionsOfTheKind) {
  frmFCkMb w;
  setMonth(w.Combo1, w.Combo2, "113", "01");
  w.LoadWriteOffStatements();
  const std::vector<QStringList> feed = WriteOffFeed(*w.fa);
  // Two statements and the totals row; the grid's heading row is not part of the feed.
  ASSERT_EQ(feed.size(), 3u);
  // Value n comes from grid column n + 1, so the cheque number of column 11 is at index 10. The
  // tick of column 15 arrives as "V", and the totals row has an empty text there.
  EXPECT_EQ(feed[0], (QStringList{"1130101-C01", "大同", "5,000", "5,000", "0", "0", "0", "0", "2024/01/10", "", "AB1", "", "", "",
                                  "V"}));
  EXPECT_EQ(feed[2].value(0), QStringLiteral("//合計//"));
  EXPECT_EQ(feed[2].value(14), QString());

  // The second argument picks the layout: true gives the plain report title, false the title of
  // the write-off run, whose pages carry no Text10.
  const report::Document payable = report::laidOut(RptFCkMb(StatementKind::Payable, true, WriteOffFeed(*w.fa2), QStringLiteral("113年01月")));
  const report::Page& p = payable.pages[0];
  EXPECT_EQ(p.texts(QStringLiteral("Label2")), QStringList{QStringLiteral("應付款報表")});
  EXPECT_EQ(p.texts(QStringLiteral("Lab22")), QStringList{QStringLiteral("廠商")});
  EXPECT_EQ(p.texts(QStringLiteral("Lab25")), QStringList{QStringLiteral("本期付款")});
  EXPECT_EQ(p.texts(QStringLiteral("Label5")), QStringList{QStringLiteral("付款日")});
  EXPECT_EQ(p.texts(QStringLiteral("Lab2")), QStringList{QStringLiteral("113年01月")});
  const report::Document receivable = report::laidOut(RptFCkMb(StatementKind::Receivable, false, feed, QStringLiteral("113年01月")));
  const report::Page& r = receivable.pages[0];
  EXPECT_EQ(r.texts(QStringLiteral("Label2")), QStringList{QStringLiteral("應收款沖帳作業報表")});
  EXPECT_EQ(r.texts(QStringLiteral("Lab22")), QStringList{QStringLiteral("客戶名稱")});
  EXPECT_EQ(r.texts(QStringLiteral("Text9")), (QStringList{"V", "", ""}));
  EXPECT_TRUE(r.texts(QStringLiteral("Text10")).isEmpty());

  // Printed: the designed layout, then the cheque line; a date filter keeps only that day's rows.
  QString text = pdf(QStringLiteral("rptfckmb"), [&] { w.Cmd_Print->click(); });
  for (const char* expected : {"應收款沖帳作業報表", "1130101-C02", "//合計//", "5,700", "113年01月"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  // Saved only after the first print, because the same window must pick the settings up at the
  // next click. With 20240110 as the date just C01 matches; C02 has no such payment date, and the
  // totals row is left out too.
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1901"), QStringLiteral("1"));
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1902"), QStringLiteral("1"));
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1903"), QStringLiteral("20240110"));
  text = pdf(QStringLiteral("rptfckmb2"), [&] { w.Cmd_Print->click(); });
  for (const char* expected : {"應收款報表", "支票號碼", "AB1", "1130101-C01"}) EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  EXPECT_FALSE(text.contains(QStringLiteral("1130101-C02")));
  EXPECT_FALSE(text.contains(QStringLiteral("//合計//")));
  // One day later no statement matches, so the click must end in the message and leave no printed
  // text.
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1903"), QStringLiteral("20240111"));
  EXPECT_EQ(pdf(QStringLiteral("none"), [&] { w.Cmd_Print->click(); }), QString());
  EXPECT_EQ(prompter->last().text, QStringLiteral("無資料列印！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("列印"));
}

TEST_F(WriteOffReportTest, TheStatisticsPrintTheirGridsSummaryAndDetail) {
  frmFPRSQ w;
  setMonth(w.Combo1, w.Combo2, "113", "01");
  w.restView();
  QString text = pdf(QStringLiteral("rptfprsq"), [&] { w.printGrid(); });
  for (const char* expected : {"應收付款統計報表", "客戶名稱", "1130101-C01", "大同公司", "合計：", "5,700", "113年01月"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  // The selected tab decides which side is printed; it goes back to 0 below before the detail is
  // checked.
  w.SSTab1->setCurrentIndex(1);
  text = pdf(QStringLiteral("rptfprsq-payable"), [&] { w.printGrid(); });
  EXPECT_TRUE(text.contains(QStringLiteral("本期應付")));
  EXPECT_TRUE(text.contains(QStringLiteral("永豐公司")));

  w.Op[1]->setChecked(true);
  w.SSTab1->setCurrentIndex(0);
  // Printed before the detail was filled, the print follows the grids as they are laid out.
  EXPECT_EQ(StatisticsFeed(*w.fa, true).columns.size(), 1 + 7);
  w.restView();
  // Taken again after restView(), since a feed copies the grid as it is at the time of the call.
  const report::Table feed = StatisticsFeed(*w.fa, true);
  QStringList first;
  // Column 0 of the feed is the running number, so the grid's cells start at 1.
  for (int c = 1; c <= 7; ++c) first << feed.value(0, c).toString();
  EXPECT_EQ(first, (QStringList{"1130101-C01", "公司名稱：", "大同公司", "", "", "", ""}));
  text = pdf(QStringLiteral("rptfprsq2"), [&] { w.printGrid(); });
  // The grid writes this pair with blanks around the slash; the printed text is expected without
  // them.
  for (const char* expected : {"應收付款統計報表", "品項", "應收/未收：", "5,000/5,000"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

// A feed counts its rows past 32,767, in grid order.
TEST_F(WriteOffReportTest, FeedsGoPastThe16BitRowCount) {
  grid::FlexGrid g;
  g.setCols(16);
  // Row 0 is the heading, which leaves 33,001 data rows, more than the 32,767 a signed 16-bit
  // counter can hold.
  g.setRows(33002);
  // Matches the write-off grid, whose column 15 holds the tick.
  g.setColDataType(15, grid::ColType::Check);
  // Each row carries its own number, so the last value of a feed shows both that no row was lost
  // and that the order was kept.
  for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, 1, QString::number(r));
  const std::vector<QStringList> feed = WriteOffFeed(g);
  ASSERT_EQ(feed.size(), 33001u);
  EXPECT_EQ(feed.back().value(0), QStringLiteral("33001"));
  // The report adds its own running number in front of the feed's values, so that counter has to
  // pass the limit as well.
  const report::Report r = RptFCkMb(StatementKind::Receivable, false, feed, QString());
  ASSERT_EQ(r.dataSource().rows.size(), 33001u);
  EXPECT_EQ(r.dataSource().rows.back().at(0).toInt(), 33001);  // SNu
  const report::Table statistics = StatisticsFeed(g, false);
  EXPECT_EQ(statistics.rowCount(), 33001);
  // Feed rows count from 0, so index 33000 is the last row and carries number 33001.
  EXPECT_EQ(statistics.value(33000, 0).toInt(), 33001);  // SNu
  EXPECT_EQ(statistics.value(33000, 1).toString(), QStringLiteral("33001"));
}

}  // namespace
}  // namespace ganu::finance::writeoffs::test
