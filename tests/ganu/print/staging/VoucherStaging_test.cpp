// The voucher and payslip stagings into 列印 / 列印明細: the header texts, the split and parallel layouts, the
// filler rows, the line numbers of a long run, and the payslip's bank account.
#include "ganu/print/staging/Stagings.h"
#include "tests/ganu/print/staging/StagingFixture.h"

namespace ganu::print::staging::test {
namespace {

class VoucherStagingTest : public StagingTest {
 protected:
  void SetUp() override {
    StagingTest::SetUp();
    // Amounts print in the accounting format, whatever the quantity format says.
    session.gAcctFmt = QStringLiteral("0");
    // Differs from the accounting format on purpose: an amount printed with it would show three
    // decimals and fail the comparisons.
    session.gQtyFmt = QStringLiteral("0.000");
    session.gYMDate = 1;
    session.gROCYearFmt = QStringLiteral("000");
  }
  // A voucher with lines given as "借" / "貸" / "" / "~" (null) sides, amounts 1000 + the line number.
  void addVoucher(const QString& number, int date, const QStringList& sides) {
    // The totals are fixed and not summed from the lines. The half in 1234.5 shows the rounding:
    // format "0" prints 1,235.
    session.gConnAcct->execute(
        QStringLiteral("INSERT INTO 傳票 (編號, 日期, 傳票別, 登錄, 覆核, 單據, 傳票來源, 借方合計, 貸方合計, 部門, 備註) "
                       "VALUES (?, ?, '轉帳', '甲', '乙', 2, '出貨單:D1', 1234.5, 0, '業務', '註')"),
        {number, date});
    // Index 0 becomes item 1 with account 111, 科目1, 摘要1 and amount 1001, so each staged value can
    // be traced to its line.
    for (int i = 0; i < sides.size(); ++i)
      session.gConnAcct->execute(
          QStringLiteral("INSERT INTO 傳票明細 VALUES (?, ?, ?, ?, ?, ?, ?)"),
          {number, i + 1, QStringLiteral("11%1").arg(i + 1), QStringLiteral("科目%1").arg(i + 1),
           QStringLiteral("摘要%1").arg(i + 1), sides[i] == QStringLiteral("~") ? QVariant() : QVariant(sides[i]),
           1000 + i + 1});
  }
  // Selects by number; a caller may change the range on the returned options, as the date test
  // does.
  VoucherOptions numbers(const char* from, const char* to, bool parallel, bool fill = false, int rows = 10) {
    VoucherOptions o;
    o.range = VoucherOptions::Numbers;
    o.fromNumber = QString::fromUtf8(from);
    o.toNumber = QString::fromUtf8(to);
    o.parallel = parallel;
    o.fillPage = fill;
    o.totalRows = rows;
    return o;
  }
};

TEST_F(VoucherStagingTest, TheSplitLayoutSetsDebitBesideCreditAndNumbersOverTheRun) {
  addVoucher(QStringLiteral("V1"), 20040315, {QStringLiteral("借"), QStringLiteral("借"), QStringLiteral("貸"),
                                              QStringLiteral("借")});
  addVoucher(QStringLiteral("V2"), 20121105, {QStringLiteral(""), QStringLiteral("~"), QStringLiteral("借")});
  EXPECT_EQ(stageVoucherPrint(numbers("V1", "V2", false)), 2);
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("傳票格式轉換完成，共 2 筆！")});
  EXPECT_EQ(prompter->last().title, QStringLiteral("傳票資料整理"));
  // Years print in the ROC calendar, the Western year less 1911: 2004 gives 93 and 2012 gives 101.
  EXPECT_EQ(printHeaders(), (QStringList{QStringLiteral("V1|93|03|15|轉帳|甲|乙|2|出貨單:D1|1,235|0|業務|註"),
                                         QStringLiteral("V2|101|11|05|轉帳|甲|乙|2|出貨單:D1|1,235|0|業務|註")}));
  // The last column does not start again at a new voucher: V1 takes 1 to 3 and V2 goes on with 4
  // and 5.
  EXPECT_EQ(printLines(), (QStringList{
                              QStringLiteral("V1|111|科目1|摘要1|1,001|113|科目3|摘要3|1,003|1"),
                              QStringLiteral("V1|112|科目2|摘要2|1,002|~|~|~|~|2"),
                              QStringLiteral("V1|114|科目4|摘要4|1,004|~|~|~|~|3"),
                              // Empty and null sides are credit lines.
                              QStringLiteral("V2|113|科目3|摘要3|1,003|111|科目1|摘要1|1,001|4"),
                              QStringLiteral("V2|~|~|~|~|112|科目2|摘要2|1,002|5"),
                          }));
}

TEST_F(VoucherStagingTest, TheParallelLayoutFillsEachVoucherToTheTotalRows) {
  // With filling on, a voucher gets the larger of its line count and 10: 3 lines give 10 rows,
  // while 12 stay 12 and are neither cut nor filled to a second page. With filling off the total
  // has no effect.
  struct Case {
    int lines;
    bool fill;
    int rows;  // line rows staged
  } cases[] = {{3, true, 10}, {9, true, 10}, {10, true, 10}, {12, true, 12}, {3, false, 3}};
  for (const Case& c : cases) {
    // Only the header is deleted, yet the next pass expects just its own lines, so the test relies
    // on the 傳票明細 rows going with it.
    session.gConnAcct->execute(QStringLiteral("DELETE FROM 傳票"));
    addVoucher(QStringLiteral("V1"), 20040315, QStringList(c.lines, QStringLiteral("貸")));
    stageVoucherPrint(numbers("V1", "V1", true, c.fill, 10));
    EXPECT_EQ(printLines().size(), c.rows) << c.lines;
  }
  // The two formats swap roles against SetUp, so the decimals must now appear in the amounts.
  session.gAcctFmt = QStringLiteral("0.00");
  session.gQtyFmt = QStringLiteral("0");
  session.gConnAcct->execute(QStringLiteral("DELETE FROM 傳票"));
  addVoucher(QStringLiteral("V1"), 20040315, {QStringLiteral("借"), QStringLiteral("貸")});
  stageVoucherPrint(numbers("V1", "V1", true, true, 3));
  // Here the account name is preceded by its code, and debit and credit have a column each, B04
  // and B05. Two lines filled to three rows leave one filler, null except for the voucher number
  // and the line number.
  EXPECT_EQ(printLines(), (QStringList{QStringLiteral("V1|111|111 科目1|摘要1|1,001.00|~|~|~|~|1"),
                                       QStringLiteral("V1|112|112 科目2|摘要2|~|1,002.00|~|~|~|2"),
                                       QStringLiteral("V1|~|~|~|~|~|~|~|~|3")}));
  EXPECT_TRUE(printHeaders().first().contains(QStringLiteral("|1,234.50|0.00|")));

  // A from number above the to number: both tables end empty and the message counts 0.
  EXPECT_EQ(stageVoucherPrint(numbers("V9", "V1", true)), 0);
  // The run before left rows in both tables, so this shows that a selection without vouchers still
  // clears them.
  EXPECT_TRUE(printHeaders().isEmpty());
  EXPECT_TRUE(printLines().isEmpty());
  EXPECT_EQ(shownTexts().last(), QStringLiteral("傳票格式轉換完成，共 0 筆！"));
}

TEST_F(VoucherStagingTest, LineNumbersRunPastTheSixteenBitLimitAndDatesSelectByRange) {
  addVoucher(QStringLiteral("V1"), 20040315, {QStringLiteral("借")});
  addVoucher(QStringLiteral("V2"), 20040316, {QStringLiteral("貸")});
  addVoucher(QStringLiteral("V3"), 20040320, {QStringLiteral("貸")});
  // Two vouchers of one line, each filled to 20000 rows, make 40000 line numbers, past the 32767 a
  // signed 16-bit integer holds.
  VoucherOptions o = numbers("V1", "V2", true, true, 20000);
  o.range = VoucherOptions::Dates;
  // ROC year 093 is 2004, so the range runs from 20040315 to 20040316. Both ends belong to it, as
  // V1 and V2 lie exactly on them.
  o.fromDate = QStringLiteral("093/03/15");
  o.toDate = QStringLiteral("093/03/16");
  EXPECT_EQ(stageVoucherPrint(o), 2);
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT COUNT(*), MIN(項次), MAX(項次) FROM 列印明細")),
            QStringList{QStringLiteral("40000|1|40000")});
  // Filler rows carry their voucher's number: V1 ends at 20000 and V2 takes the rest up to 40000.
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT 編號, MAX(項次) FROM 列印明細 GROUP BY 編號 ORDER BY 1")),
            (QStringList{QStringLiteral("V1|20000"), QStringLiteral("V2|40000")}));
}

class PayslipStagingTest : public StagingTest {
 protected:
  void SetUp() override {
    StagingTest::SetUp();
    // S00002 has a null account and S00009, used below, is no employee at all; both must print an
    // empty account, not a null.
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 員工 (編號, 姓名, 銀行帳號) VALUES ('S00001', '王', "
                                                "'700-123'), ('S00002', '李', NULL)"));
    addPayslip(QStringLiteral("0940301-S00001"), QStringLiteral("王"));
    addPayslip(QStringLiteral("0940301-S00002"), QStringLiteral("李"));
    addPayslip(QStringLiteral("0940302-S00009"), QStringLiteral("趙"));
    // Has the same date, 20050331, as the March payslips, so the month selection can leave it out
    // only by its number, which starts with 09404.
    addPayslip(QStringLiteral("0940401-S00001"), QStringLiteral("王"));
  }
  void addPayslip(const QString& number, const QString& name) {
    session.gConnPayroll->execute(
        QStringLiteral("INSERT INTO 薪資單 (編號, 日期, 姓名, 應領合計, 應扣合計, 實領金額, 備註) "
                       "VALUES (?, 20050331, ?, 32000.5, 1500.4, 30500.1, '三月')"), {number, name});
    // Item 2 is inserted before item 1 and has no deduction, which covers both the order of the
    // lines and the null columns.
    session.gConnPayroll->execute(QStringLiteral("INSERT INTO 薪資單明細 (編號, 項次, 應領項目, 應領金額, 應扣項目, 應扣金額) VALUES (?, 2, '加班', 2000, NULL, NULL), "
                                                 "(?, 1, '本薪', 30000.5, '勞保', 1500.4)"),
                                  {number, number});
  }
};

TEST_F(PayslipStagingTest, StagesTheMonthsPayslipsWithBankAccountsAndRoundedAmounts) {
  PayslipOptions o;
  o.range = PayslipOptions::Month;
  // Year and month are given without leading zeros and must still match numbers starting with
  // 09403.
  o.year = QStringLiteral("94");
  o.month = QStringLiteral("3");
  EXPECT_EQ(stagePayslipPrint(o), 3);
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("薪資單格式轉換完成，共 3 筆！")});
  EXPECT_EQ(prompter->last().title, QStringLiteral("薪資單資料整理"));
  // Amounts round to whole numbers: 32000.5 gives 32,001, 1500.4 gives 1,500 and 30500.1 gives
  // 30,500.
  EXPECT_EQ(printHeaders(),
            (QStringList{QStringLiteral("0940301-S00001|094|03|王|700-123|32,001|1,500|30,500|三月|20050331|~|~|~"),
                         QStringLiteral("0940301-S00002|094|03|李||32,001|1,500|30,500|三月|20050331|~|~|~"),
                         QStringLiteral("0940302-S00009|094|03|趙||32,001|1,500|30,500|三月|20050331|~|~|~")}));
  // The null deduction of item 2 arrives as empty text; a null would read "~" here.
  EXPECT_EQ(dump(*session.gConnTemp, QStringLiteral("SELECT 編號, B01, B02, B03, B04, 項次 FROM 列印明細 "
                                                  "ORDER BY 編號, 項次 LIMIT 2")),
            (QStringList{QStringLiteral("0940301-S00001|本薪|30,001|勞保|1,500|1"),
                         QStringLiteral("0940301-S00001|加班|2,000|||2")}));
  EXPECT_EQ(printLines(4).size(), 6);

  // The from number sorts after the to number, so nothing is selected and the rows of the month
  // run must be gone.
  o.range = PayslipOptions::Numbers;
  o.fromNumber = QStringLiteral("0940401-S00001");
  o.toNumber = QStringLiteral("0940301");
  EXPECT_EQ(stagePayslipPrint(o), 0);
  EXPECT_TRUE(printHeaders().isEmpty());
  EXPECT_TRUE(printLines().isEmpty());
  // The employee code is the part after the dash, here S00001; a number without that part gives an
  // empty account.
  EXPECT_EQ(employeeBankAccount(QStringLiteral("0940401-S00001")), QStringLiteral("700-123"));
  EXPECT_EQ(employeeBankAccount(QStringLiteral("0940401")), QString());
}

}  // namespace
}  // namespace ganu::print::staging::test
