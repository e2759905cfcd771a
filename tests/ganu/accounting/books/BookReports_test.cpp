// The books' printouts: every voucher number prints whole, so that vouchers 0001-0009 of a day stay apart.
#include "ganu/accounting/books/BookReports.h"

#include "ganu/accounting/books/Books.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/report/Fonts.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/LaidOut.h"
#include "tests/support/PdfText.h"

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

// Where a text of a laid-out page prints: from its box's left edge to its text's end, within the box.
int inkRight(const report::Item& it) { return it.rect.x() + std::min(report::textWidth(it.text, it.font), it.rect.width()); }

// The journal's heading on a print of many pages: the title, "列印日期：" and the print date where the journal's
// layout places them, "頁次：" right of the date with room between them, and the page numbers "1 / N" whole in one
// box from the caption's text to the paper's edge less the margin: room for the thousands of pages with the print
// options' margin, for tens of thousands on paper without one. The PDF's line reads the three texts apart.
TEST_F(BookReportsTest, TheJournalsPageNumbersPrintWholeWithinThePaper) {
  BookRows lines;
  for (int i = 1; i <= 500; ++i)
    lines.push_back({{QStringLiteral("113/03/15"), QStringLiteral("轉帳"), QStringLiteral("11303150001"),
                      QStringLiteral("1101"), QStringLiteral("現金"), QStringLiteral("借"), QStringLiteral("貨款"),
                      QStringLiteral("1,234.00"), QString(), QString()}});
  const PrintRows rows{lines.source(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
  const QString title = QStringLiteral("日 記 簿 作 業 報 表");
  for (const int margin : {600, 0}) {
    SCOPED_TRACE(margin);
    session.gLeftMargin = margin;
    const report::PagedReport paged(RptAccDateWK(title, QStringList(), rows));
    ASSERT_GE(paged.pageCount(), 10);
    const report::Document frame = paged.frame();
    const std::vector<report::Page> pages = paged.pages(1, 1);
    const auto item = [&](const char* name) -> const report::Item& {
      const std::vector<const report::Item*> found = pages.at(0).find(QString::fromLatin1(name));
      EXPECT_EQ(found.size(), 1u) << name;
      return *found.at(0);
    };
    const report::Item &heading = item("Label2"), &dateCaption = item("Label3"), &date = item("Label4"),
                       &caption = item("Label30"), &n = item("Label14");
    EXPECT_EQ(heading.rect.x(), margin + 4080);
    EXPECT_EQ(dateCaption.rect.x(), margin + 7215);
    EXPECT_EQ(date.rect.x(), margin + 8460);
    EXPECT_LE(report::textWidth(date.text, date.font), date.rect.width()) << date.text.toStdString();
    constexpr int kGap = 100;  // 5 points: a blank of the heading's 12-point texts
    EXPECT_GE(dateCaption.rect.x() - inkRight(heading), kGap);
    EXPECT_GE(caption.rect.x() - inkRight(date), kGap);
    EXPECT_GE(n.rect.x(), caption.rect.x() + report::textWidth(caption.text, caption.font));
    EXPECT_EQ(n.text, QStringLiteral("1 / %1").arg(paged.pageCount()));
    EXPECT_EQ(n.rect.x() + n.rect.width(), frame.pageSize.width());
    for (const char* longest : {"8860 / 8860", margin == 0 ? "72000 / 72000" : "9999 / 9999"})
      EXPECT_LE(report::textWidth(QString::fromLatin1(longest), n.font), n.rect.width()) << longest;
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("journal.pdf"));
  report::exportPdf(RptAccDateWK(title, QStringList(), rows), path);
  const QString text = ganu::test::pdfText(path, ganu::test::Blanks::Kept);
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("報\\s*表\\s+列印日期：\\s*\\S+\\s+頁次：\\s*1 / \\d+"))))
      << text.left(300).toStdString();
}

}  // namespace
}  // namespace ganu::books::test
