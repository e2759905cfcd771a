// The books' printouts: every voucher number prints whole, so that vouchers 0001-0009 of a day stay apart.
#include "ganu/accounting/books/BookReports.h"

#include "ganu/accounting/books/Books.h"

#include "platform/report/Fonts.h"
#include "platform/report/Report.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/LaidOut.h"

namespace ganu::books::test {
namespace {

using BookReportsTest = ganu::test::DocumentTest;

TEST_F(BookReportsTest, TheJournalPrintsEachElevenDigitVoucherNumberWhole) {
  const QStringList captions{QStringLiteral("日  期"), QStringLiteral("傳票別"), QStringLiteral("傳票編號"), QStringLiteral("科目編號"),
                             QStringLiteral("科目名稱"), QStringLiteral("借貸"),   QStringLiteral("摘要"),     QStringLiteral("借方金額"),
                             QStringLiteral("貸方金額"), QString()};
  BookRows lines;
  for (int i = 1; i <= 9; ++i)
    lines.push_back({{QStringLiteral("113/03/15"), QStringLiteral("轉帳"), QStringLiteral("1130315000%1").arg(i),
                      QStringLiteral("1101"), QStringLiteral("現金"), QStringLiteral("借"), QStringLiteral("貨款"),
                      QStringLiteral("1,234,567.00"), QString(), QString()}});
  const PrintRows rows{lines.source(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
  const report::Document doc = report::laidOut(RptAccDateWK(QStringLiteral("日 記 簿 作 業 報 表"), captions, rows));
  QStringList numbers;
  for (const report::Item* it : doc.pages.at(0).find(QStringLiteral("Text3"))) {
    numbers << it->text;
    EXPECT_LE(report::textWidth(it->text, it->font), it->rect.width()) << it->text.toStdString();
  }
  EXPECT_EQ(numbers.size(), 9);
  EXPECT_EQ(numbers.first(), QStringLiteral("11303150001"));
  EXPECT_EQ(numbers.last(), QStringLiteral("11303150009"));
}

// The journal's page line on a print of 11 pages with the print options' left margin: "頁次：1 / 11" in one box that
// lies within the paper and holds the numbers of a 2,000,000-line journal (72,000 pages and more), right of the
// label's text.
TEST_F(BookReportsTest, TheJournalsPageNumbersPrintWholeWithinThePaper) {
  session.gLeftMargin = 600;
  BookRows lines;
  for (int i = 1; i <= 500; ++i)
    lines.push_back({{QStringLiteral("113/03/15"), QStringLiteral("轉帳"), QStringLiteral("11303150001"),
                      QStringLiteral("1101"), QStringLiteral("現金"), QStringLiteral("借"), QStringLiteral("貨款"),
                      QStringLiteral("1,234.00"), QString(), QString()}});
  const PrintRows rows{lines.source(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
  const report::PagedReport paged(RptAccDateWK(QStringLiteral("日 記 簿 作 業 報 表"), QStringList(), rows));
  ASSERT_GE(paged.pageCount(), 10);
  const report::Document frame = paged.frame();
  const std::vector<report::Page> pages = paged.pages(1, 1);
  const std::vector<const report::Item*> label = pages.at(0).find(QStringLiteral("Label30"));
  const std::vector<const report::Item*> numbers = pages.at(0).find(QStringLiteral("Label14"));
  ASSERT_EQ(label.size(), 1u);
  ASSERT_EQ(numbers.size(), 1u);
  const report::Item& n = *numbers.front();
  EXPECT_EQ(n.text, QStringLiteral("1 / %1").arg(paged.pageCount()));
  EXPECT_LE(n.rect.x() + n.rect.width(), frame.pageSize.width());
  EXPECT_GE(n.rect.x(), label.front()->rect.x() + report::textWidth(label.front()->text, label.front()->font));
  for (const QString& longest : {n.text, QStringLiteral("8860 / 8860"), QStringLiteral("72000 / 72000")})
    EXPECT_LE(report::textWidth(longest, n.font), n.rect.width()) << longest.toStdString();
}

}  // namespace
}  // namespace ganu::books::test
