// The statement printouts: every line of a long statement on the pages of each printout, the kind's texts, the
// partner's print copy staged once for several statements, the labels and cover pages, and the print command.
#include "ganu/finance/statements/StatementPrint.h"

#include <QDir>
#include <QFile>

#include "ganu/core/Session.h"
#include "ganu/finance/statements/StatementBuild.h"
#include "ganu/print/staging/Stagings.h"
#include "platform/report/Output.h"
#include "platform/settings/Settings.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/LaidOut.h"

namespace ganu::finance::statements::test {
namespace {

// Checks what the statement printouts put on paper, from rows inserted into the test databases to
// the text read back from an exported PDF. A test inserts statements, stages the print copy,
// builds a report or its records from the statement numbers, and then inspects the table, the
// laid-out pages or the PDF text. Staging has to come first, because the report draws on the
// staged copy. Receivables and payables use the same partner codes and statement numbers in
// separate tables, so one loop can put both kinds through the same checks.
QString u8(const char* text) { return QString::fromUtf8(text); }

// Googletest constructs the fixture anew for each test, so the two partners are there every time
// and a test adds just the statements it needs.
class StatementPrintTest : public ganu::test::DocumentTest {
 protected:
  // With gYMDate at 1 the expected dates read 113/02/01 rather than 2024/02/01. P1 has differing
  // company and invoice addresses so that a test can tell which one was printed; P2 has no invoice
  // address and zero credit days.
  StatementPrintTest() {
    session.gYMDate = 1;
    session.gCompanyName = u8("大同機械");
    for (const char* master : {"客戶", "廠商"}) {
      // The two masters differ here in one column, the person in charge, so its name is chosen per
      // master and the same INSERT serves both.
      const QString person = QString::fromUtf8(master) == u8("客戶") ? u8("業務員") : u8("採購員");
      session.gConnMaster->execute(
          QStringLiteral("INSERT INTO %1 (編號, 名稱, 公司郵號, 公司地址, 電話, 發票郵號, 發票地址, 月結天數, %2) VALUES "
                         "('P1', '永豐五金', '100', '台北市中正路1號', '02-2345', '104', '台北市民生路2號', 30, '林美'), "
                         "('P2', '順發行', '300', '新竹市光復路3號', '03-5678', '', '', 0, '')")
              .arg(QString::fromUtf8(master), person));
    }
  }

  // A statement of partner P1 or P2 with `lines` lines, numbered N001, N002, ...
  void statement(StatementKind kind, const QString& number, int lines, double forward = 1000, double added = 5000,
                 double allowance = 200) {
    const StatementTables& t = tablesOf(kind);
    // The partner code is taken from the number, so the number alone decides whose statement this
    // is. The stored total of 99999 deliberately disagrees with the parts: with the defaults they
    // give 5250 + 1000 - 200 = 6050, and a printout showing 99,999 has used the stored column.
    session.gConnStmt->execute(QStringLiteral("INSERT INTO %1 (編號, %2, 開始日, 結束日, 上期款, 本期增加, 稅額, 本期新增, "
                                              "折讓款, %3, 備註) VALUES (?, ?, 20240201, 20240229, ?, ?, 250, ?, ?, 99999, ?)")
                                   .arg(t.header, t.partnerCode, t.total),
                               {number, StatementPartner(number), forward, added, added + 250, allowance, u8("月底前付清")});
    for (int i = 1; i <= lines; ++i)
      session.gConnStmt->execute(
          QStringLiteral("INSERT INTO %1 (編號, 項次, 日期, 單號, 品項, 數量, 單位, 單價, 小計, 稅金, 結帳) "
                         "VALUES (?, ?, 20240215, ?, ?, 3, '個', 1234.5, 3703.5, 185, ?)")
              .arg(t.lines),
          {number, i, QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')), u8("六角螺栓M%1").arg(i), i % 2});
  }

  // Returns the number of statements staged. The month is split by position, so "11302" becomes
  // year "113" and month "02"; it must have a three-digit year. With single set, callers pass the
  // one number to stage as shown; for a whole month they pass it empty.
  int stage(StatementKind kind, bool single, const QString& shown, const QString& month = QStringLiteral("11302")) {
    print::staging::StatementOptions o;
    o.kind = tablesOf(kind).header;
    o.single = single;
    o.shownNumber = shown;
    o.year = month.left(3);
    o.month = month.mid(3);
    return print::staging::stageStatementPrint(o);
  }

  // Exports the report and returns the text of the file, so the checks see what was really
  // written. The folder is created first because the temporary path gains an "out" level.
  QString pdf(const report::Report& r, const QString& name) {
    const QString path = tempPath(QStringLiteral("out/") + name + QStringLiteral(".pdf"));
    QDir().mkpath(QFileInfo(path).path());
    report::exportPdf(r, path);
    return ganu::test::pdfText(path);
  }
};

TEST_F(StatementPrintTest, EveryLineOfALongStatementPrintsInEachLayoutUnderTheKindsTexts) {
  for (StatementKind kind : {StatementKind::Receivable, StatementKind::Payable}) {
    statement(kind, QStringLiteral("1130201-P1"), 45);
    statement(kind, QStringLiteral("1130202-P1"), 2);  // a second statement of the partner in the month
    statement(kind, QStringLiteral("1130201-P9"), 1);  // a partner the master no longer has
    // P9 still counts here: staging and the number list take all three statements, and the one
    // without a partner drops out later, when the report's rows are formed.
    ASSERT_EQ(stage(kind, false, {}), 3);
    const QStringList numbers = StatementNumbersToPrint(kind, false, {}, QStringLiteral("11302"));
    ASSERT_EQ(numbers.size(), 3);
    const bool receivable = kind == StatementKind::Receivable;
    StatementPrintOptions options;
    for (StatementLayout layout : {StatementLayout::Lines, StatementLayout::LinesInLine, StatementLayout::Summary}) {
      const report::Report r = StatementReport(kind, numbers, layout, options);
      SCOPED_TRACE(r.Name.toStdString() + (receivable ? " receivable" : " payable"));
      ASSERT_EQ(r.dataSource().rows.size(), 2u);  // P9 is left out, P1's two statements each print
      const report::Document doc = report::laidOut(r);
      const QString text = pdf(r, r.Name + (receivable ? u8("R") : u8("P")));
      EXPECT_TRUE(text.contains(receivable ? u8("應收帳款對帳單") : u8("應付帳款對帳單")));
      EXPECT_TRUE(text.contains(u8("大同機械")));
      // The customer's signature box belongs to the receivable printout alone, so its presence
      // must equal the kind.
      EXPECT_EQ(text.contains(u8("客戶簽收")), receivable);
      EXPECT_TRUE(text.contains(receivable ? u8("客戶名稱：永豐五金") : u8("廠商名稱：永豐五金")));
      // 本期新增 + 上期款 - 折讓款, whatever the stored total; the period in ROC dates; the title's year and month.
      EXPECT_TRUE(text.contains(receivable ? u8("本期應收：6,050") : u8("本期應付：6,050")));
      EXPECT_FALSE(text.contains(u8("99,999")));
      EXPECT_TRUE(text.contains(u8("113/02/01~113/02/29")));
      EXPECT_TRUE(text.contains(u8("113年02月")));
      EXPECT_TRUE(text.contains(u8("月底前付清")));
      // The summary has one page per statement, two in all, and no detail lines. The loop moves on
      // here because the checks below look for line numbers that this layout must not contain.
      if (layout == StatementLayout::Summary) {
        EXPECT_EQ(doc.pageCount(), 2);
        EXPECT_FALSE(text.contains(u8("N001")));
        continue;
      }
      // Two statements would fill two pages if each fitted on one, so more than two proves that
      // the 45 lines ran over a page break, which is where lines could get lost.
      EXPECT_GT(doc.pageCount(), 2);
      int position = 0;
      // Each search starts where the previous number was found, so a line printed out of order is
      // not found. After a miss the position stays put, and the remaining lines are still checked
      // on their own.
      for (int i = 1; i <= 45; ++i) {
        const QString line = QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'));
        const int at = text.indexOf(line, position);
        EXPECT_GE(at, 0) << line.toStdString() << " missing or out of order";
        if (at >= 0) position = at;
      }
      EXPECT_TRUE(text.contains(u8("六角螺栓M45")));
      // A subtotal of 3703.5 rounded to a whole number would read 3,704, so this text shows that
      // the default options do not round it up.
      EXPECT_TRUE(text.contains(u8("3,703")));
    }
  }
}

// A line's document number prints whole in both line layouts: the mark and every digit, on the box's one line.
TEST_F(StatementPrintTest, TheDocumentNumberOfALinePrintsWhole) {
  for (StatementKind kind : {StatementKind::Receivable, StatementKind::Payable}) {
    statement(kind, QStringLiteral("1130201-P1"), 1);
    const QString docNo = kind == StatementKind::Receivable ? u8("銷11302150001") : u8("進11302150001");
    // The update has no WHERE clause and relies on the table holding just the one line inserted
    // above.
    session.gConnStmt->execute(QStringLiteral("UPDATE %1 SET 單號 = ?").arg(tablesOf(kind).lines), {docNo});
    ASSERT_EQ(stage(kind, true, QStringLiteral("1130201-P1")), 1);
    for (StatementLayout layout : {StatementLayout::Lines, StatementLayout::LinesInLine}) {
      const report::Report r = StatementReport(kind, {QStringLiteral("1130201-P1")}, layout, StatementPrintOptions{});
      SCOPED_TRACE(r.Name.toStdString());
      const report::Document doc = report::laidOut(r);
      int found = 0;
      // The item must carry the full text and also fit its box: an item can hold every character
      // and still be wider than its rectangle, so finding the text is not enough. Exactly one
      // match also rules out a number split over two items.
      for (size_t k = 0; k < doc.pages.at(0).items.size(); ++k) {
        const report::Item it = doc.pages[0].items.item(k);
        if (it.text != docNo) continue;
        ++found;
        EXPECT_LE(report::textWidth(it.text, it.font), it.rect.width()) << it.control.toStdString();
      }
      EXPECT_EQ(found, 1);
      EXPECT_TRUE(pdf(r, r.Name + QStringLiteral("-number")).contains(docNo));
    }
  }
}

TEST_F(StatementPrintTest, WholeSubtotalsAndTheSettledMarkFollowTheirSettings) {
  statement(StatementKind::Receivable, QStringLiteral("1130201-P1"), 2);
  stage(StatementKind::Receivable, true, QStringLiteral("1130201-P1"));
  session.gPriceFmt = QStringLiteral("0.00");
  // The last argument asks for whole subtotals. It turns 3703.5 into 3,704 but leaves the unit
  // price to gPriceFmt, hence 1,234.50 in the same row.
  const report::Table whole = StatementPrintRecords(StatementKind::Receivable, {QStringLiteral("1130201-P1")}, true, true);
  ASSERT_EQ(whole.children.size(), 1u);
  const report::Table& lines = whole.children[0];
  // Looks a cell up by column name, so the checks do not depend on the order of the columns.
  const auto cell = [&](int row, const char* column) { return lines.rows[size_t(row)][size_t(lines.columnIndex(u8(column)))].toString(); };
  EXPECT_EQ(cell(0, "小計"), QStringLiteral("3,704"));
  EXPECT_EQ(cell(0, "單價"), QStringLiteral("1,234.50"));
  EXPECT_EQ(cell(0, "稅金"), QStringLiteral("185"));
  EXPECT_EQ(cell(0, "結帳"), u8("ˇ"));
  // An unsettled line gives a single space, not an empty string.
  EXPECT_EQ(cell(1, "結帳"), QStringLiteral(" "));
  const report::Table decimals = StatementPrintRecords(StatementKind::Receivable, {QStringLiteral("1130201-P1")}, true, false);
  // The column index comes from the other table, which works because both calls give the same
  // columns in the same order.
  EXPECT_EQ(decimals.children[0].rows[0][size_t(lines.columnIndex(u8("小計")))].toString(), QStringLiteral("3,703.50"));
  EXPECT_EQ(whole.rows[0][size_t(whole.columnIndex(u8("月結天數")))].toString(), u8("30 天"));
  // The settled column of the in-line layout shows when the column settings show it.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PrSetPrt1"), QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,"));
  const QString text = pdf(StatementReport(StatementKind::Receivable, {QStringLiteral("1130201-P1")},
                                           StatementLayout::LinesInLine, {}),
                           QStringLiteral("settled"));
  EXPECT_TRUE(text.contains(u8("ˇ")));
  // The same column settings are still in force here, yet the mark stays away: this layout does
  // not print the settled column.
  EXPECT_FALSE(pdf(StatementReport(StatementKind::Receivable, {QStringLiteral("1130201-P1")}, StatementLayout::Lines, {}),
                   QStringLiteral("own"))
                   .contains(u8("ˇ")));
}

// The line a document's discount gets under the document-totals rules prints as its document's: with its date and
// number, saying what it is, without quantity or unit price; in every printout, which all bind these rows.
TEST_F(StatementPrintTest, ADocumentsDiscountLinePrintsAsItsDocuments) {
  session.gPriceFmt = QStringLiteral("0.00");
  // The document's figures agree with its line: 300 less the discount 30 and the allowance 20 is
  // 250, and 250 plus tax 13 is 263. Both deductions are expected together as one printed line of
  // -50.
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 日期, 合計, 稅金, 總計, 折扣款, 折讓額, 對帳單號) "
                                             "VALUES ('D1', 'P1', 20240212, 250, 13, 263, 30, 20, '未入帳')"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單明細 (編號, 項次, 品號, 品名, 數量, 單位, 單價, 小計) VALUES "
                                             "('D1', 1, 'A1', '螺絲', 3, '個', 100, 300)"));
  BuildOptions o;
  o.month = QStringLiteral("11302");
  o.taxSum = TaxSum::DocumentsOwn;
  o.taxRate = 0.05;
  // This statement comes from the real build instead of the fixture's inserts, because the
  // discount line is something the build adds. It gets the number 1130201-P1, which the staging
  // below relies on.
  ASSERT_EQ(BuildStatement(o, Party{QStringLiteral("P1"), u8("永豐五金")}, 20240201, 20240229).statements, 1);
  ASSERT_EQ(stage(StatementKind::Receivable, true, QStringLiteral("1130201-P1")), 1);
  const report::Table t = StatementPrintRecords(StatementKind::Receivable, {QStringLiteral("1130201-P1")}, true);
  ASSERT_EQ(t.children.size(), 1u);
  const report::Table& lines = t.children[0];
  QStringList printed;
  for (const auto& row : lines.rows) {
    QStringList cells;
    for (const char* c : {"日期", "單號", "品項", "數量", "單價", "小計"}) cells << row[size_t(lines.columnIndex(u8(c)))].toString();
    printed << cells.join('|');
  }
  // Quantity and unit price of the discount line are single spaces, so a zero printed there would
  // fail the comparison.
  EXPECT_EQ(printed, (QStringList{u8("113/02/12|銷D1|A1　螺絲|3.00|100.00|300.00"), u8("113/02/12|銷D1|折扣、折讓| | |-50.00")}));
  EXPECT_TRUE(pdf(StatementReport(StatementKind::Receivable, {QStringLiteral("1130201-P1")}, StatementLayout::Lines, {}),
                  QStringLiteral("discount"))
                  .contains(u8("折扣、折讓")));
}

TEST_F(StatementPrintTest, LabelsAndCoverPagesGoOncePerPartnerWithTheTelephoneOnlyWhenAsked) {
  for (StatementKind kind : {StatementKind::Receivable, StatementKind::Payable}) {
    statement(kind, QStringLiteral("1130201-P1"), 1);
    statement(kind, QStringLiteral("1130202-P1"), 1);
    statement(kind, QStringLiteral("1130201-P2"), 1);
    stage(kind, false, {});
    StatementPrintOptions options;
    for (StatementLayout layout : {StatementLayout::Labels, StatementLayout::CoverPages})
      for (bool telephone : {false, true}) {
        options.coverTelephone = telephone;
        // No statement numbers are passed, yet both partners are expected, so these two layouts do
        // not take their partners from that list.
        const report::Report r = StatementReport(kind, {}, layout, options);
        const QString text = pdf(r, QStringLiteral("%1-%2").arg(r.Name).arg(telephone));
        SCOPED_TRACE(r.Name.toStdString());
        // P1 has two statements in the month, so a printout made per statement would show the name
        // twice.
        EXPECT_EQ(text.count(u8("永豐五金")), 1);
        EXPECT_EQ(text.count(u8("順發行")), 1);
        // This is the company address with its postal code; the invoice address would begin with
        // 104.
        EXPECT_TRUE(text.contains(u8("100台北市中正路1號")));
        EXPECT_EQ(text.contains(u8("TEL：02-2345")), telephone);
        if (layout == StatementLayout::CoverPages) {
          EXPECT_EQ(report::laidOut(r).pageCount(), 2);
          EXPECT_TRUE(text.contains(u8("大同機械")));
        }
      }
  }
}

TEST_F(StatementPrintTest, ThePrintCommandPrintsTheShownStatementOrTheMonthAndNothingWhenCancelled) {
  statement(StatementKind::Payable, QStringLiteral("1130201-P1"), 3);
  statement(StatementKind::Payable, QStringLiteral("1130201-P2"), 3);
  // Runs the command with the print dialog replaced by the second callback, which leaves behind
  // what the dialog would: the saved options and the staged copy. The mode says how the dialog
  // ends, -1 being the cancelled case, and both arguments go into the path so that the runs do not
  // share output.
  const auto command = [&](int mode, bool single) {
    return ganu::test::printToPdf(
        session, tempPath(QStringLiteral("out/command%1%2").arg(mode).arg(single)), mode,
        [&] { PrintStatements(StatementKind::Payable, QStringLiteral("1130201-P2"), nullptr); },
        [&](const records::PrintRequest& r) {
          EXPECT_EQ(r.kind, u8("應付對帳單"));
          EXPECT_EQ(r.defaultPage, 2);
          // What the dialog leaves on OK: its options and the staged print copy.
          platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt9"), single ? QStringLiteral("1") : QStringLiteral("0"));
          platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt10"), QStringLiteral("11302"));
          stage(StatementKind::Payable, single, r.shownNumber);
        });
  };
  // Cancelling must leave no text at all, although a statement is shown and could be printed.
  EXPECT_EQ(command(-1, true), QString());
  const QString shown = command(3, true);
  EXPECT_TRUE(shown.contains(u8("順發行")));
  EXPECT_FALSE(shown.contains(u8("永豐五金")));
  // P2 is still the statement shown, but with the single option off P1's statement of the same
  // month is printed as well.
  const QString month = command(3, false);
  EXPECT_TRUE(month.contains(u8("順發行")));
  EXPECT_TRUE(month.contains(u8("永豐五金")));
  EXPECT_TRUE(month.contains(u8("應付帳款對帳單")));
}

}  // namespace
}  // namespace ganu::finance::statements::test
