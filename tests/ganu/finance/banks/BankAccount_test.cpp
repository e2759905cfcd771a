// The bank-account register: automatic and typed numbers, the edit of an account and the carrying of a renamed
// bank onto the account's own copies.
#include "ganu/finance/banks/BankAccount.h"

#include "ganu/core/Session.h"
#include "platform/db/Error.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::banks::test {
namespace {

class BanksTest : public ganu::test::DocumentTest {
 protected:
  void stored(const char* number) {
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 往來銀行 (編號) VALUES (?)"), {QString::fromUtf8(number)});
  }
  QStringList rows(const char* sql) const {
    return ganu::test::rowTexts(*session.gConnStmt, QString::fromUtf8(sql), {}, QLatin1Char(' '));
  }
};

TEST_F(BanksTest, AutomaticNumbersContinueTheSeriesOfTheirOwnLengthAtAnyWidth) {
  const struct {
    const char* prefix;
    int digits;
    std::vector<const char*> taken;
    const char* next;
  } cases[] = {
      {"B", 5, {}, "B00001"},
      {"B", 5, {"B00007", "B12", "X00001", "B000099"}, "B00008"},  // typed numbers outside the series are passed over
      {"", 3, {"007", "B00009"}, "008"},                            // an empty prefix numbers with digits alone
      {"B", 3, {"b009"}, "B010"},                                   // numbers compare without regard to case
      {"B", 12, {}, "B000000000001"},                               // wide serials keep their zeros...
      {"B", 12, {"B000000000041"}, "B000000000042"},                // ...so the series finds them again
  };
  for (const auto& c : cases) {
    session.gConnMaster->execute(QStringLiteral("DELETE FROM 往來銀行"));
    for (const char* t : c.taken) stored(t);
    BankNumbering n;
    n.prefix = QString::fromUtf8(c.prefix);
    n.digits = c.digits;
    EXPECT_EQ(NextBankAccountNumber(n).toStdString(), c.next) << c.prefix << c.digits;
  }
}

TEST_F(BanksTest, AddingNumbersOrRefusesWithTheRegistersMessages) {
  stored("B00001");
  BankAccount a;
  a.bankName = QStringLiteral("台銀城中");
  a.number = QStringLiteral("ignored");
  AddBankAccount(a, BankNumbering{});
  EXPECT_EQ(a.number, QStringLiteral("B00002"));
  EXPECT_EQ(ReadBankAccount(QStringLiteral("B00002")).bankName, QStringLiteral("台銀城中"));

  BankNumbering typed;
  typed.automatic = false;
  const struct {
    const char* number;
    const char* message;
  } refused[] = {{"", "編號空白,請重新輸入!"}, {"  ", "編號空白,請重新輸入!"}, {"b00002", "編號重複，請重新輸入！"}};
  for (const auto& r : refused) {
    BankAccount t;
    t.number = QString::fromUtf8(r.number);
    try {
      AddBankAccount(t, typed);
      ADD_FAILURE() << r.number;
    } catch (const db::Error& e) {
      EXPECT_EQ(e.description().toStdString(), r.message);
    }
  }
  BankAccount t;
  t.number = QStringLiteral("X1");
  AddBankAccount(t, typed);
  EXPECT_EQ(t.number, QStringLiteral("X1"));
}

TEST_F(BanksTest, AnotherWorkstationsNumberIsPassedOverAtAdd) {
  // Both computers see B00001 as next; the second add draws its number inside its run.
  EXPECT_EQ(NextBankAccountNumber(BankNumbering{}), QStringLiteral("B00001"));
  secondComputer().run([] {
    BankAccount a;
    AddBankAccount(a, BankNumbering{});
  });
  BankAccount b;
  AddBankAccount(b, BankNumbering{});
  EXPECT_EQ(b.number, QStringLiteral("B00002"));
}

TEST_F(BanksTest, ARenamedBankIsCarriedOntoThisAccountsCopiesOnly) {
  BankAccount mine;
  mine.number = QStringLiteral("B1");
  mine.bankName = QStringLiteral("一銀");
  mine.accountNo = QStringLiteral("111");
  mine.own = true;
  BankNumbering typed;
  typed.automatic = false;
  AddBankAccount(mine, typed);
  db::Connection& ck = *session.gConnStmt;
  // Rows of account 111 and of account 222, also at 一銀.
  ck.execute(QStringLiteral("INSERT INTO 銀行收支 (編號, 帳號, 銀行名) VALUES ('E1', '111', '一銀'), ('E2', '222', '一銀')"));
  ck.execute(QStringLiteral("INSERT INTO 轉帳交易 (編號, 轉出帳號, 轉出銀行, 轉入帳號, 轉入銀行) VALUES "
                            "('T1', '111', '一銀', '222', '一銀'), ('T2', '222', '一銀', '111', '一銀')"));
  ck.execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 存提帳號, 存提銀行, 票據帳號, 付款行庫) VALUES "
                            "('C1', '111', '一銀', '222', '一銀'), ('C2', '222', '一銀', '111', '一銀')"));
  // Our issued cheque drawn on 111, and a customer's cheque drawn on the customer's own account 111 at a bank of
  // the same name.
  ck.execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 存提帳號, 存提銀行, 票據帳號, 付款行庫) VALUES "
                            "('C3', '付', '', '', '111', '一銀'), ('C4', '收', '222', '一銀', '111', '一銀')"));
  const auto state = [&] {
    return (rows("SELECT 編號, 銀行名 FROM 銀行收支 ORDER BY 編號") +
            rows("SELECT 編號, 轉出銀行, 轉入銀行 FROM 轉帳交易 ORDER BY 編號") +
            rows("SELECT 編號, 存提銀行, 付款行庫 FROM 票據登錄 ORDER BY 編號"))
        .join(QLatin1Char('|'));
  };
  const QString untouched = state();

  BankAccount renamed = mine;
  renamed.bankName = QStringLiteral("第一銀行");
  SaveBankAccount(mine, renamed, false);  // the user declined: only the account changes
  EXPECT_EQ(ReadBankAccount(QStringLiteral("B1")).bankName, QStringLiteral("第一銀行"));
  EXPECT_EQ(state(), untouched);

  SaveBankAccount(ReadBankAccount(QStringLiteral("B1")), mine, false);
  SaveBankAccount(mine, renamed, true);
  EXPECT_EQ(state(), QStringLiteral("E1 第一銀行|E2 一銀|T1 第一銀行 一銀|T2 一銀 第一銀行|C1 第一銀行 一銀|C2 一銀 第一銀行|"
                                    "C3  第一銀行|C4 一銀 一銀"));

  // A partner's account of the same number renamed: only the received cheques drawn on it follow.
  BankAccount theirs;
  theirs.number = QStringLiteral("P1");
  theirs.bankName = QStringLiteral("一銀");
  theirs.accountNo = QStringLiteral("111");
  AddBankAccount(theirs, typed);
  BankAccount theirsRenamed = theirs;
  theirsRenamed.bankName = QStringLiteral("一銀北門");
  SaveBankAccount(theirs, theirsRenamed, true);
  EXPECT_EQ(state(), QStringLiteral("E1 第一銀行|E2 一銀|T1 第一銀行 一銀|T2 一銀 第一銀行|C1 第一銀行 一銀|C2 一銀 第一銀行|"
                                    "C3  第一銀行|C4 一銀 一銀北門"));
}

TEST_F(BanksTest, AnEditOfADeletedAccountWritesNothing) {
  BankAccount mine;
  mine.number = QStringLiteral("B1");
  mine.bankName = QStringLiteral("一銀");
  mine.accountNo = QStringLiteral("111");
  BankNumbering typed;
  typed.automatic = false;
  AddBankAccount(mine, typed);
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 銀行收支 (編號, 帳號, 銀行名) VALUES ('E1', '111', '一銀')"));
  secondComputer().run([] { DeleteBankAccount(QStringLiteral("B1")); });
  BankAccount renamed = mine;
  renamed.bankName = QStringLiteral("第一銀行");
  try {
    SaveBankAccount(mine, renamed, true);
    FAIL() << "an edit of a deleted account went through";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::ErrRowChanged);
  }
  EXPECT_EQ(rows("SELECT 銀行名 FROM 銀行收支"), QStringList{QStringLiteral("一銀")});
}

}  // namespace
}  // namespace ganu::finance::banks::test

namespace ganu::finance::banks::test {
namespace {

TEST_F(BanksTest, NumberingSettingsDefaultToAutomaticFiveDigitsAndBAndKeepWhatIsStored) {
  const BankNumbering fresh = BankNumbering::load();
  EXPECT_TRUE(fresh.automatic);
  EXPECT_EQ(fresh.digits, 5);
  EXPECT_EQ(fresh.prefix, QStringLiteral("B"));
  BankNumbering typed;
  typed.automatic = false;
  typed.digits = 7;
  typed.prefix = QString();
  typed.store();
  const BankNumbering back = BankNumbering::load();
  EXPECT_FALSE(back.automatic);
  EXPECT_EQ(back.digits, 7);
  EXPECT_TRUE(back.prefix.isEmpty());
}

}  // namespace
}  // namespace ganu::finance::banks::test
