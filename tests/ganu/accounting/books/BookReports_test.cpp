// The books' printouts: every voucher number prints whole, so that vouchers 0001-0009 of a day stay apart.
#include "ganu/accounting/books/BookReports.h"

#include "ganu/accounting/books/Books.h"

#include "platform/report/Fonts.h"
#include "tests/support/RecordFixture.h"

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
  const report::Document doc = RptAccDateWK(QStringLiteral("日 記 簿 作 業 報 表"), captions, rows).layout();
  QStringList numbers;
  for (const report::Item* it : doc.pages.at(0).find(QStringLiteral("Text3"))) {
    numbers << it->text;
    EXPECT_LE(report::textWidth(it->text, it->font), it->rect.width()) << it->text.toStdString();
  }
  EXPECT_EQ(numbers.size(), 9);
  EXPECT_EQ(numbers.first(), QStringLiteral("11303150001"));
  EXPECT_EQ(numbers.last(), QStringLiteral("11303150009"));
}

}  // namespace
}  // namespace ganu::books::test
