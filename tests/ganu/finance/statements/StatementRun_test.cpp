// The statement run: the default period and month from the closing day, month stepping, one run at a time in the
// company, and two processes running the same month at once billing every document once.
#include "ganu/finance/statements/StatementRun.h"

#include "ganu/core/EditLocks.h"
#include "ganu/core/Session.h"
#include "tests/support/RecordFixture.h"

namespace ganu::finance::statements::test {
namespace {

// Tests the statement run from its date arithmetic up to real runs against the database. The
// period tests need no database and call the functions directly. The run tests insert unbilled
// deliveries, run the month for a list of parties and then count the statements, their lines and
// the deliveries still marked 未入帳. Competition comes from a second workstation holding a lock or
// from a second process running the same month, so the checks compare final totals and do not
// depend on who came first.
QString text(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

TEST(StatementPeriodTest, DefaultPeriodFollowsTheClosingDay) {
  // The period is the last one closed by today, the closing day itself included: with day 25, 25
  // March gives the period ending that day and 24 March the one before. A closing day of 28 or
  // later stands for whole calendar months, as in December 2023, while 27 still runs from the 28th
  // to the 27th. The month code is the period's end in ROC years, 2024 - 1911 = 113.
  const struct {
    QDate today;
    int closeDay;
    const char* period;
  } cases[] = {
      {QDate(2024, 3, 25), 25, "2024/02/26~2024/03/25 11303"},
      {QDate(2024, 3, 24), 25, "2024/01/26~2024/02/25 11302"},
      {QDate(2024, 5, 10), 30, "2024/04/01~2024/04/30 11304"},
      {QDate(2024, 3, 5), 31, "2024/02/01~2024/02/29 11302"},
      {QDate(2023, 3, 5), 31, "2023/02/01~2023/02/28 11202"},
      {QDate(2024, 1, 9), 28, "2023/12/01~2023/12/31 11212"},
      {QDate(2023, 3, 27), 27, "2023/02/28~2023/03/27 11203"},
  };
  for (const auto& c : cases) {
    const StatementPeriod p = DefaultStatementPeriod(c.today, c.closeDay);
    EXPECT_EQ(QString(text(p.start) + QLatin1Char('~') + text(p.end) + QLatin1Char(' ') + p.month).toStdString(), c.period);
  }
}

TEST(StatementPeriodTest, MonthsStepAndMonthEndsStayMonthEnds) {
  EXPECT_EQ(StepStatementMonth(QStringLiteral("11301"), -1), QStringLiteral("11212"));
  EXPECT_EQ(StepStatementMonth(QStringLiteral("11312"), 1), QStringLiteral("11401"));
  // Text that is not a month comes back unchanged.
  EXPECT_EQ(StepStatementMonth(QStringLiteral("abc"), 1), QStringLiteral("abc"));
  const QDate start(2023, 2, 28);
  ASSERT_TRUE(IsMonthEnd(start));
  // The flag keeps a month end on the month end, so 28 February steps to 31 March and not to the
  // 28th. Without it the day is kept and cut to the month's length: 30 January becomes 29
  // February.
  EXPECT_EQ(StepPeriodDate(start, true, 1), QDate(2023, 3, 31));
  EXPECT_EQ(StepPeriodDate(QDate(2024, 1, 31), true, 1), QDate(2024, 2, 29));
  EXPECT_EQ(StepPeriodDate(QDate(2024, 1, 30), false, 1), QDate(2024, 2, 29));
  EXPECT_EQ(StepPeriodDate(QDate(2024, 1, 1), false, 1), QDate(2024, 2, 1));
  // One month after the start is still within the limit; the day after that is over it.
  EXPECT_FALSE(PeriodOverAMonth(QDate(2024, 3, 1), QDate(2024, 4, 1)));
  EXPECT_TRUE(PeriodOverAMonth(QDate(2024, 3, 1), QDate(2024, 4, 2)));
}

class StatementRunTest : public ganu::test::DocumentTest {
 protected:
  // Each delivery is worth 100 on a single line and starts unbilled, so the expected totals are
  // plain products of the two counts.
  void deliveries(int customers, int perCustomer) {
    for (int c = 1; c <= customers; ++c) {
      const QString code = QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0'));
      session.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱) VALUES (?, ?)"), {code, code});
      for (int d = 1; d <= perCustomer; ++d) {
        const QString number = code + QStringLiteral("-%1").arg(d);
        session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 日期, 合計, 對帳單號) "
                                                   "VALUES (?, ?, 20240310, 100, '未入帳')"),
                                    {number, code});
        session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單明細 (編號, 項次, 品號, 小計) VALUES (?, 1, 'P', 100)"),
                                    {number});
      }
    }
  }
  // Builds the same codes as deliveries(), C01 onwards, and the two must stay in step. It is
  // static so that the child processes can call it without the fixture object.
  static std::vector<RunParty> parties(int customers) {
    std::vector<RunParty> list;
    for (int c = 1; c <= customers; ++c) {
      const QString code = QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0'));
      list.push_back({Party{code, code}, c});
    }
    return list;
  }
  static BuildOptions nextSerial() {
    BuildOptions o;
    o.month = QStringLiteral("11303");
    o.duplicate = DuplicateRule::NextSerial;
    return o;
  }
};

TEST_F(StatementRunTest, OneRunAtATimeInTheCompany) {
  EXPECT_TRUE(AcquireStatementRun(QStringLiteral("11303")));
  ganu::test::Workstation& other = secondComputer();
  // The other computer asks for a different month and is still refused, so the lock covers the
  // whole run, not one month. The message names the month being held.
  other.run([] { EXPECT_FALSE(AcquireStatementRun(QStringLiteral("11304"))); });
  EXPECT_EQ(other.prompter->last().text, QStringLiteral("編號：11303 正被 PC-ONE 使用中，請稍後！"));
  // The refused attempt must leave no lock of its own behind, or 11304 would stay blocked.
  EXPECT_TRUE(lockHolders(kStatementRunFunction, QStringLiteral("11304")).isEmpty());
  ReleaseStatementRun(QStringLiteral("11303"));
  other.run([] {
    EXPECT_TRUE(AcquireStatementRun(QStringLiteral("11304")));
    ReleaseStatementRun(QStringLiteral("11304"));
  });
}

TEST_F(StatementRunTest, TwoProcessesRunningTheSameMonthBillEveryDocumentOnce) {
  constexpr int kCustomers = 12, kPerCustomer = 5;
  deliveries(kCustomers, kPerCustomer);
  const auto runAll = [](Session&) {
    const RunReport r = RunStatements(nextSerial(), parties(kCustomers), 20240301, 20240331, {});
    // The throw makes a failed run count as a failed step, which wait() then reports to the
    // parent.
    if (!r.failure.isEmpty()) throw 1;
  };
  std::unique_ptr<ganu::test::ChildStep> first = anotherProcess(runAll);
  std::unique_ptr<ganu::test::ChildStep> second = anotherProcess(runAll);
  // Both processes exist before either is released, so that their runs overlap.
  first->go();
  second->go();
  EXPECT_TRUE(first->wait());
  EXPECT_TRUE(second->wait());
  // Every delivery carries one statement, which bills it on exactly one line.
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT count(*) FROM 出貨單 WHERE 對帳單號 = '未入帳'"), "0");
  // 12 customers with 5 deliveries each give 60 lines. A delivery billed twice would raise the
  // first count and leave the distinct count at 60.
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(*), count(DISTINCT 單號) FROM 應收對帳單明細"), "60 60");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(*), sum(本期增加) FROM 應收對帳單"), "12 6000");
}

// The run builds its parties in batches; a refusal in the middle of one builds its parties alone, so the parties
// around the refused one keep their statements and each hears its own outcome in order.
TEST_F(StatementRunTest, ARefusedPartyInTheMiddleLeavesTheOthersBuilt) {
  deliveries(5, 2);
  BuildOptions renew = nextSerial();
  renew.duplicate = DuplicateRule::Renew;
  ASSERT_EQ(RunStatements(renew, parties(5), 20240301, 20240331, {}).statements, 5);
  // Gives C03 something new to bill: a renewed statement would come to 250, so the 200 expected
  // below proves that the old one was left alone.
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 日期, 合計, 對帳單號) "
                                             "VALUES ('C03-9', 'C03', 20240311, 50, '未入帳')"));
  ganu::test::Workstation& other = secondComputer();
  // The other computer holds C03's existing statement, which renewing would have to change, so
  // that party alone is refused.
  other.run([] { ASSERT_TRUE(AcquireDocLock(72, QStringLiteral("1130301-C03"))); });
  QStringList heard;
  const RunReport report = RunStatements(renew, parties(5), 20240301, 20240331, [&](const RunParty& p, const BuildOutcome& o) {
    heard << p.party.code + QLatin1Char(o.refused ? '!' : '+');
    return true;
  });
  EXPECT_EQ(report.statements, 4);
  // A refused party is reported through the callback and does not count as a failure of the run.
  EXPECT_TRUE(report.failure.isEmpty());
  EXPECT_EQ(heard.join(QLatin1Char(' ')), QStringLiteral("C01+ C02+ C03! C04+ C05+"));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, 本期增加 FROM 應收對帳單 ORDER BY 編號"),
            "1130301-C01 200|1130301-C02 200|1130301-C03 200|1130301-C04 200|1130301-C05 200");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 對帳單號 FROM 出貨單 WHERE 編號 = 'C03-9'"), "未入帳");
}

}  // namespace
}  // namespace ganu::finance::statements::test
