// The one writer of bank rows and the balance mover: entered rows move an own account by key and carry the
// balance after them; numbers are drawn inside the run; an entered row is entered once; a removed entered row
// gives its move back.
#include "ganu/finance/banks/BankLedger.h"

#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::banks::test {
namespace {

class BankLedgerTest : public ganu::test::DocumentTest {
 protected:
  void account(const char* key, const char* accountNo, bool own, double balance) {
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 往來銀行 (編號, 帳號, 銀行名稱, 內部用, 餘額) VALUES (?, ?, '台銀', ?, ?)"),
        {QString::fromUtf8(key), QString::fromUtf8(accountNo), own ? 1 : 0, balance});
  }
  double balanceOf(const char* key) const {
    return session.gConnMaster->scalar(QStringLiteral("SELECT 餘額 FROM 往來銀行 WHERE 編號 = ?"), {QString::fromUtf8(key)})
        .toDouble();
  }
  QStringList rows() const {
    return ganu::test::rowTexts(*session.gConnStmt,
                                QStringLiteral("SELECT 編號, 收付, 帳號, 金額, 餘額, 入帳, coalesce(單據, 'NULL') FROM 銀行收支 "
                                               "ORDER BY 編號"),
                                {}, QLatin1Char(' '));
  }
  template <class Work>
  auto inRun(Work&& work) {
    return inSaveRun(&Session::gConnStmt, {&Session::gConnMaster}, std::forward<Work>(work));
  }
  static BankRow row(const char* accountNo, const QString& direction, double amount, bool entered) {
    BankRow r;
    r.accountNo = QString::fromUtf8(accountNo);
    r.direction = direction;
    r.amount = amount;
    r.entered = entered;
    r.date = 20240115;
    r.balance = -1;  // what the caller computed; kept where nothing moves
    return r;
  }
};

// Every writer of bank rows (transfers, cheque cashing, statement receipts and payments, write-offs) reaches the
// one writer: a row without a date, entered or not, is refused and the run writes nothing.
TEST_F(BankLedgerTest, ARowWithoutADateIsRefusedAndNeitherStoredNorMoved) {
  account("B1", "111", true, 5000);
  for (const bool entered : {true, false}) {
    SCOPED_TRACE(entered);
    BankRow r = row("111", kDeposit, 1000, entered);
    r.date = 0;
    try {
      inRun([&](SaveRun& run) { WriteBankRow(run, r); });
      ADD_FAILURE() << "not refused";
    } catch (const RecordHeld& refused) {
      EXPECT_EQ(refused.description(), QStringLiteral("日期格式錯誤，請重新輸入!"));
      EXPECT_EQ(refused.title(), QStringLiteral("日期格式錯誤"));
    }
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(balanceOf("B1"), 5000);
  }
}

TEST_F(BankLedgerTest, EnteredRowsMoveTheOwnAccountByKeyAndCarryTheBalanceAfterThem) {
  account("B1", "111", false, 100);  // a partner's account with the same number never moves
  account("B2", "111", true, 5000);
  account("B3", "111", true, 700);   // a second own account of that number: the first by key is the one
  account("B4", "222", false, 50);
  inRun([&](SaveRun& run) {
    BankRow deposit = row("111", kDeposit, 1000, true);
    WriteBankRow(run, deposit);
    BankRow withdrawal = row("111", kWithdrawal, 300, true);
    WriteBankRow(run, withdrawal);
    BankRow partner = row("222", kDeposit, 10, true);
    WriteBankRow(run, partner);
    BankRow pending = row("111", kDeposit, 99, false);
    ProjectBalance(run, pending);
    WriteBankRow(run, pending);
  });
  EXPECT_EQ(balanceOf("B1"), 100);
  EXPECT_EQ(balanceOf("B2"), 5700);
  EXPECT_EQ(balanceOf("B3"), 700);
  EXPECT_EQ(balanceOf("B4"), 50);
  EXPECT_EQ(rows(), (QStringList{"1130115001 收 111 1000 6000 1 NULL", "1130115002 付 111 300 5700 1 NULL",
                                 "1130115003 收 222 10 -1 1 NULL", "1130115004 收 111 99 5799 0 NULL"}));
}

TEST_F(BankLedgerTest, ATakenNumberIsReplacedAndAFailedRunLeavesNeitherRowNorBalance) {
  account("B1", "111", true, 5000);
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 銀行收支 (編號) VALUES ('1130115001')"));
  BankRow r = row("111", kDeposit, 1000, true);
  r.number = QStringLiteral("1130115001");
  EXPECT_THROW(inRun([&](SaveRun& run) {
                 WriteBankRow(run, r);
                 EXPECT_EQ(r.number, QStringLiteral("1130115002"));
                 throw std::runtime_error("a later write fails");
               }),
               std::runtime_error);
  EXPECT_EQ(balanceOf("B1"), 5000);
  EXPECT_EQ(rows().size(), 1);
}

TEST_F(BankLedgerTest, AStoredRowIsEnteredOnceAndARemovedEnteredRowGivesItsMoveBack) {
  account("B1", "111", true, 5000);
  BankRow r = row("111", kWithdrawal, 400, false);
  r.document = QStringLiteral("應付款現提P001");
  inRun([&](SaveRun& run) { WriteBankRow(run, r); });
  const auto enter = [&] {
    return inRun([&](SaveRun& run) {
      const auto after = EnterStoredBankRow(run, r.number, r.accountNo, r.direction, r.amount);
      run.execute(QStringLiteral("UPDATE %1 SET 入帳 = 1, 餘額 = ? WHERE 編號 = ?")
                      .arg(run.table(&Session::gConnStmt, QStringLiteral("銀行收支"))),
                  {after.value_or(0), r.number});
      return after;
    });
  };
  EXPECT_EQ(enter(), std::optional<double>(4600));
  EXPECT_THROW(enter(), RecordHeld);  // a second press or a second workstation books nothing
  EXPECT_EQ(balanceOf("B1"), 4600);

  inRun([&](SaveRun& run) {
    const auto rows = ReadBankRowsOf(run, QStringLiteral("應付款現提P001"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].entered);
    RemoveBankRow(run, rows[0]);
  });
  EXPECT_EQ(balanceOf("B1"), 5000);
  EXPECT_TRUE(rows().isEmpty());
}

}  // namespace
}  // namespace ganu::finance::banks::test
