// Entering a transfer: the bank rows, their texts, numbers and balances for each combination of own and partner
// accounts; and two workstations in two processes saving transfers at the same moment, each number drawn once and
// every balance carried from row to row.
#include "ganu/finance/banks/Transfer.h"

#include <sys/wait.h>

#include "ganu/core/Databases.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::banks::test {
namespace {

class TransferTest : public ganu::test::DocumentTest {
 protected:
  TransferTest() { reset(); }
  // A and B own accounts (5,000 and 8,000); P a partner's account; a partner's account that shares A's number
  // never moves.
  void reset() {
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 銀行收支"));
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 轉帳交易"));
    db::Connection& master = *session.gConnMaster;
    master.execute(QStringLiteral("DELETE FROM 往來銀行"));
    master.execute(QStringLiteral("INSERT INTO 往來銀行 (編號, 帳號, 銀行名稱, 內部用, 餘額) VALUES "
                                  "('K1', 'A01', '台銀', 0, 100), ('K2', 'A01', '台銀', 1, 5000), "
                                  "('K3', 'B01', '一銀', 1, 8000), ('K4', 'P01', '華銀', 0, 300)"));
  }
  QString balances() const {
    return ganu::test::rowTexts(*session.gConnMaster, QStringLiteral("SELECT 編號, 餘額 FROM 往來銀行 ORDER BY 編號"), {},
                                QLatin1Char('='))
        .join(QLatin1Char(' '));
  }
  QStringList bankRows() const {
    return ganu::test::rowTexts(*session.gConnStmt,
                                QStringLiteral("SELECT 編號, 收付, 日期, 帳號, 銀行名, 金額, 餘額, 摘要, 備註, 傳票, "
                                               "單據, 入帳, 幣別, 匯率 FROM 銀行收支 ORDER BY 編號"),
                                {}, QLatin1Char(' '));
  }
  static Transfer transfer(const QString& direction, const char* first, const char* second, double amount,
                           double fee) {
    const auto bank = [](const QString& no) {
      return no == QStringLiteral("A01") ? QStringLiteral("台銀") : no == QStringLiteral("B01") ? QStringLiteral("一銀") : QStringLiteral("華銀");
    };
    Transfer t;
    t.number = QStringLiteral("1130115007");
    t.date = 20240115;
    t.direction = direction;
    t.first = {QString::fromUtf8(first), bank(QString::fromUtf8(first))};
    t.second = {QString::fromUtf8(second), bank(QString::fromUtf8(second))};
    t.amount = amount;
    t.fee = fee;
    t.entered = true;
    return t;
  }
  // One save of a new transfer as the window makes it: the number proposed before the run (`proposed`), the row
  // written after the entering in the same run.
  static void saveNew(Transfer t, const QString& proposed) {
    t.number = proposed;
    inSaveRun(&Session::gConnStmt, {&Session::gConnMaster}, [&](SaveRun& run) {
      BookTransfer(run, t, true, QStringLiteral("NT$"));
      insertRow(run, run.table(&Session::gConnStmt, kTransfers), transferColumns(t));
    });
  }
};

QString opt(const std::optional<double>& v) { return v ? QString::number(*v) : QStringLiteral("-"); }

// A transfer without a date, entered or not, is refused inside its run: no transfer row, no bank row, no balance
// moved.
TEST_F(TransferTest, ATransferWithoutADateIsRefusedAndWritesNothing) {
  const QString before = balances();
  for (const bool entered : {true, false}) {
    SCOPED_TRACE(entered);
    Transfer t = transfer(kDeposit, "A01", "B01", 1000, 30);
    t.date = 0;
    t.entered = entered;
    try {
      saveNew(t, QStringLiteral("1130115001"));
      ADD_FAILURE() << "a transfer without a date was saved";
    } catch (const RecordHeld& refused) {
      EXPECT_EQ(refused.description(), QStringLiteral("日期格式錯誤，請重新輸入!"));
      EXPECT_EQ(refused.title(), QStringLiteral("日期格式錯誤"));
    }
    EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT count(*) FROM 轉帳交易")).toInt(), 0);
    EXPECT_TRUE(bankRows().isEmpty());
    EXPECT_EQ(balances(), before);
  }
}

TEST_F(TransferTest, EachOwnSideGetsItsRowAndItsBalanceTheOwnPayerBearsTheFee) {
  const QString tail = QStringLiteral("  0 轉帳1130115007 1 NT$ 1");  // 備註 empty, 傳票 no
  const struct Case {
    const char* what;
    Transfer transfer;
    QStringList rows;
    const char* balances;
    const char* read;  // first read, first after, second read
  } cases[] = {
      {"收: A receives from B, with a fee",
       transfer(kDeposit, "A01", "B01", 1000, 30),
       {"1130115001 收 20240115 A01 台銀 1000 6000 轉帳存B01" + tail, "1130115002 付 20240115 B01 一銀 1000 7000 轉帳提A01" + tail,
        "1130115003 付 20240115 B01 一銀 30 6970 匯費" + tail},
       "K1=100 K2=6000 K3=6970 K4=300",
       "5000 6000 8000"},
      {"付: A pays B, with a fee",
       transfer(kWithdrawal, "A01", "B01", 1000, 30),
       {"1130115001 付 20240115 A01 台銀 1000 4000 轉帳提B01" + tail, "1130115002 收 20240115 B01 一銀 1000 9000 轉帳存A01" + tail,
        "1130115003 付 20240115 A01 台銀 30 3970 匯費" + tail},
       "K1=100 K2=3970 K3=9000 K4=300",
       "5000 4000 8000"},
      {"own to partner: the own side and its fee",
       transfer(kWithdrawal, "A01", "P01", 1000, 30),
       {"1130115001 付 20240115 A01 台銀 1000 4000 轉帳提P01" + tail, "1130115002 付 20240115 A01 台銀 30 3970 匯費" + tail},
       "K1=100 K2=3970 K3=8000 K4=300",
       "5000 4000 -"},
      {"partner to own: the own side only, the partner's fee books nothing",
       transfer(kDeposit, "A01", "P01", 1000, 30),
       {"1130115001 收 20240115 A01 台銀 1000 6000 轉帳存P01" + tail},
       "K1=100 K2=6000 K3=8000 K4=300",
       "5000 6000 -"},
      {"partner first, paying an own second account",
       transfer(kWithdrawal, "P01", "B01", 1000, 30),
       {"1130115001 收 20240115 B01 一銀 1000 9000 轉帳存P01" + tail},
       "K1=100 K2=5000 K3=9000 K4=300",
       "- - 8000"},
      {"neither own: nothing", transfer(kDeposit, "P01", "X99", 1000, 30), {}, "K1=100 K2=5000 K3=8000 K4=300", "- - -"},
      {"fee 0: no fee row",
       transfer(kDeposit, "A01", "B01", 1000, 0),
       {"1130115001 收 20240115 A01 台銀 1000 6000 轉帳存B01" + tail, "1130115002 付 20240115 B01 一銀 1000 7000 轉帳提A01" + tail},
       "K1=100 K2=6000 K3=7000 K4=300",
       "5000 6000 8000"},
      {"amount 0: the transfer rows with 0 and the fee",
       transfer(kDeposit, "A01", "B01", 0, 30),
       {"1130115001 收 20240115 A01 台銀 0 5000 轉帳存B01" + tail, "1130115002 付 20240115 B01 一銀 0 8000 轉帳提A01" + tail,
        "1130115003 付 20240115 B01 一銀 30 7970 匯費" + tail},
       "K1=100 K2=5000 K3=7970 K4=300",
       "5000 5000 8000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    Transfer t = c.transfer;
    const TransferPosting posting = inSaveRun(&Session::gConnStmt, {&Session::gConnMaster}, [&](SaveRun& run) {
      return BookTransfer(run, t, true, QStringLiteral("NT$"));
    });
    EXPECT_EQ(bankRows().join(QLatin1Char('\n')).toStdString(), c.rows.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(balances().toStdString(), c.balances);
    EXPECT_EQ(opt(posting.firstRead) + QLatin1Char(' ') + opt(posting.firstAfter) + QLatin1Char(' ') + opt(posting.secondRead),
              QString::fromUtf8(c.read));
    // The transfer's own balance: the first account's after the amount where it is an own account.
    if (posting.firstAfter) {
      EXPECT_EQ(t.balance, *posting.firstAfter);
    }
    // The stored row as the window reads it back.
    const NamedValues columns = transferColumns(t);
    const Transfer back = transferFromRow([&](const QString& column) {
      for (const auto& [name, value] : columns)
        if (name == column) return value;
      return QVariant();
    });
    EXPECT_EQ(back.first.accountNo, t.first.accountNo);
    EXPECT_EQ(back.second.bankName, t.second.bankName);
    EXPECT_EQ(back.direction, t.direction);
  }
}

TEST_F(TransferTest, TheColumnsOfTheRowFollowTheDirection) {
  const NamedValues received = transferColumns(transfer(kDeposit, "A01", "B01", 1000, 30));
  const NamedValues paid = transferColumns(transfer(kWithdrawal, "A01", "B01", 1000, 30));
  const auto at = [](const NamedValues& row, const char* column) {
    for (const auto& [name, value] : row)
      if (name == QString::fromUtf8(column)) return value.toString();
    return QString();
  };
  EXPECT_EQ(at(received, "轉入帳號") + at(received, "轉入銀行") + at(received, "轉出帳號") + at(received, "轉出銀行"),
            QStringLiteral("A01台銀B01一銀"));
  EXPECT_EQ(at(paid, "轉出帳號") + at(paid, "轉入帳號") + at(paid, "收付"), QStringLiteral("A01B01付"));
}

// Two workstations, each in a process of its own, save transfers between the same two accounts at the same time,
// every one of them under the number both proposed when they began (the day's first): every transfer is stored
// once under a number of its own, every bank row too, and each account's rows carry its balance on from one row to
// the next.
TEST_F(TransferTest, TwoProcessesSavingAtTheSameTimeNeverShareANumber) {
  constexpr int kEach = 12;
  const QString proposed = GetNextCkDocNo(kTransfers);
  const auto saveMany = [proposed] {
    for (int i = 0; i < kEach; ++i) saveNew(transfer(kWithdrawal, "A01", "B01", 10, 1), proposed);
  };
  ResetConnections();  // a forked process must not inherit open files
  const pid_t child = ganu::test::startChild([this, saveMany] {
    ganu::test::Workstation other(session, QStringLiteral("PC-TWO"));
    if (!other.open()) throw 1;
    other.run(saveMany);
  });
  openDatabases();
  saveMany();
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process failed";

  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT count(DISTINCT 編號) FROM 轉帳交易")).toInt(), 2 * kEach);
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT count(DISTINCT 單據) FROM 銀行收支")).toInt(), 2 * kEach);
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT count(DISTINCT 編號) FROM 銀行收支")).toInt(), 6 * kEach);
  EXPECT_EQ(balances(), QStringLiteral("K1=100 K2=%1 K3=%2 K4=300").arg(5000 - 2 * kEach * 11).arg(8000 + 2 * kEach * 10));
  for (const char* account : {"A01", "B01"}) {
    const db::Recordset rows = session.gConnStmt->query(
        QStringLiteral("SELECT 收付, 金額, 餘額 FROM 銀行收支 WHERE 帳號 = ? ORDER BY 編號"), {QString::fromUtf8(account)});
    double balance = account == std::string("A01") ? 5000 : 8000;
    for (int r = 0; r < rows.rowCount(); ++r) {
      balance += signedAmount(rows.value(r, 0).toString(), rows.value(r, 1).toDouble());
      ASSERT_EQ(rows.value(r, 2).toDouble(), balance) << account << " row " << r;
    }
  }
}

}  // namespace
}  // namespace ganu::finance::banks::test
