// The books computed from one year of vouchers: they agree with one another and with the vouchers, the
// statements give the worked class totals and results, the balance sheet balances with the result carried into
// equity; the listings' order, the journal's marks and filters, the cash book's balance.
#include <gtest/gtest.h>

#include "ganu/accounting/books/Statements.h"
#include "ganu/core/Dates.h"
#include "platform/text/Numbers.h"
#include "tests/ganu/accounting/books/BooksFixture.h"

namespace ganu::books::test {
namespace {

constexpr qint32 kYearStart = 20240101, kYearEnd = 20241231;

double number(const QString& text) { return text::readNumber(QString(text).remove(QChar(0x3000)).remove(QLatin1Char('(')).remove(QLatin1Char(')'))); }

TEST_F(BooksTest, TheBooksAgreeWithOneAnotherAndWithTheVouchers) {
  fixtureYear();
  const double vouchers = voucherTotal();
  ASSERT_EQ(vouchers, 25200);

  const Book tb = TrialBalance(kYearStart, kYearEnd);
  const BookRow& tbTotal = tb.rows.back();
  EXPECT_EQ(tbTotal.cells[1], "//總計//");
  EXPECT_EQ(tbTotal.cells[4], "17,100");
  EXPECT_EQ(tbTotal.cells[5], "17,100");

  const Book gl = GeneralLedger(kYearStart, kYearEnd, QString(), QString());
  EXPECT_EQ(gl.rows.back().cells[5], AmountText(vouchers));
  EXPECT_EQ(gl.rows.back().cells[6], AmountText(vouchers));
  EXPECT_TRUE(gl.rows[gl.rows.size() - 2].cells.join(QString()).isEmpty());  // the separator row

  JournalTotals journal;
  Journal({kYearStart, kYearEnd, {}, {}, {}}, nullptr, &journal);
  EXPECT_EQ(journal.debit, vouchers);
  EXPECT_EQ(journal.credit, vouchers);

  // Every account: the trial balance's net balance is the general ledger's balance and the subsidiary ledger's
  // closing balance, on the same side.
  ASSERT_EQ(tb.rows.size(), gl.rows.size() - 1);
  for (size_t i = 0; i + 1 < tb.rows.size(); ++i) {
    const BookRow& t = tb.rows[i];
    const BookRow& g = gl.rows[i];
    ASSERT_EQ(t.cells[1], g.cells[1]);
    EXPECT_EQ(t.cells[2], g.cells[2]);
    const double net = t.credit ? -number(t.cells[5]) : number(t.cells[4]);
    EXPECT_EQ(g.credit ? -number(g.cells[7]) : number(g.cells[7]), net) << t.cells[1].toStdString();
    double closing = 0;
    const Book ledger = Ledger(kYearStart, kYearEnd, t.cells[1], nullptr, &closing);
    EXPECT_EQ(closing, net) << t.cells[1].toStdString();
    EXPECT_EQ(ledger.rows.back().cells[6], AmountText(net));
  }
  const std::optional<BookRow> cash = rowWith(tb, 1, QStringLiteral("1101"));
  ASSERT_TRUE(cash);
  EXPECT_EQ(cash->cells[3], "    貸方");
  EXPECT_EQ(cash->cells[5], "3,500");
  EXPECT_TRUE(cash->credit);

  // The cash book's balance is the cash account's.
  double cashClosing = 0;
  CashBook(kYearStart, kYearEnd, QStringLiteral("1101"), nullptr, &cashClosing);
  EXPECT_EQ(cashClosing, -3500);
}

TEST_F(BooksTest, TheIncomeStatementsResultIsRevenueLessExpenseInEveryLayout) {
  fixtureYear();
  const MonthSpan year{2024, 1, 2024, 12};
  IncomeFigures f;
  const Book is = IncomeStatement(year, IncomeLayout::YearToDate, Depth::Summary, nullptr, &f);
  ASSERT_EQ(f.classTotals.size(), 2u);
  EXPECT_EQ(f.classTotals[0], (std::array<double, 5>{10000, 6000, 2500, 300, 100}));
  EXPECT_EQ(f.gross[0], 4000);
  EXPECT_EQ(f.operating[0], 1500);
  EXPECT_EQ(f.result[0], 1700);
  EXPECT_EQ(f.result[1], 1700);  // the year to date is the same year

  // The contra account in revenue: named after "減：", its amount in parentheses, lowering the group and the class.
  const std::optional<BookRow> returns = rowWith(is, 1, QStringLiteral("4102"));
  ASSERT_TRUE(returns);
  EXPECT_EQ(returns->cells[2], "\u3000\u3000減：銷貨退回");
  EXPECT_EQ(returns->cells[4], "(300)");
  EXPECT_EQ(returns->cells[5], "3.0%");
  EXPECT_EQ(returns->cells[6], "(300)");
  const std::optional<BookRow> sales = rowWith(is, 1, QStringLiteral("4101"));
  ASSERT_TRUE(sales);
  EXPECT_EQ(sales->cells[4], "10,300");
  EXPECT_EQ(sales->cells[5], "103.0%");
  const std::optional<BookRow> revenueTotal = rowWith(is, 2, QStringLiteral("[營業收入總額]"));
  ASSERT_TRUE(revenueTotal);
  EXPECT_EQ(revenueTotal->cells[4], "10,000");
  const std::optional<BookRow> gross = rowWith(is, 2, QStringLiteral("***營業毛利："));
  const std::optional<BookRow> operating = rowWith(is, 2, QStringLiteral("***營業淨利："));
  const std::optional<BookRow> result = rowWith(is, 2, QStringLiteral("****本期損益："));
  ASSERT_TRUE(gross && operating && result);
  EXPECT_EQ(gross->cells[4], "4,000");
  EXPECT_EQ(operating->cells[4], "1,500");
  EXPECT_EQ(result->cells[4], "1,700");

  // The report form: account lines in column 4, group totals in 5, class totals and results in 6.
  const Book report = IncomeStatement(year, IncomeLayout::Report, Depth::Detail, nullptr, &f);
  EXPECT_EQ(report.cols(), 7);
  EXPECT_EQ(rowWith(report, 1, QStringLiteral("4102"))->cells[4], "(300)");
  EXPECT_EQ(rowWith(report, 2, QStringLiteral("\u3000營業收入合計："))->cells[5], "\u300010,000");
  EXPECT_EQ(rowWith(report, 2, QStringLiteral("****本期損益："))->cells[6], "1,700");

  // A year earlier holds no voucher: the comparison column is the opening balances only.
  IncomeStatement(year, IncomeLayout::PriorYear, Depth::Summary, nullptr, &f);
  EXPECT_EQ(f.result[0], 1700);
  EXPECT_EQ(f.result[1], 0);

  // Month by month: the months' results add up to the year's.
  const Book monthly = IncomeStatement(year, IncomeLayout::Monthly, Depth::Summary, nullptr, &f);
  ASSERT_EQ(monthly.cols(), 16);
  EXPECT_EQ(monthly.columns[4].caption, "113.01金額");
  EXPECT_EQ(monthly.columns[15].caption, "113.12金額");
  EXPECT_EQ(monthly.frozenCols, 3);
  double months = 0;
  for (double r : f.result) months += r;
  EXPECT_EQ(months, 1700);
  EXPECT_EQ(f.result[0], 5000);   // January: a cash sale
  EXPECT_EQ(f.result[1], -6000);  // February: a purchase
  EXPECT_EQ(rowWith(monthly, 1, QStringLiteral("4102"))->cells[4 + 3], "(300)");  // April
  EXPECT_EQ(rowWith(monthly, 1, QStringLiteral("4102"))->cells[4], "(0)");

  // An end month before the start month is refused.
  EXPECT_THROW(IncomeStatement({2024, 5, 2024, 4}, IncomeLayout::Monthly, Depth::Summary), std::invalid_argument);
}

TEST_F(BooksTest, TheBalanceSheetCarriesTheResultIntoEquityAndBalances) {
  fixtureYear();
  constexpr int code = sheetColumn(SheetHalf::Assets, SheetCol::Code);
  constexpr int name = sheetColumn(SheetHalf::Assets, SheetCol::Name);
  constexpr int amount = sheetColumn(SheetHalf::Assets, SheetCol::Amount);
  constexpr int ratio = sheetColumn(SheetHalf::Assets, SheetCol::Ratio);
  constexpr int rightName = sheetColumn(SheetHalf::LiabilitiesAndEquity, SheetCol::Name);
  constexpr int rightAmount = sheetColumn(SheetHalf::LiabilitiesAndEquity, SheetCol::Amount);
  // The grid's columns stand where the names place them: each half's code, text, side, amount and ratio.
  const Book columns = BalanceSheetColumns();
  ASSERT_EQ(columns.columns.size(), size_t(2 * kSheetHalfCols + 1));
  EXPECT_EQ(columns.columns[size_t(name)].caption, "資產類 科目名稱");
  EXPECT_EQ(columns.columns[size_t(rightName)].caption, "負債及股東權益類 科目名稱");
  for (SheetHalf half : {SheetHalf::Assets, SheetHalf::LiabilitiesAndEquity}) {
    EXPECT_EQ(columns.columns[size_t(sheetColumn(half, SheetCol::Code))].caption, "科目編號");
    EXPECT_EQ(columns.columns[size_t(sheetColumn(half, SheetCol::Side))].caption, "借貸");
    EXPECT_EQ(columns.columns[size_t(sheetColumn(half, SheetCol::Amount))].caption, "金額");
    EXPECT_EQ(columns.columns[size_t(sheetColumn(half, SheetCol::Ratio))].caption, "比率");
  }
  for (Depth depth : {Depth::Summary, Depth::Detail}) {
    BalanceFigures f;
    const Book bs = BalanceSheet(kYearStart, kYearEnd, depth, nullptr, &f);
    EXPECT_EQ(f.assets, 14700);
    EXPECT_EQ(f.liabilities, 2000);
    EXPECT_EQ(f.result, 1700);
    EXPECT_EQ(f.equity, 11000 + 1700);
    EXPECT_TRUE(f.balanced);
    const std::optional<BookRow> result = rowWith(bs, rightName, QStringLiteral("\u3000\u3000本期損益"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->cells[rightAmount], "1,700");
    const std::optional<BookRow> grand = rowWith(bs, rightName, QStringLiteral("負債與股東權益總額："));
    ASSERT_TRUE(grand);
    EXPECT_EQ(grand->cells[rightAmount], "14,700");
    EXPECT_EQ(rowWith(bs, name, QStringLiteral("[資產總額]"))->cells[amount], "14,700");
    // Accumulated depreciation lowers the assets, in parentheses with a positive share.
    const std::optional<BookRow> depreciation = rowWith(bs, code, QStringLiteral("1409"));
    ASSERT_TRUE(depreciation);
    EXPECT_EQ(depreciation->cells[amount], "(500)");
    EXPECT_EQ(depreciation->cells[ratio], "3.4%");
  }
  // Summary: the bank account carries its sub-account; detail shows both.
  const Book summary = BalanceSheet(kYearStart, kYearEnd, Depth::Summary);
  EXPECT_EQ(rowWith(summary, code, QStringLiteral("1102"))->cells[amount], "15,200");
  EXPECT_FALSE(rowWith(summary, code, QStringLiteral("110201")));
  const Book detail = BalanceSheet(kYearStart, kYearEnd, Depth::Detail);
  EXPECT_EQ(rowWith(detail, code, QStringLiteral("1102"))->cells[amount], "14,500");
  EXPECT_EQ(rowWith(detail, code, QStringLiteral("110201"))->cells[amount], "700");

  // Opening balances that do not balance: the sheet says so.
  account("1103", "零用金", "借", 250);
  BalanceFigures f;
  BalanceSheet(kYearStart, kYearEnd, Depth::Summary, nullptr, &f);
  EXPECT_FALSE(f.balanced);
  EXPECT_EQ(UnbalancedSheetText(f), "資產總額 14,950 與負債及股東權益總額 14,700 不平衡，差額 250，請檢查期初結餘及會計科目！");
}

TEST_F(BooksTest, EveryListingComesInItsOwnOrder) {
  // Stored out of order: a later voucher first, lines of one voucher with their items reversed.
  voucher("11302020001", 20240202, "轉帳", {{"5101", "進貨", "借", 200}, {"2101", "應付帳款", "貸", 200}});
  voucher("11301310002", 20240131, "轉帳", {{"6102", "租金支出", "借", 50}, {"1101", "現金", "貸", 50}});
  voucher("11301310001", 20240131, "轉帳", {{"4102", "銷貨退回", "借", 70}, {"1101", "現金", "貸", 70}});
  session.gConnAcct->execute(QStringLiteral("UPDATE 傳票明細 SET 項次 = 3 - 項次 WHERE 編號 = '11301310001'"));
  const Book journal = Journal({20240101, 20240229, {}, {}, {}});
  QStringList numbersAndCodes;
  for (const BookRow& r : journal.rows) numbersAndCodes << r.cells[3] + QLatin1Char(':') + r.cells[4];
  EXPECT_EQ(numbersAndCodes.join(QLatin1Char(' ')),
            "11301310001:1101 :4102 11301310002:6102 :1101 11302020001:5101 :2101 :");

  const Book tb = TrialBalance(20240101, 20240229);
  QStringList codes;
  for (const BookRow& r : tb.rows) codes << r.cells[1];
  EXPECT_EQ(codes.join(QLatin1Char(' ')), "1101 2101 4102 5101 6102 //總計//");

  const Book ledger = Ledger(20240101, 20240229, QStringLiteral("1101"));
  EXPECT_EQ(ledger.rows[0].cells[2], "11301310001");
  EXPECT_EQ(ledger.rows[1].cells[2], "11301310002");
  EXPECT_EQ(ledger.rows[1].cells[6], "-120");
}

// An account with more lines than a short period has vouchers is read through the period's vouchers: the same
// lines, in the same order, its code matched without regard to case either way.
TEST_F(BooksTest, TheLedgerOfAnAccountOnMostVouchersListsTheSameLinesEitherWay) {
  voucher("11301100002", 20240110, "轉帳", {{"ab01", "零用金", "貸", 30, "乙"}, {"6102", "租金支出", "借", 30}});
  voucher("11301100001", 20240110, "轉帳", {{"6102", "租金支出", "借", 100}, {"AB01", "零用金", "貸", 100, "甲"}});
  voucher("11301100003", 20240110, "轉帳", {{"5101", "進貨", "借", 5}, {"2101", "應付帳款", "貸", 5}});
  voucher("11301110001", 20240111, "轉帳", {{"AB01", "零用金", "借", 500, "丙"}, {"1101", "現金", "貸", 500}});
  voucher("11301110002", 20240111, "轉帳", {{"AB01", "零用金", "借", 7, "丁"}, {"1101", "現金", "貸", 7}});
  const auto rows = [](const Book& b) {
    QStringList out;
    for (const BookRow& r : b.rows) out << r.cells.mid(1).join(QLatin1Char('|'));
    return out;
  };
  const QString tenth = LongToDateStr(20240110), eleventh = LongToDateStr(20240111);
  // Four lines of AB01 against three vouchers on the 10th; against five over both days.
  EXPECT_EQ(rows(Ledger(20240110, 20240110, QStringLiteral("Ab01"))),
            (QStringList{tenth + "|11301100001|甲||100|-100", tenth + "|11301100002|乙||30|-130", "|||||",
                         "//總計//|||0|130|-130"}));
  EXPECT_EQ(rows(Ledger(20240110, 20240111, QStringLiteral("AB01"))),
            (QStringList{tenth + "|11301100001|甲||100|-100", tenth + "|11301100002|乙||30|-130",
                         eleventh + "|11301110001|丙|500||370", eleventh + "|11301110002|丁|7||377", "|||||",
                         "//總計//|||507|130|377"}));
}

TEST_F(BooksTest, LinesWithoutACodeCountUnderTheirNamesInEveryBook) {
  // Posted while the chart lacked these names: the lines hold no code.
  voucher("11301100001", 20240110, "轉帳", {{"", "應收帳款", "借", 1050}, {"", "銷貨收入-外銷", "貸", 1000},
                                             {"", "應付稅款", "貸", 50}});
  voucher("11301110001", 20240111, "轉帳", {{"1101", "現金", "借", 400}, {"", "應收帳款", "貸", 400}});
  const Book tb = TrialBalance(20240101, 20240131);
  QStringList rows;
  for (const BookRow& r : tb.rows) rows << r.cells.mid(1).join(QLatin1Char('|'));
  EXPECT_EQ(rows, (QStringList{"|應付稅款|    貸方|0|50", "|應收帳款|借方|650|0", "|銷貨收入-外銷|    貸方|0|1,000",
                               "1101|現金|借方|400|0", "//總計//|||1,050|1,050"}));
  const Book gl = GeneralLedger(20240101, 20240131, {}, {});
  const std::optional<BookRow> receivable = rowWith(gl, 2, QStringLiteral("應收帳款"));
  ASSERT_TRUE(receivable);
  EXPECT_EQ(receivable->cells[1], "");
  EXPECT_EQ(receivable->cells[5], "1,050");
  EXPECT_EQ(receivable->cells[6], "400");
  EXPECT_EQ(gl.rows.back().cells[5], "1,450");
  EXPECT_EQ(gl.rows.back().cells[6], "1,450");
}

TEST_F(BooksTest, TheJournalMarksVouchersAndSidesAndNarrowsByItsFilters) {
  fixtureYear();
  const Book all = Journal({20240101, 20240331, {}, {}, {}});
  ASSERT_EQ(all.rows.size(), 7u);
  EXPECT_EQ(all.rows[0].cells[1], LongToDateStr(20240105));
  EXPECT_EQ(all.rows[0].cells[8], "5,000.00");
  EXPECT_FALSE(all.rows[0].band);  // the first voucher stays white, the second is green, the third white
  EXPECT_TRUE(all.rows[2].band && all.rows[3].band);
  EXPECT_FALSE(all.rows[4].band);
  EXPECT_TRUE(all.rows[1].credit);
  EXPECT_EQ(all.rows[1].cells[6], "  貸");
  EXPECT_TRUE(all.rows[1].cells[1].isEmpty());
  EXPECT_EQ(all.rows.back().cells[1], "//合計//");
  EXPECT_EQ(all.rows.back().cells[8], "16,300.00");
  EXPECT_EQ(all.rows.back().cells[9], "16,300.00");
  EXPECT_TRUE(all.rows.back().total);

  struct Case {
    JournalFilter filter;
    int lines;
  };
  const Case cases[] = {
      {{kYearStart, kYearEnd, QStringLiteral("現金收入"), {}, {}}, 4},
      {{kYearStart, kYearEnd, {}, QStringLiteral("1101"), {}}, 5},
      {{kYearStart, kYearEnd, {}, {}, QStringLiteral("房租")}, 1},
      {{kYearStart, kYearEnd, {}, {}, QStringLiteral("%")}, 0},  // a typed "%" is a plain character
      {{kYearEnd, kYearStart, {}, {}, {}}, 0},                   // start after end
  };
  for (const Case& c : cases) {
    const Book b = Journal(c.filter);
    EXPECT_EQ(int(b.rows.size()) - 1, c.lines) << c.filter.type.toStdString() << c.filter.account.toStdString()
                                                 << c.filter.summary.toStdString();
    EXPECT_EQ(b.rows.back().cells[1], "//合計//");
  }
}

// Each line shows the name and summary it was stored with: a code met with another name, lines without a code,
// a summary repeated on the next line, met again in a later voucher, or empty.
TEST_F(BooksTest, TheJournalShowsEveryLinesOwnNameAndSummary) {
  voucher("11301100001", 20240110, "現金支出",
          {{"6101", "薪資支出", "借", 300, "一月薪資"}, {"6101", "薪資支出", "借", 200, "一月薪資"},
           {"1101", "現金", "貸", 500, "一月薪資"}});
  voucher("11301110001", 20240111, "轉帳",
          {{"1101", "零用金", "借", 50}, {"", "應收帳款", "借", 60, "一月薪資"}, {"", "應付稅款", "貸", 10, "代扣稅款"},
           {"1101", "現金", "貸", 100, "代扣稅款"}});
  QStringList shown;
  for (const BookRow& r : Journal({20240101, 20240131, {}, {}, {}}).rows)
    shown << QStringList{r.cells[3], r.cells[4], r.cells[5], r.cells[7]}.join(QLatin1Char('|'));
  EXPECT_EQ(shown, (QStringList{"11301100001|6101|薪資支出|一月薪資", "|6101|薪資支出|一月薪資", "|1101|現金|一月薪資",
                                "11301110001|1101|零用金|", "||應收帳款|一月薪資", "||應付稅款|代扣稅款", "|1101|現金|代扣稅款",
                                "|||"}));
}

TEST_F(BooksTest, TheJournalRowsReadTheSameInAnyOrderAndInACopy) {
  fixtureYear();
  const Book journal = Journal({kYearStart, kYearEnd, {}, {}, {}});
  auto text = [](const BookRow& r) -> QString {
    return r.cells.join(QLatin1Char('|')) + (r.band ? "|band" : "") + (r.credit ? "|credit" : "") + (r.total ? "|total" : "");
  };
  QStringList forward;
  for (const BookRow& r : journal.rows) forward << text(r);
  ASSERT_EQ(forward.size(), int(journal.rows.size()));
  // Backwards, each row twice over, and from a copy of the book: the same texts and marks.
  const Book copy = journal;
  for (int i = forward.size() - 1; i >= 0; --i) {
    EXPECT_EQ(text(journal.rows[size_t(i)]), forward[i]) << i;
    EXPECT_EQ(text(copy.rows[size_t(i)]), forward[i]) << i;
    EXPECT_EQ(text(journal.rows[size_t(i)]), forward[i]) << i;
  }
  // A voucher's second line leaves its date, type and number empty; every line shows its code and side.
  EXPECT_EQ(forward[0], "|" + LongToDateStr(20240105) + "|現金收入|11301050001|1101|現金|借||5,000.00|");
  EXPECT_EQ(forward[1], "||||4101|銷貨收入|  貸|現銷||5,000.00|credit");
  EXPECT_EQ(forward.back(), "|//合計//|||||||25,200.00|25,200.00|total");
}

TEST_F(BooksTest, TheCashBookBalanceRisesWithReceiptsAndFallsWithPayments) {
  fixtureYear();
  const Book b = CashBook(kYearStart, kYearEnd, QStringLiteral("1101"));
  // Receipt 5,000; purchase 6,000; wages and rent; a supplier paid by transfer; capital paid in.
  QStringList balances;
  for (const BookRow& r : b.rows) balances << r.cells[10];
  EXPECT_EQ(balances.join(QLatin1Char(' ')), "5,000.00 -1,000.00 -3,000.00 -3,500.00 -4,500.00 -3,500.00 ");
  const BookRow& receipt = b.rows[0];
  EXPECT_EQ(receipt.cells[4], "4101");
  EXPECT_EQ(receipt.cells[6], "  貸");
  EXPECT_EQ(receipt.cells[9], "5,000");
  EXPECT_TRUE(receipt.credit);
  const BookRow& transfer = b.rows[4];
  EXPECT_EQ(transfer.cells[5], "(轉帳傳票)");
  EXPECT_EQ(transfer.cells[6], "貸");
  EXPECT_EQ(transfer.cells[7], "付供應商");
  // The second line of the May voucher shares its date with the first.
  EXPECT_EQ(b.rows[2].cells[1], LongToDateStr(20240531));
  EXPECT_TRUE(b.rows[3].cells[1].isEmpty());
  EXPECT_EQ(b.rows.back().cells[1], "//總計//");
  EXPECT_TRUE(b.rows.back().cells[10].isEmpty());
}

TEST_F(BooksTest, TheGeneralLedgerTakesARangeOfCodesOnlyWithBothBounds) {
  fixtureYear();
  auto codes = [](const Book& b) {
    QStringList list;
    for (const BookRow& r : b.rows)
      if (!r.cells[1].isEmpty() && !r.total) list << r.cells[1];
    return list.join(QLatin1Char(' '));
  };
  EXPECT_EQ(codes(GeneralLedger(kYearStart, kYearEnd, QStringLiteral("1101"), QStringLiteral("1199"))), "1101 1102 110201");
  EXPECT_EQ(codes(GeneralLedger(kYearStart, kYearEnd, QStringLiteral("1"), QStringLiteral("2"))), "1101 1102 110201 1401");
  EXPECT_EQ(codes(GeneralLedger(kYearStart, kYearEnd, QStringLiteral("4"), QString())).count(QLatin1Char(' ')), 12);
  const Book none = GeneralLedger(kYearStart, kYearEnd, QStringLiteral("9"), QStringLiteral("99"));
  ASSERT_EQ(none.rows.size(), 2u);
  EXPECT_EQ(none.rows[1].cells[5], "0");
}

}  // namespace
}  // namespace ganu::books::test

namespace ganu::books::test {
namespace {

// A stored voucher as older data may hold it: lines written straight into the tables.
void rawVoucher(db::Connection& acct, const char* number, qint32 date, const std::vector<Entry>& entries) {
  acct.execute(QStringLiteral("INSERT INTO 傳票 (編號, 日期, 傳票別) VALUES (?, ?, '轉帳')"), {QString::fromUtf8(number), date});
  int item = 0;
  for (const Entry& e : entries)
    acct.execute(QStringLiteral("INSERT INTO 傳票明細 (編號, 項次, 科目編號, 科目名稱, 摘要欄, 借貸欄, 金額) VALUES (?, ?, ?, ?, '', ?, ?)"),
                 {QString::fromUtf8(number), ++item, QString::fromUtf8(e.code), QString::fromUtf8(e.name),
                  QString::fromUtf8(e.side), e.amount});
}

TEST_F(BooksTest, EveryBookTakesALineByTheSameSideRule) {
  // A renamed account's lines carry two names; an old line has no side and counts as a credit everywhere.
  rawVoucher(*session.gConnAcct, "11301020001", 20240102,
             {{"5101", "進貨", "借", 400}, {"5101", "商品進貨", "借", 100}, {"1101", "現金", "", 500}});
  JournalTotals journal;
  Journal({20240101, 20240131, {}, {}, {}}, nullptr, &journal);
  EXPECT_EQ(journal.debit, 500);
  EXPECT_EQ(journal.credit, 500);
  const Book tb = TrialBalance(20240101, 20240131);
  ASSERT_EQ(tb.rows.size(), 3u);  // one row per account, named as the chart names it
  EXPECT_EQ(tb.rows[1].cells.mid(1).join(QLatin1Char('|')), "5101|進貨|借方|500|0");
  EXPECT_EQ(tb.rows[0].cells.mid(1).join(QLatin1Char('|')), "1101|現金|    貸方|0|500");
  EXPECT_EQ(tb.rows[2].cells[4], tb.rows[2].cells[5]);
  const Book gl = GeneralLedger(20240101, 20240131, QString(), QString());
  EXPECT_EQ(gl.rows.back().cells[5], "500");
  EXPECT_EQ(gl.rows.back().cells[6], "500");
  double closing = 0;
  Ledger(20240101, 20240131, QStringLiteral("1101"), nullptr, &closing);
  EXPECT_EQ(closing, -500);
}

TEST_F(BooksTest, AmountsShowAndTotalAsTheAccountingDecimalsRoundThem) {
  session.gAcctFmt = QStringLiteral("0.00");
  voucher("11301020001", 20240102, "轉帳",
          {{"6101", "薪資支出", "借", 0.1}, {"6102", "租金支出", "借", 0.2}, {"1101", "現金", "貸", 0.3}});
  voucher("11301030001", 20240103, "轉帳", {{"6101", "薪資支出", "借", 1234.4}, {"1101", "現金", "貸", 1234.4}});
  const Book tb = TrialBalance(20240101, 20240131);
  const std::optional<BookRow> wages = rowWith(tb, 1, QStringLiteral("6101"));
  ASSERT_TRUE(wages);
  EXPECT_EQ(wages->cells[4], "1,234.50");
  EXPECT_EQ(wages->cells[5], "0");
  EXPECT_EQ(tb.rows.back().cells[4], "1,234.70");
  EXPECT_EQ(tb.rows.back().cells[4], tb.rows.back().cells[5]);
}

}  // namespace
}  // namespace ganu::books::test
