// The cheque writer and the one cashing routine: the rows, serials, texts and balances of a cashing; a failure
// leaves nothing; a cheque cashes once, checked inside the run, also from two processes at once; balances move
// for own accounts by key only; void and delete refuse a cashed cheque, and the void takes the cheque's lock.
#include "ganu/finance/cheques/Cheques.h"

#include <sys/wait.h>

#include "ganu/core/Databases.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "platform/db/Error.h"
#include "platform/db/Snapshot.h"
#include "platform/errors/ErrorText.h"
#include "platform/settings/Settings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::cheques::test {
namespace {

// Dates here are whole numbers in year-month-day form. The serials expected below count years from
// 1911: 2024 - 1911 = 113, so 20240115 becomes 1130115 and the first serial of that day is
// 1130115001.
constexpr qint32 kToday = 20240115;

// The helpers work in two databases: gConnMaster holds the bank accounts with their balances,
// gConnStmt holds the cheque register and the bank rows. A cashing writes to both, so the tests
// read both sides after each step. Cheques go in through store(), which uses the real writer, and
// are cashed through cash(), which opens the run a caller would open.
class ChequesTest : public ganu::test::DocumentTest {
 protected:
  // The key and the account number are separate on purpose: two rows may carry the same number,
  // one own and one a partner's, and only the key tells them apart afterwards. The bank name is
  // the same for every account.
  void account(const char* key, const char* accountNo, bool own, double balance) {
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 往來銀行 (編號, 帳號, 銀行名稱, 內部用, 餘額) VALUES (?, ?, '台銀', ?, ?)"),
        {QString::fromUtf8(key), QString::fromUtf8(accountNo), own ? 1 : 0, balance});
  }
  double balanceOf(const char* key) const {
    return session.gConnMaster->scalar(QStringLiteral("SELECT 餘額 FROM 往來銀行 WHERE 編號 = ?"), {QString::fromUtf8(key)})
        .toDouble();
  }
  // One text per row with the columns joined by a blank, in serial order, which is also the order
  // of posting. An empty remark therefore shows as two blanks in a row, and coalesce makes a null
  // remark read like an empty one.
  QStringList bankRows() const {
    return ganu::test::rowTexts(*session.gConnStmt,
                                QStringLiteral("SELECT 編號, 收付, 日期, 帳號, 銀行名, 金額, 餘額, 摘要, coalesce(備註, ''), 傳票, 單據, "
                                               "入帳, 幣別, 匯率 FROM 銀行收支 ORDER BY 編號"),
                                {}, QLatin1Char(' '));
  }
  bool cashed(const QString& number) const {
    return session.gConnStmt->scalar(QStringLiteral("SELECT 兌現 FROM 票據登錄 WHERE 編號 = ?"), {number}).toInt() != 0;
  }
  // An open cheque stored through the one writer.
  QString store(Cheque c) {
    // The cheque comes by value, and the writer puts the drawn number into this copy. The caller's
    // cheque stays without a number and can be stored again as a new one.
    inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) { WriteCheque(run, c); });
    return c.number;
  }
  // The two accounts have different parts: 111 funds the cheque and 222 is the account it is drawn
  // on. When both are own, a cashing moves the money from 111 to 222 and then pays it out of 222.
  static Cheque issued(double amount) {
    Cheque c;
    c.direction = kIssued;
    c.partner = QStringLiteral("大華公司");
    c.depositBank = QStringLiteral("台銀");
    c.depositAccount = QStringLiteral("111");
    c.chequeAccount = QStringLiteral("222");
    c.payingBank = QStringLiteral("一銀");
    c.chequeNo = QStringLiteral("AB0001");
    c.amount = amount;
    c.date = kToday;
    return c;
  }
  // Only the deposit account varies between the tests, because for a received cheque it alone
  // decides whether bank rows are booked. An empty text gives a cheque that cannot be cashed.
  static Cheque received(const char* depositAccount, double amount) {
    Cheque c;
    c.direction = kReceived;
    c.partner = QStringLiteral("永豐公司");
    c.depositBank = QStringLiteral("台銀");
    c.depositAccount = QString::fromUtf8(depositAccount);
    c.chequeNo = QStringLiteral("QQ77");
    c.amount = amount;
    c.date = kToday;
    return c;
  }
  // The run names both connections because the rows and the mark are in one database and the
  // balances in the other; a failure has to take back both. An empty result means the cheque was
  // already cashed or is void and nothing was booked.
  std::optional<Cashing> cash(const QString& number) {
    return inSaveRun(&Session::gConnStmt, {&Session::gConnMaster},
                     [&](SaveRun& run) { return CashStoredCheque(run, number, QStringLiteral("NT$"), kToday); });
  }
};

TEST_F(ChequesTest, TheWriterNumbersByDayAndStoresEveryColumnByName) {
  Cheque c = issued(3000);
  // None of these three dates is 20240115, yet the serials below begin with 1130115: the number
  // follows the working day, not a date of the cheque.
  c.date = 20240110;
  c.issueDate = 20240111;
  c.dueDate = 20240120;
  c.note = QStringLiteral("備");
  c.document = QStringLiteral("應付款票提1130101-F00001");
  const QString first = store(c);
  c.number = first;  // taken meanwhile: drawn again
  const QString second = store(c);
  EXPECT_EQ(first, QStringLiteral("1130115001"));
  EXPECT_EQ(second, QStringLiteral("1130115002"));
  const std::optional<Cheque> back = ReadStoredCheque(second);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->dueDate, 20240120);
  EXPECT_EQ(back->payingBank, QStringLiteral("一銀"));
  EXPECT_EQ(back->chequeAccount, QStringLiteral("222"));
  EXPECT_EQ(back->document, c.document);
  EXPECT_FALSE(back->cashed);
}

// A cheque is received or paid on a day: without that date the writer refuses it and stores nothing, while the
// issue and due dates may be none.
TEST_F(ChequesTest, TheWriterRefusesAChequeWithoutItsDateButNotOneWithoutIssueOrDueDate) {
  Cheque c = received("111", 5000);
  // Zero stands for no date. The same value is refused here but accepted for the issue and due
  // dates, which read back as 0 further down.
  c.date = 0;
  // A try block instead of EXPECT_THROW, because the title and the description of the refusal are
  // compared too. ADD_FAILURE covers the case that nothing is thrown.
  try {
    store(c);
    ADD_FAILURE() << "a cheque without its date was stored";
  } catch (const RecordHeld& refused) {
    EXPECT_EQ(refused.description(), QStringLiteral("日期格式錯誤，請重新輸入!"));
    EXPECT_EQ(refused.title(), QStringLiteral("日期格式錯誤"));
  }
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT count(*) FROM 票據登錄")).toInt(), 0);
  c.date = kToday;
  const std::optional<Cheque> back = ReadStoredCheque(store(c));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->date, kToday);
  EXPECT_EQ(back->issueDate, 0);
  EXPECT_EQ(back->dueDate, 0);
}

TEST_F(ChequesTest, AStatementsChequeTakesTheDefaultBanksAndIsWrittenInTheCallersRun) {
  account("B2", "222", true, 1000);
  // The settings DefBk1 to DefBk4 hold, in this order, the deposit bank, the deposit account, the
  // paying bank and the cheque account, as the fields read back below show. The list counts from
  // 0, hence i - 1.
  for (int i = 1; i <= 4; ++i)
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DefBk%1").arg(i),
                          QStringList{"台銀", "111", "一銀", "222"}[i - 1]);
  Cheque c = StatementCheque(kReceived, QStringLiteral("永豐"), 800, QStringLiteral("應收款票存11301-01-C00001"));
  // The exception leaves the run after the cheque was written, so the cheque must go with it. This
  // is what lets a statement store its cheque and its own rows together: either both stay or
  // neither.
  EXPECT_THROW(inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
                 WriteCheque(run, c);
                 throw std::runtime_error("the statement's own write fails");
               }),
               std::runtime_error);
  EXPECT_FALSE(ReadStoredCheque(QStringLiteral("1130115001")));
  // The lambda above held c by reference, so a number drawn in the failed run may still be in it.
  // The test therefore reads back by the number store() returns.
  const QString number = store(c);
  const std::optional<Cheque> back = ReadStoredCheque(number);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->dueDate, kToday);
  EXPECT_EQ(back->depositBank, QStringLiteral("台銀"));
  EXPECT_EQ(back->depositAccount, QStringLiteral("111"));
  EXPECT_EQ(back->payingBank, QStringLiteral("一銀"));
  EXPECT_EQ(back->chequeAccount, QStringLiteral("222"));
  // The balance comes from the cheque account: 222 is B2, the only account set up here, with 1000.
  EXPECT_EQ(back->balance, 1000);
  EXPECT_EQ(back->document, QStringLiteral("應收款票存11301-01-C00001"));
  EXPECT_FALSE(back->cashed || back->voided || back->voucher);
}

TEST_F(ChequesTest, TheIssuedChequeExampleGivesExactlyThreeRowsAndMovesOnlyTheOwnAccounts) {
  account("B1", "111", true, 20000);
  account("B2", "222", true, 1000);
  account("B9", "111", false, 500);  // a partner's account of the same number never moves
  const QString number = store(issued(3000));
  const std::optional<Cashing> done = cash(number);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->rows, 3);
  // This is the balance after the first row only: 20000 - 3000 = 17000 on account 111.
  EXPECT_EQ(done->firstBalance, 17000);
  // The rows trace the money: 111 pays 3000 and falls to 17000, 222 receives it and rises from
  // 1000 to 4000, then the cheque itself takes 222 back to 1000. Each row holds the balance after
  // its own step, so the order of posting matters. All three carry the same document text, which
  // ties them to the cheque.
  EXPECT_EQ(bankRows(),
            (QStringList{"1130115001 付 20240115 111 台銀 3000 17000 轉帳提222 大華公司 0 票據兌現1130115001 1 NT$ 1",
                         "1130115002 收 20240115 222 一銀 3000 4000 轉帳存111  0 票據兌現1130115001 1 NT$ 1",
                         "1130115003 付 20240115 222 一銀 3000 1000 支票提AB0001 大華公司 0 票據兌現1130115001 1 NT$ 1"}));
  EXPECT_EQ(balanceOf("B1"), 17000);
  EXPECT_EQ(balanceOf("B2"), 1000);
  EXPECT_EQ(balanceOf("B9"), 500);
  EXPECT_TRUE(cashed(number));
  // Cashed: a second cashing, from any window, books nothing.
  EXPECT_FALSE(cash(number));
  EXPECT_EQ(bankRows().size(), 3);
}

// An account counts only when it is named on the cheque and marked own. For an issued cheque of
// 3000 without an own funding account, only the payment is booked and 222 goes from 1000 to -2000,
// so a balance may fall below zero. With only the funding account own, 111 falls to 17000 and 222
// stays. With no own account there are no rows, but the cheque is still marked cashed.
TEST_F(ChequesTest, WhichAccountsAreOwnDecidesTheRowsOfEachKind) {
  struct Case {
    const char* name;
    Cheque cheque;
    bool own111, own222;
    QStringList summaries;
    double after111, after222;
  };
  const std::vector<Case> cases = {
      {"issued, no funding account", [] { Cheque c = issued(3000); c.depositAccount.clear(); return c; }(), true, true,
       {"支票提AB0001"}, 20000, -2000},
      {"issued, funding not own", issued(3000), false, true, {"支票提AB0001"}, 20000, -2000},
      {"issued, only funding own", issued(3000), true, false, {"轉帳提222"}, 17000, 1000},
      {"issued, neither own", issued(3000), false, false, {}, 20000, 1000},
      {"received into own", received("111", 5000), true, true, {"託收存QQ77"}, 25000, 1000},
      {"received, partner account", received("222", 5000), true, false, {}, 20000, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The accounts are set up anew because their own mark and balances differ by case, and the
    // bank rows are cleared so that the summaries are those of one cheque. The register keeps the
    // earlier cheques; each case works by its own number.
    session.gConnMaster->execute(QStringLiteral("DELETE FROM 往來銀行"));
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 銀行收支"));
    account("B1", "111", c.own111, 20000);
    account("B2", "222", c.own222, 1000);
    const QString number = store(c.cheque);
    // The result holds a value even for the cases without any row. Empty means not cashed, which
    // is different from cashed with nothing to book.
    ASSERT_TRUE(cash(number));
    EXPECT_TRUE(cashed(number));
    EXPECT_EQ(ganu::test::rowTexts(*session.gConnStmt, QStringLiteral("SELECT 摘要 FROM 銀行收支 ORDER BY 編號")),
              c.summaries);
    EXPECT_EQ(balanceOf("B1"), c.after111);
    EXPECT_EQ(balanceOf("B2"), c.after222);
  }
}

TEST_F(ChequesTest, AFailureAtTheSecondPostingLeavesNoRowNoBalanceAndNoMark) {
  account("B1", "111", true, 20000);
  account("B2", "222", true, 1000);
  const QString number = store(issued(3000));
  installWriteCounters({{&Session::gConnStmt, {"銀行收支"}}});
  // The second write to the bank rows fails, so the first of the three rows is already written
  // when the run breaks off. Without one run over both databases, that row or a changed balance of
  // 111 could be left behind.
  failAt(&Session::gConnStmt, 2);
  EXPECT_THROW(cash(number), std::exception);
  EXPECT_TRUE(bankRows().isEmpty());
  EXPECT_EQ(balanceOf("B1"), 20000);
  EXPECT_EQ(balanceOf("B2"), 1000);
  EXPECT_FALSE(cashed(number));
}

TEST_F(ChequesTest, TheStoredAmountIsPostedAndVoidOrCashedChequesAreRefusedInsideTheRun) {
  account("B1", "111", true, 0);
  // The amount has a decimal so that rounding on the way to the balance would show: starting from
  // 0, the account must hold exactly 1234.6.
  const QString number = store(received("111", 1234.6));
  ASSERT_TRUE(cash(number));
  EXPECT_EQ(balanceOf("B1"), 1234.6);
  // A void cheque is passed over by cash() with an empty result, while CheckCashable throws for
  // the same cheque. A caller of the first must look at the result; a caller of the second is
  // stopped by the exception.
  const QString voided = store([&] { Cheque c = received("111", 10); c.voided = true; return c; }());
  EXPECT_FALSE(cash(voided));
  EXPECT_FALSE(cashed(voided));
  // The register's own check before its save posts: a cheque cashed or voided meanwhile is refused.
  for (const QString& n : {number, voided})
    EXPECT_THROW(inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) { CheckCashable(run, n); }), RecordHeld);
}

TEST_F(ChequesTest, VoidAndDeleteRefuseACashedChequeAndTheVoidAChequeEditedOnAnotherComputer) {
  account("B1", "111", true, 0);
  const QString open = store(received("111", 10));
  const QString done = store(received("111", 20));
  ASSERT_TRUE(cash(done));
  const auto mayGo = [](const QString& number) {
    inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) { CheckChequeMayGo(run, number, true); });
  };
  // The snapshot is read once and keeps its rows while the register changes underneath. VoidCheque
  // acts on the row found in it, so it has to check the stored cheque again, as the steps below
  // show.
  db::Snapshot registerRows = db::Snapshot::open(*session.gConnStmt, kTable, {}, QStringLiteral("編號"));
  ASSERT_TRUE(registerRows.find(QStringLiteral("編號"), done));
  EXPECT_THROW(VoidCheque(registerRows), RecordHeld);
  EXPECT_THROW(mayGo(done), RecordHeld);
  EXPECT_TRUE(cashed(done));
  EXPECT_FALSE(ReadStoredCheque(done)->voided);

  ASSERT_TRUE(registerRows.find(QStringLiteral("編號"), open));
  ganu::test::Workstation& other = secondComputer();
  // A lock held elsewhere is answered with false, not with an exception, and the cheque stays as
  // it was. After the release the same snapshot row can be voided without reading the register
  // again.
  ASSERT_TRUE(other.run([&] { return AcquireDocLock(kFunctionItem, open); }));
  EXPECT_FALSE(VoidCheque(registerRows));
  EXPECT_FALSE(ReadStoredCheque(open)->voided);
  other.run([&] { ReleaseDocLock(kFunctionItem, open); });
  EXPECT_TRUE(VoidCheque(registerRows));
  EXPECT_TRUE(ReadStoredCheque(open)->voided);
  EXPECT_EQ(registerRows.value(QStringLiteral("作廢")).toInt(), 1);  // the set holds the cheque as stored
  // The void takes the lock only for its own duration; one left behind would keep other computers
  // from the cheque.
  EXPECT_TRUE(lockHolders(kFunctionItem, open).isEmpty());
  // Being void does not stop a cheque from being deleted; being cashed does.
  EXPECT_NO_THROW(mayGo(open));
  // The row goes from the register but is still in the snapshot. Both calls then end in a database
  // error, not in RecordHeld, since there is no cheque left to refuse.
  session.gConnStmt->execute(QStringLiteral("DELETE FROM 票據登錄 WHERE 編號 = ?"), {open});
  EXPECT_THROW(VoidCheque(registerRows), db::Error);  // gone meanwhile
  EXPECT_THROW(mayGo(open), db::Error);
}

TEST_F(ChequesTest, TwoProcessesCashingTheSameManyChequesCashEachOnce) {
  account("B1", "111", true, 0);
  QStringList numbers;
  for (int i = 0; i < 40; ++i) numbers << store(received("111", 100));
  // An open SQLite connection must not be carried into a child process, so the connections are
  // dropped before the children start and opened again only after both have ended.
  ResetConnections();
  const auto cashAll = [&](const char* computer) {
    return ganu::test::startChild([&, computer] {
      ganu::test::Workstation w(session, QString::fromUtf8(computer));
      if (!w.open()) throw 1;
      w.run([&] { CashCheques(numbers, QStringLiteral("NT$"), kToday); });
    });
  };
  const pid_t a = cashAll("PC-TWO");
  const pid_t b = cashAll("PC-THREE");
  int statusA = 0, statusB = 0;
  waitpid(a, &statusA, 0);
  waitpid(b, &statusB, 0);
  openDatabases();
  // Both exits are checked, because one process alone could cash all forty and hide that the other
  // one broke down.
  EXPECT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0);
  EXPECT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0);
  // Forty cheques of 100 give 4000. Which process cashed which cheque is left open; forty rows
  // with forty different document texts prove that none was booked twice and none left out.
  EXPECT_EQ(bankRows().size(), 40);
  EXPECT_EQ(balanceOf("B1"), 4000);
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT count(*) FROM 票據登錄 WHERE 兌現 <> 0")).toInt(), 40);
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT count(DISTINCT 單據) FROM 銀行收支")).toInt(), 40);
}

TEST_F(ChequesTest, AMultiCashingRunCountsTheChequesPostedToOwnAccounts) {
  account("B1", "111", true, 0);
  const QString own = store(received("111", 100));
  const QString partner = store(received("999", 100));
  const QString before = store(received("111", 100));
  ASSERT_TRUE(cash(before));
  // The two counts differ: a partner's cheque is cashed but not counted as posted, and the one
  // cashed before is in neither. The balance of 200 is 100 from the earlier cashing and 100 from
  // this run.
  const MultiCashing run = CashCheques({own, partner, before}, QStringLiteral("NT$"), kToday);
  EXPECT_EQ(run.cashed, (QStringList{own, partner}));
  EXPECT_EQ(run.postedToOwn, 1);
  EXPECT_EQ(balanceOf("B1"), 200);

  // A cheque listed twice is cashed once.
  const QString twice = store(received("111", 50));
  const MultiCashing again = CashCheques({twice, twice}, QStringLiteral("NT$"), kToday);
  EXPECT_EQ(again.cashed, QStringList{twice});
  EXPECT_EQ(again.postedToOwn, 1);
  EXPECT_EQ(balanceOf("B1"), 250);
}

// One cheque of the list edited on another computer: nothing of the list is cashed, and the lock's message names it.
TEST_F(ChequesTest, AMultiCashingRunCashesAllOrNone) {
  account("B1", "111", true, 0);
  const QString first = store(received("111", 100));
  // The held cheque stands in the middle so that the lock of the first is already taken when the
  // run meets it. That lock must be given back and the last cheque left alone.
  const QString held = store(received("111", 200));
  const QString last = store(received("111", 300));
  ganu::test::Workstation& other = secondComputer();
  ASSERT_TRUE(other.run([&] { return AcquireDocLock(kFunctionItem, held); }));
  const MultiCashing refused = CashCheques({first, held, last}, QStringLiteral("NT$"), kToday);
  EXPECT_EQ(refused.refused, held);
  EXPECT_TRUE(refused.cashed.isEmpty());
  EXPECT_TRUE(prompter->last().text.contains(held));
  EXPECT_TRUE(bankRows().isEmpty());
  EXPECT_EQ(balanceOf("B1"), 0);
  for (const QString& n : {first, held, last}) EXPECT_FALSE(cashed(n));
  EXPECT_TRUE(lockHolders(kFunctionItem, first).isEmpty());  // the locks taken before it went

  other.run([&] { ReleaseDocLock(kFunctionItem, held); });
  // The same list passes once the lock is gone, which shows that the refused run left nothing in
  // the way: 100 + 200 + 300 = 600.
  const MultiCashing done = CashCheques({first, held, last}, QStringLiteral("NT$"), kToday);
  EXPECT_TRUE(done.refused.isEmpty());
  EXPECT_EQ(done.cashed.size(), 3);
  EXPECT_EQ(balanceOf("B1"), 600);
}

// The cheques are cashed; their locks then meet a lasting fault of the locks' file: one error box for the press.
TEST_F(ChequesTest, AMultiCashingWhoseLocksCannotBeGivenBackSaysSoOnce) {
  account("B1", "111", true, 0);
  const QStringList numbers = {store(received("111", 100)), store(received("111", 200)), store(received("111", 300))};
  // The trigger makes every delete from the lock table fail, so locks can be taken but not given
  // back.
  session.gConnOther->executeScript(
      QStringLiteral("CREATE TRIGGER 不放 BEFORE DELETE ON LgFun BEGIN SELECT RAISE(ABORT, '磁碟故障'); END;"));
  prompter->clear();
  // The cashing is complete before the locks are released, so their failure takes nothing back and
  // all three numbers are returned. Three locks fail, but only one box may appear.
  EXPECT_EQ(CashCheques(numbers, QStringLiteral("NT$"), kToday).cashed, numbers);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(balanceOf("B1"), 600);
}

// An issued cheque's number is refused inside the save's run when another issued cheque carries it, also when
// that cheque was stored by another workstation's process after this one checked; received cheques and the
// cheque's own row are not.
TEST_F(ChequesTest, AnIssuedChequeNumberIsUsedOnce) {
  Cheque mine = issued(500);
  mine.chequeNo = QStringLiteral("KA1000002");
  // Check and write share one run, so no other process can store the same number between them. The
  // cheque is passed by value, so a drawn number does not stay in the caller's cheque.
  const auto check = [&](Cheque c) {
    inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
      CheckIssuedChequeNumber(run, c);
      WriteCheque(run, c);
    });
  };
  ResetConnections();
  ganu::test::ChildStep otherComputer([&] {
    ganu::test::Workstation w(session, QStringLiteral("PC-TWO"));
    if (!w.open()) throw 1;
    w.run([&] {
      Cheque theirs = issued(700);
      theirs.chequeNo = QStringLiteral("KA1000002");
      inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
        CheckIssuedChequeNumber(run, theirs);
        WriteCheque(run, theirs);
      });
    });
  });
  ASSERT_TRUE(otherComputer.run());
  openDatabases();
  try {
    check(mine);
    ADD_FAILURE() << "a number used twice was stored";
  } catch (const RecordHeld& refused) {
    EXPECT_EQ(refused.title(), QStringLiteral("票據號碼重複"));
    EXPECT_EQ(platform::errorText(refused).description, QStringLiteral("票據號碼KA1000002重複，請重新輸入！"));
  }
  // The amounts tell the two cheques apart: 700 is the other computer's, and a 500 here would mean
  // that the refused cheque was stored after all.
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT group_concat(CAST(金額 AS INTEGER)) FROM 票據登錄")).toString(),
            QStringLiteral("700"));
  // Typed in another letter case: the same number.
  mine.chequeNo = QStringLiteral("ka1000002");
  EXPECT_THROW(check(mine), RecordHeld);
  // A received cheque with that number, and a re-check of the stored cheque's own row, pass.
  Cheque customers = received("111", 100);
  customers.chequeNo = QStringLiteral("KA1000002");
  EXPECT_NO_THROW(check(customers));
  const QString stored = session.gConnStmt->scalar(QStringLiteral("SELECT 編號 FROM 票據登錄 WHERE 收付 = '付'")).toString();
  std::optional<Cheque> own = ReadStoredCheque(stored);
  ASSERT_TRUE(own);
  // The stored cheque carries its own number, and the check leaves that row out. Otherwise no
  // issued cheque could be saved a second time.
  EXPECT_NO_THROW(inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) { CheckIssuedChequeNumber(run, *own); }));
}

// Whoever cashes, a cheque without the account its cashing books into is refused before anything is written; a
// multi-cashing run names every such cheque of its list and cashes none of them.
TEST_F(ChequesTest, ACashingWithoutItsAccountIsRefusedBeforeAnythingIsWritten) {
  account("B1", "111", true, 0);
  const QString good = store(received("111", 100));
  const QString noDeposit = store(received("", 200));
  Cheque bare = issued(300);
  bare.depositAccount.clear();
  bare.chequeAccount.clear();
  // With both accounts cleared there is nothing to book the payment to. An issued cheque that
  // lacks only its funding account can still be cashed.
  const QString noAccount = store(bare);
  const auto nothingCashed = [&] {
    EXPECT_TRUE(bankRows().isEmpty());
    EXPECT_EQ(balanceOf("B1"), 0);
    for (const QString& n : {good, noDeposit, noAccount}) EXPECT_FALSE(cashed(n)) << n.toStdString();
  };
  try {
    // The good cheque comes first, so a run that cashed as it went would already have booked 100.
    // The message has one line for each cheque at fault, in the order of the list.
    CashCheques({good, noDeposit, noAccount}, QStringLiteral("NT$"), kToday);
    ADD_FAILURE() << "cheques without their accounts were cashed";
  } catch (const RecordHeld& refused) {
    EXPECT_EQ(refused.title(), QStringLiteral("兌現"));
    EXPECT_EQ(platform::errorText(refused).description,
              QStringLiteral("登錄編號 %1：未輸入託收帳號，不得兌現！\n登錄編號 %2：未輸入票據帳號或付款帳號，不得兌現！")
                  .arg(noDeposit, noAccount));
  }
  nothingCashed();
  EXPECT_TRUE(lockHolders(kFunctionItem, good).isEmpty());
  // One cheque at a time, as the register window's save and any other run cash it: the same refusal.
  EXPECT_THROW(cash(noDeposit), RecordHeld);
  // This cheque was never stored: the refusal rests on the cheque handed in, not on the register,
  // so it also covers a caller that posts from its own copy.
  EXPECT_THROW(inSaveRun(&Session::gConnStmt, {&Session::gConnMaster},
                         [&](SaveRun& run) { PostChequeCashing(run, received("", 200), QStringLiteral("NT$"), kToday); }),
               RecordHeld);
  nothingCashed();
  EXPECT_EQ(CashCheques({good}, QStringLiteral("NT$"), kToday).cashed, QStringList{good});
  EXPECT_EQ(balanceOf("B1"), 100);
}

// A cheque number is stored without blanks around it, and compared so: a number stored with them by an earlier
// version is the same number too.
TEST_F(ChequesTest, ChequeNumbersAreStoredAndComparedWithoutBlanksAroundThem) {
  Cheque typed = issued(500);
  typed.chequeNo = QStringLiteral("KB200 ");
  const QString first = store(typed);
  EXPECT_EQ(ReadStoredCheque(first)->chequeNo, QStringLiteral("KB200"));
  // These rows go in by plain SQL because the writer would strip the blanks from the numbers.
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 票據號碼, 票據帳號) VALUES ('1130101001', '付', ' KB300 ', '')"));
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 票據號碼, 付款行庫, 票據帳號) VALUES ('1130101002', '收', 'QQ9 ', '', '')"));
  // Blanks and letter case are left out on both sides: " kb200" meets the stored "KB200", and
  // "kb300" meets the stored " KB300 ".
  for (const char* number : {"KB200", " kb200", "kb300"}) {
    SCOPED_TRACE(number);
    Cheque again = issued(600);
    again.chequeNo = QString::fromUtf8(number);
    EXPECT_THROW(inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) { CheckIssuedChequeNumber(run, again); }),
                 RecordHeld);
  }
  // The new variable hides the method of the same name even in its own initialiser, so the call
  // needs this->.
  Cheque received = this->received("111", 100);
  received.chequeNo = QStringLiteral("qq9");
  EXPECT_EQ(SameReceivedCheque(received), QStringLiteral("1130101002"));
}

// A received cheque keyed twice (number, paying bank and account equal) is found; the deposit account names what
// a cashing lacks.
TEST_F(ChequesTest, AReceivedChequeKeyedTwiceIsFoundAndACashingNamesTheMissingAccount) {
  Cheque c = received("111", 100);
  c.payingBank = QStringLiteral("華南");
  c.chequeAccount = QStringLiteral("765-43");
  const QString first = store(c);
  c.number = first;
  Cheque again = c;
  // Without a number the cheque counts as a new one and may match the stored row. With its number
  // kept, as in c below, its own row is left out and nothing is found.
  again.number.clear();
  EXPECT_EQ(SameReceivedCheque(again), first);
  again.chequeAccount = QStringLiteral("765-44");
  EXPECT_FALSE(SameReceivedCheque(again));
  EXPECT_FALSE(SameReceivedCheque(c));  // itself

  EXPECT_EQ(MissingCashingAccount(received("", 100)), QStringLiteral("未輸入託收帳號，不得兌現！"));
  EXPECT_FALSE(MissingCashingAccount(received("999", 100)));  // a partner's account: cashed with no rows, as always
  Cheque out = issued(100);
  // An issued cheque can be paid straight from the cheque account, so the missing funding account
  // alone is no obstacle. Only when the cheque account goes too is there a message.
  out.depositAccount.clear();
  EXPECT_FALSE(MissingCashingAccount(out));
  out.chequeAccount.clear();
  EXPECT_EQ(MissingCashingAccount(out), QStringLiteral("未輸入票據帳號或付款帳號，不得兌現！"));
}

}  // namespace
}  // namespace ganu::finance::cheques::test
