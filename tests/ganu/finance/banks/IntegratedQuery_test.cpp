// The figures of the integrated query: ledgers of entered rows only, the balance at the period's end consistent
// with the rows, foreign accounts at their latest rate, the cheque lists with their filters and the due days.
#include "ganu/finance/banks/IntegratedQuery.h"

#include "ganu/core/Session.h"
#include "tests/ganu/finance/banks/QueryFixture.h"

namespace ganu::finance::banks {
namespace {

using Cheques = QueryFilter::Cheques;

class IntegratedQueryTest : public QueryFixture {};

QueryFilter period(qint32 from, qint32 to, bool detailed = true) {
  QueryFilter f;
  f.from = from;
  f.to = to;
  f.detailed = detailed;
  return f;
}

// Opening 1,000; entered rows +500 (1/3), -200 (1/5), +300 (1/20); a row never entered, +999 (1/4), and one of
// another workstation's statement not yet entered after the period.
void seedAccount(QueryFixture& f) {
  f.account("B01", "111", 1600);
  f.row("1130103001", 20240103, "111", "收", 500, 1500, true);
  f.row("1130104001", 20240104, "111", "收", 999, 2499, false);
  f.row("1130105001", 20240105, "111", "付", 200, 1300, true);
  f.row("1130120001", 20240120, "111", "收", 300, 1600, true);
  f.row("1130121001", 20240121, "111", "付", 50, 1550, false);
}

TEST_F(IntegratedQueryTest, TheLedgerCountsOnlyEnteredRowsAndItsClosingBalanceIsTheBalanceAtThePeriodsEnd) {
  seedAccount(*this);
  const std::vector<AccountLedger> ledgers = ReadBankLedgers(period(20240101, 20240110));
  ASSERT_EQ(ledgers.size(), 1u);
  const AccountLedger& a = ledgers[0];
  ASSERT_EQ(a.entries.size(), 2u);
  EXPECT_EQ(a.entries[0].number, QStringLiteral("1130103001"));
  EXPECT_EQ(a.entries[1].number, QStringLiteral("1130105001"));
  EXPECT_EQ(a.deposits, 500);
  EXPECT_EQ(a.withdrawals, 200);
  EXPECT_EQ(a.opening, 1000);
  EXPECT_EQ(a.closing, 1300);  // not the current 1,600, which holds the row of 1/20
  // The balances shown after the rows are those they stored when they were entered in date order.
  EXPECT_EQ(a.entries[0].balance, 1500);
  EXPECT_EQ(a.entries[1].balance, 1300);
  EXPECT_EQ(a.currentBalance, 1600);
}

// Each listed row reads back whole, whichever account it belongs to: numbers of any length, summaries shared
// between accounts or empty, each row's own remark, in date order, and the same rows whether walked or indexed.
TEST_F(IntegratedQueryTest, EveryListedRowReadsBackItsOwnTextsAndFigures) {
  account("B01", "111", 1000);
  account("B02", "222", 2000);
  row("1130103001", 20240103, "222", "收", 10, 0, true, "貨款");
  row("9", 20240102, "111", "付", 20, 0, true, "貨款");
  row("1130104001234", 20240104, "111", "收", 30.5, 0, true, "");
  row("1130105001", 20240105, "222", "付", 40, 0, true, "利息");
  const std::vector<AccountLedger> ledgers = ReadBankLedgers(period(20240101, 20240110));
  ASSERT_EQ(ledgers.size(), 2u);
  struct Expected {
    const char* number;
    qint32 date;
    bool deposit;
    double amount, balance;
    const char* summary;
  };
  const std::vector<Expected> expected[2] = {
      {{"9", 20240102, false, 20, 969.5, "貨款"}, {"1130104001234", 20240104, true, 30.5, 1000, ""}},
      {{"1130103001", 20240103, true, 10, 2040, "貨款"}, {"1130105001", 20240105, false, 40, 2000, "利息"}}};
  for (size_t k = 0; k < 2; ++k) {
    const LedgerEntries& rows = ledgers[k].entries;
    ASSERT_EQ(rows.size(), expected[k].size());
    size_t i = 0;
    for (const LedgerEntry& e : rows) {
      const Expected& x = expected[k][i];
      SCOPED_TRACE(x.number);
      EXPECT_EQ(e.number, QString::fromUtf8(x.number));
      EXPECT_EQ(rows[i].number, e.number);
      EXPECT_EQ(e.date, x.date);
      EXPECT_EQ(e.deposit, x.deposit);
      EXPECT_EQ(e.amount, x.amount);
      EXPECT_EQ(e.balance, x.balance);
      EXPECT_EQ(e.summary, QString::fromUtf8(x.summary));
      EXPECT_EQ(e.remark, QString(QStringLiteral("備") + QString::fromUtf8(x.number)));
      EXPECT_TRUE(e.document.isEmpty());
      ++i;
    }
  }
}

// A period without rows closes at the balance of its end, not at today's; the periods chain: one's closing balance
// is the next one's opening balance, and each closes at its opening plus its deposits less its withdrawals.
TEST_F(IntegratedQueryTest, PeriodsChainAndEachClosesAtItsOpeningPlusItsRows) {
  seedAccount(*this);
  const qint32 bounds[][2] = {{20231201, 20231231}, {20240101, 20240104}, {20240105, 20240110},
                              {20240111, 20240119}, {20240120, 20240131}, {20240201, 20240229}};
  const double closings[] = {1000, 1500, 1300, 1300, 1600, 1600};
  double previous = 1000;
  for (size_t i = 0; i < std::size(bounds); ++i) {
    SCOPED_TRACE(bounds[i][0]);
    for (bool detailed : {true, false}) {
      const AccountLedger a = ReadBankLedgers(period(bounds[i][0], bounds[i][1], detailed)).at(0);
      EXPECT_EQ(a.opening, previous);
      EXPECT_EQ(a.closing, closings[i]);
      EXPECT_EQ(a.opening + a.deposits - a.withdrawals, a.closing);
      if (detailed && !a.entries.empty()) {
        EXPECT_EQ(a.entries.back().balance, a.closing);
      }
      if (!detailed) {
        EXPECT_TRUE(a.entries.empty());
      }
    }
    previous = closings[i];
  }
}

// A back-dated entry entered after later ones: the balances still follow the dates.
TEST_F(IntegratedQueryTest, ABackDatedEntryKeepsTheBalancesInDateOrder) {
  seedAccount(*this);
  row("1130125001", 20240102, "111", "收", 100, 1700, true);  // entered on 1/25, dated 1/2
  session.gConnMaster->execute(QStringLiteral("UPDATE 往來銀行 SET 餘額 = 1700"));
  const AccountLedger a = ReadBankLedgers(period(20240101, 20240110)).at(0);
  ASSERT_EQ(a.entries.size(), 3u);
  EXPECT_EQ(a.entries[0].balance, 1100);
  EXPECT_EQ(a.entries[2].balance, 1400);
  EXPECT_EQ(a.closing, 1400);
}

TEST_F(IntegratedQueryTest, ListsOwnAccountsInUseWithTheRowsOfTheirNumber) {
  account("B01", "111", 100);
  account("B02", "222", 50, false);        // a partner's account
  account("B03", "333", 70, true, true);   // no longer in use
  account("B04", "AB-1", 10);
  account("B05", "ab-1", 20);               // the same number: its rows moved B04, not this one
  row("1130103001", 20240103, "ab-1", "收", 5, 15, true);
  row("1130103002", 20240103, "222", "收", 5, 55, true);
  std::vector<AccountLedger> all = ReadBankLedgers(period(20240101, 20240131));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].key, QStringLiteral("B01"));
  EXPECT_EQ(all[1].key, QStringLiteral("B04"));
  EXPECT_EQ(all[1].entries.size(), 1u);
  EXPECT_EQ(all[1].opening, 5);
  EXPECT_EQ(all[2].key, QStringLiteral("B05"));
  EXPECT_TRUE(all[2].entries.empty());
  EXPECT_EQ(all[2].closing, 20);

  QueryFilter one = period(20240101, 20240131);
  one.accountNo = QStringLiteral("111");
  ASSERT_EQ(ReadBankLedgers(one).size(), 1u);
  one.accountNo = QStringLiteral("999");
  EXPECT_TRUE(ReadBankLedgers(one).empty());
}

TEST_F(IntegratedQueryTest, AForeignAccountIsConvertedAtItsLatestRateWhileTheBoxIsTicked) {
  account("B01", "111", 1100, true, false, QStringLiteral("外幣"), QStringLiteral("US$"));
  account("B02", "222", 10, true, false, QStringLiteral("外幣"), QStringLiteral("JP¥"));  // no rate recorded
  row("1130103001", 20240103, "111", "收", 100, 1100, true);
  session.gConnOther->execute(QStringLiteral("INSERT INTO 匯率表 VALUES ('2024-01-01 00:00:00', 'US$', 30), "
                                             "('2024-01-10 00:00:00', 'US$', 31.5)"));
  QueryFilter f = period(20240101, 20240131);
  std::vector<AccountLedger> a = ReadBankLedgers(f);
  EXPECT_TRUE(a[0].converted);
  EXPECT_EQ(a[0].rate, 31.5);
  EXPECT_EQ(a[0].currentBalance, 1100);
  EXPECT_EQ(a[0].deposits, 3150);
  EXPECT_EQ(a[0].entries[0].amount, 3150);
  EXPECT_EQ(a[0].entries[0].balance, 1100 * 31.5);
  EXPECT_EQ(a[0].closing, 1100 * 31.5);
  EXPECT_EQ(a[1].rate, 1);
  f.convertForeign = false;
  a = ReadBankLedgers(f);
  EXPECT_FALSE(a[0].converted);
  EXPECT_EQ(a[0].deposits, 100);
  EXPECT_EQ(a[0].closing, 1100);
}

TEST_F(IntegratedQueryTest, ChequeListsFollowTheirDirectionFiltersAndPeriodAndLeaveVoidedOnesOut) {
  cheque("R1", "收", 20240110, 1000.4, false, "大同", "111");
  cheque("R2", "收", 20240101, 2000, true, "大同", "222");   // the period's first day
  cheque("R3", "收", 20240112, 500, false, "聲寶", "111", true);  // voided
  cheque("R4", "收", 20240201, 700, false, "大同", "111");   // after the period
  cheque("P1", "付", 20240110, 300.5, false, "中鋼", "111");
  QueryFilter f = period(20240101, 20240131);
  ChequeList r = ReadCheques(f, true);
  ASSERT_EQ(r.cheques.size(), 2u);
  EXPECT_EQ(r.cheques[0].number, QStringLiteral("R2"));
  EXPECT_EQ(r.cheques[1].number, QStringLiteral("R1"));
  EXPECT_DOUBLE_EQ(r.all, 3000.4);
  EXPECT_EQ(r.cashed, 2000);
  EXPECT_DOUBLE_EQ(r.uncashed, 1000.4);
  ChequeList p = ReadCheques(f, false);
  ASSERT_EQ(p.cheques.size(), 1u);
  EXPECT_EQ(p.cheques[0].payingBank, QStringLiteral("行庫P1"));

  f.cheques = Cheques::Cashed;
  EXPECT_EQ(ReadCheques(f, true).cheques.size(), 1u);
  EXPECT_EQ(ReadCheques(f, true).uncashed, 0);
  f.cheques = Cheques::Uncashed;
  EXPECT_EQ(ReadCheques(f, true).cheques.at(0).number, QStringLiteral("R1"));
  f.cheques = Cheques::All;
  f.accountNo = QStringLiteral("222");
  EXPECT_EQ(ReadCheques(f, true).cheques.at(0).number, QStringLiteral("R2"));
  f.accountNo.clear();
  f.partner = QStringLiteral("無此廠商");
  EXPECT_TRUE(ReadCheques(f, true).cheques.empty());

  // Due days: whole units per cheque, receivable less payable, in date order.
  f.partner.clear();
  r = ReadCheques(f, true);
  p = ReadCheques(f, false);
  const std::vector<DueDay> days = DueDaySummary(r, p, f);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].date, 20240101);
  EXPECT_EQ(days[0].receivable, 2000);
  EXPECT_EQ(days[1].receivable, 1000);
  EXPECT_EQ(days[1].payable, 301);
  EXPECT_EQ(days[1].net(), 699);

  // An empty start lists every cheque up to the end; an end of 0 finds nothing.
  EXPECT_EQ(ReadCheques(period(0, 20240131), true).cheques.size(), 2u);
  EXPECT_TRUE(ReadCheques(period(20240101, 0), true).cheques.empty());
}

}  // namespace
}  // namespace ganu::finance::banks
