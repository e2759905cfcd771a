// Voucher numbers, the balance of a voucher's lines, its totals and the completion of a new line.
#include "ganu/accounting/vouchers/VoucherLines.h"
#include "ganu/accounting/vouchers/VoucherNumbers.h"

#include "tests/ganu/accounting/accounts/AccountsFixture.h"

namespace ganu::vouchers::test {
namespace {

// Numbering is checked against rows put into 傳票, while the balance, totals and new-line checks
// work on entries built in memory. The numbering test changes its stored rows as it goes, so each
// expectation holds only at its place in the sequence. The balance checks also depend on
// session.gAcctFmt, which has to be set before the lines are weighed.
class VoucherNumbersTest : public accounts::test::AccountsTest {
 protected:
  void stored(const char* number) {
    session.gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號) VALUES (?)"), {QString::fromUtf8(number)});
  }
};

TEST_F(VoucherNumbersTest, ANumberIsTheRocDateAndTheNextSerialAfterTheGreatest) {
  // Today is 2024-01-15: ROC 113.
  EXPECT_EQ(NextVoucherNo(QDate(2024, 1, 15)), "11301150001");
  // The 14th's 0009 must not count for the 15th: the next number is 0006, not 0010.
  for (const char* n : {"11301150001", "11301150002", "11301150005", "11301140009"}) stored(n);
  EXPECT_EQ(NextVoucherNo(QDate(2024, 1, 15)), "11301150006");  // after the gap, never in it
  session.gConnAcct->execute(QStringLiteral("DELETE FROM 傳票 WHERE 編號 = '11301150005'"));
  // Serials follow the rows stored now: with 0005 gone the greatest left is 0002, which gives
  // 0003.
  EXPECT_EQ(NextVoucherNo(QDate(2024, 1, 15)), "11301150003");  // the greatest deleted: drawn again
  const struct {
    QDate date;
    const char* prefix;
  } prefixes[] = {{QDate(2025, 12, 15), "1141215"}, {QDate(2010, 3, 1), "0990301"}, {QDate(1912, 1, 1), "0010101"}};
  // The prefix is the year less 1911 in three digits, then month and day: 2010 - 1911 = 99 gives
  // 0990301. The zero padding lets the date be read back by position.
  for (const auto& c : prefixes) {
    EXPECT_EQ(VoucherPrefix(c.date), QString::fromUtf8(c.prefix));
    EXPECT_EQ(DateOfVoucherNumber(QString::fromUtf8(c.prefix) + QStringLiteral("0001")), c.date);
  }
  EXPECT_FALSE(DateOfVoucherNumber(QStringLiteral("ABC")).isValid());
  // Renumber-on-save: a voucher started on 15 December 2025 and dated the 20th takes the 20th's next number.
  stored("11412200001");
  EXPECT_EQ(NumberForDate(QStringLiteral("11412150001"), QDate(2025, 12, 20)), "11412200002");
  // An unchanged date keeps the number, and so does an invalid one on the next line.
  EXPECT_EQ(NumberForDate(QStringLiteral("11412150001"), QDate(2025, 12, 15)), "11412150001");
  EXPECT_EQ(NumberForDate(QStringLiteral("11412150001"), QDate()), "11412150001");
}

TEST_F(VoucherNumbersTest, AVoucherBalancesOnItsLinesRoundedAsShown) {
  const auto line = [](int item, const char* side, double amount) {
    VoucherEntry e;
    e.item = item;
    e.side = QString::fromUtf8(side);
    e.amount = amount;
    return e;
  };
  // As doubles 0.1 + 0.2 is not exactly 0.3, so the sides agree only once rounded to the format;
  // likewise 10.005 must round up to 10.01.
  const struct {
    const char* format;
    std::vector<VoucherEntry> lines;
    bool balanced;
    // Item of the line whose side is neither 借 nor 貸, 0 if there is none. Such a line prevents
    // balance even when its amount is 0.
    int sideless;
  } cases[] = {
      {"0", {line(1, "借", 12345), line(2, "貸", 12346)}, false, 0},
      {"0", {line(1, "借", 12345), line(2, "貸", 12345)}, true, 0},
      {"0.00", {line(1, "借", 0.1), line(2, "借", 0.2), line(3, "貸", 0.3)}, true, 0},
      {"0.00", {line(1, "借", 10.005), line(2, "貸", 10.01)}, true, 0},
      {"0", {line(1, "借", 100), line(2, "", 0), line(3, "貸", 100)}, false, 2},
      {"0", {line(1, "借", 100), line(2, "x", 100)}, false, 2},
  };
  for (const auto& c : cases) {
    session.gAcctFmt = QString::fromUtf8(c.format);
    const VoucherBalance b = BalanceOf(c.lines);
    EXPECT_EQ(b.balanced(), c.balanced) << c.lines.size();
    EXPECT_EQ(b.sidelessItem, c.sideless);
  }
  EXPECT_EQ(UnbalancedVoucherText(), "借貸不平衡請檢查！");

  session.gAcctFmt = QStringLiteral("0");
  // The line without a side adds its 99 to neither total: 1000 + 500 = 1500 against 1200.
  const VoucherTotals t = TotalsOf({line(1, "借", 1000), line(2, "借", 500), line(3, "貸", 1200), line(4, "", 99)});
  EXPECT_EQ(t.debit, 1500);
  EXPECT_EQ(t.credit, 1200);
  EXPECT_EQ(t.difference, 300);
  // The difference is debit less credit and keeps its sign.
  EXPECT_EQ(TotalsOf({line(1, "借", 1500), line(2, "貸", 1700)}).difference, -200);
}

TEST_F(VoucherNumbersTest, ANewLineTakesTheFirstLinesSummaryAndTheOtherSide) {
  VoucherEntry first;
  first.summary = QStringLiteral("貨款");
  first.side = QStringLiteral("借");
  // Row 1 keeps its own side and gets no summary. In the last case the first line has no side, and
  // the new line still turns from 貸 to 借.
  const struct {
    int row;
    const char* firstSide;
    const char* ownSide;
    const char* side;
    const char* summary;
  } cases[] = {{1, "借", "借", "借", ""}, {2, "借", "借", "貸", "貨款"}, {3, "貸", "貸", "借", "貨款"}, {2, "", "貸", "借", "貨款"}};
  for (const auto& c : cases) {
    first.side = QString::fromUtf8(c.firstSide);
    VoucherEntry line;
    line.side = QString::fromUtf8(c.ownSide);
    CompleteNewLine(line, c.row, first);
    EXPECT_EQ(line.item, c.row);
    EXPECT_EQ(line.side, QString::fromUtf8(c.side)) << c.row;
    EXPECT_EQ(line.summary, QString::fromUtf8(c.summary)) << c.row;
  }
}

}  // namespace
}  // namespace ganu::vouchers::test
