// The invoice staging: the print copies of the computer and cash-register forms, the total in numerals, the
// filler lines, and a reprint that leaves no stale lines.
#include "ganu/print/staging/Stagings.h"
#include "tests/ganu/print/staging/StagingFixture.h"

namespace ganu::print::staging::test {
namespace {

class InvoiceStagingTest : public StagingTest {
 protected:
  // The base class sets up first, since the session is changed afterwards. Today is fixed because
  // an invoice without a date prints the current day: 2024 is year 113 in the ROC calendar.
  void SetUp() override {
    StagingTest::SetUp();
    session.gYMDate = 1;
    session.gROCYearFmt = QStringLiteral("000");
    setToday(QDate(2024, 1, 15));
  }
  // A null tax string is stored as SQL NULL, to stand for an invoice without a tax kind. The
  // header is inserted without removing an older one, so tests that use a number again delete the
  // header first.
  void addInvoice(const QString& number, int date, const QString& tax, double total, int lines,
                  const QString& card = {}) {
    session.gConnStmt->execute(
        QStringLiteral("INSERT INTO 發票單 (編號, 日期, 時間, 稅別, 總計, 簽帳卡) VALUES (?, ?, '9:05', ?, ?, ?)"),
        {number, date, tax.isNull() ? QVariant() : QVariant(tax), total, card});
    setLines(number, lines);
  }
  void setLines(const QString& number, int lines) {
    // Old lines go first, so the invoice has exactly the number asked for even when its number was
    // used before with more lines.
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 發票單明細 WHERE 編號 = ?"), {number});
    for (int i = 1; i <= lines; ++i)
      session.gConnStmt->execute(QStringLiteral("INSERT INTO 發票單明細 (編號, 品號, 品名, 數量, 單位, 單價, 金額, 項次) VALUES (?, 'P', '品', 5, '個', 10, 50, ?)"),
                                 {number, i});
  }
  // In the dumped text | parts the columns and ~ stands for NULL, so an empty string and a missing
  // value can be told apart.
  QString header(const QString& columns) {
    return dump(*session.gConnTemp, QStringLiteral("SELECT %1 FROM 發票單").arg(columns)).join(u'\n');
  }
  // The second member chooses a range. It is off here, so the number counts and the two range ends
  // stay empty.
  InvoiceOptions one(const QString& number, bool computer = true) { return {computer, false, number, {}, {}}; }
};

TEST_F(InvoiceStagingTest, TheTotalInFinancialNumeralsKeepsEveryDigit) {
  struct Case {
    double total;
    QStringList numerals;  // 仟萬 .. 元
  } cases[] = {
      {1234, {"零", "零", "零", "零", "壹", "貳", "參", "肆"}},
      {0, {"零", "零", "零", "零", "零", "零", "零", "零"}},
      {12345678.5, {"壹", "貳", "參", "肆", "伍", "陸", "柒", "玖"}},
      // Nine digits: the leading two share 仟萬, the others keep their places.
      {123456789, {"壹貳", "參", "肆", "伍", "陸", "柒", "捌", "玖"}},
  };
  for (const Case& c : cases) EXPECT_EQ(totalNumerals(c.total), c.numerals) << c.total;

  // The same nine-digit total goes through the staging, to show that the two numerals sharing 仟萬
  // also reach the print table.
  addInvoice(QStringLiteral("AB00000001"), 20230503, QStringLiteral("應稅"), 123456789, 1);
  EXPECT_EQ(stageInvoicePrint(one(QStringLiteral("AB00000001"))), 1);
  EXPECT_EQ(header(QStringLiteral("仟萬, 佰萬, 拾萬, 萬, 仟, 佰, 拾, 元")), QStringLiteral("壹貳|參|肆|伍|陸|柒|捌|玖"));
}

TEST_F(InvoiceStagingTest, TheComputerFormGetsTheDateMarksAndCardLabel) {
  struct Case {
    const char* tax;  // null: no tax kind stored
    const char* marks;
  } cases[] = {{"應稅", "v|~|~"}, {"零稅率", "~|v|~"}, {"免稅", "~|~|v"}, {nullptr, "~|~|v"}};
  // An invoice without a tax kind gets the same mark as a tax-free one, in the third column.
  for (const Case& c : cases) {
    addInvoice(QStringLiteral("AB00000001"), 20230503, c.tax ? QString::fromUtf8(c.tax) : QString(), 1234, 1,
               QStringLiteral("4567"));
    stageInvoicePrint(one(QStringLiteral("AB00000001")));
    EXPECT_EQ(header(QStringLiteral("應, 零, 免")), QString::fromUtf8(c.marks)) << c.marks;
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 發票單"));
  }
  // The source invoice is already deleted; this reads the print copy left by the last pass.
  // 20230503 becomes 112-05-03 because 2023 - 1911 = 112, the stored 9:05 gains its leading zero
  // and the card number its label.
  EXPECT_EQ(header(QStringLiteral("編號, 日期, 時間, 年, 月, 日, 簽帳卡")),
            QStringLiteral("AB00000001|112-05-03|09:05|112|05|03|簽帳卡:4567"));
  EXPECT_EQ(shownTexts().last(), QStringLiteral("發票資料整理完成，共 1 筆！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("發票資料整理"));

  // An invoice without a date: the empty date text, and today in the year, month and day.
  addInvoice(QStringLiteral("AB00000002"), 0, QStringLiteral("應稅"), 1, 0);
  stageInvoicePrint(one(QStringLiteral("AB00000002")));
  EXPECT_EQ(header(QStringLiteral("日期, 年, 月, 日")),
            QString(session.gDateBlank).replace(u'/', u'-') + QStringLiteral("|113|01|15"));
}

TEST_F(InvoiceStagingTest, TheCashRegisterFormMarksQuantitiesAndLeavesThePrintColumnsEmpty) {
  addInvoice(QStringLiteral("AB00000001"), 20230503, QStringLiteral("應稅"), 1234, 1, QStringLiteral("4567"));
  // Prt881 is the number of lines for this form: one invoice line and a setting of 2 leave one
  // filler, numbered 2. The computer form reads Prt882 instead.
  settings->save(QStringLiteral("PrintSet"), QStringLiteral("Prt881"), QStringLiteral("2"));
  stageInvoicePrint(one(QStringLiteral("AB00000001"), false));
  // The card number stays without its label here, and the columns for date parts, tax marks and
  // numerals remain NULL.
  EXPECT_EQ(header(QStringLiteral("簽帳卡, 年, 月, 應, 免, 仟萬, 元")), QStringLiteral("4567|~|~|~|~|~|~"));
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT * FROM 發票單明細 ORDER BY 項次, rowid")),
            (QStringList{QStringLiteral("AB00000001|P|品|X 5|個|10|50|1"),
                         QStringLiteral("AB00000001|~|~|~|~|~|~|2")}));
}

TEST_F(InvoiceStagingTest, FillerLinesUpToTheSettingAndNoStaleLinesOnAReprint) {
  struct Case {
    const char* setting;  // Prt882; null: not stored (10)
    int lines;
    int fillers;
  } cases[] = {{nullptr, 3, 7}, {"10", 9, 1}, {"10", 10, 0}, {"10", 12, 0}, {"0", 3, 0}, {"abc", 3, 0}};
  // The case without a stored setting has to run first, because the settings saved by later passes
  // stay in place.
  for (const Case& c : cases) {
    if (c.setting) settings->save(QStringLiteral("PrintSet"), QStringLiteral("Prt882"), QString::fromUtf8(c.setting));
    addInvoice(QStringLiteral("AB00000001"), 20230503, QStringLiteral("應稅"), 1, c.lines);
    stageInvoicePrint(one(QStringLiteral("AB00000001")));
    const QStringList fillers = dump(*session.gConnTemp, QStringLiteral("SELECT 項次 FROM 發票單明細 WHERE 品號 IS NULL"));
    // All fillers of an invoice carry the same number, one above its last line: three lines up to
    // 10 give seven fillers, each numbered 4.
    EXPECT_EQ(fillers, QStringList(c.fillers, QString::number(c.lines + 1))) << c.lines;
    // Each pass uses the same invoice number, so lines left from the pass with 12 would raise the
    // count of the next one with 3.
    EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT COUNT(*) FROM 發票單明細 WHERE 品號 = 'P'")),
              QStringList{QString::number(c.lines)});
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 發票單"));
  }

  // A range staged after a single invoice: only the range's invoices and lines, in number order.
  addInvoice(QStringLiteral("AB00000002"), 20230503, QStringLiteral("應稅"), 1, 1);
  addInvoice(QStringLiteral("AB00000003"), 20230503, QStringLiteral("應稅"), 1, 2);
  EXPECT_EQ(stageInvoicePrint({true, true, {}, QStringLiteral("AB00000002"), QStringLiteral("AB00000003")}), 2);
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT DISTINCT 編號 FROM 發票單明細 ORDER BY 編號")),
            (QStringList{QStringLiteral("AB00000002"), QStringLiteral("AB00000003")}));
  // With the ends of the range swapped nothing matches. The staging must still empty the print
  // table, or the two invoices staged before would be printed again.
  EXPECT_EQ(stageInvoicePrint({true, true, {}, QStringLiteral("AB00000003"), QStringLiteral("AB00000002")}), 0);
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT COUNT(*) FROM 發票單明細")), QStringList{QStringLiteral("0")});
  EXPECT_EQ(shownTexts().last(), QStringLiteral("發票資料整理完成，共 0 筆！"));
}

}  // namespace
}  // namespace ganu::print::staging::test
