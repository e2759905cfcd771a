// Bank entries on the record base from two computers at once, each in its own process: random sequences of new
// entries, edits that enter them or change them, and deletes end with every own account's balance equal to its
// opening balance plus its entered rows, and with no voucher left without its entry.
#include "ganu/finance/banks/BankEntries.h"

#include <QFile>
#include <random>

#include "ganu/core/Databases.h"
#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/VoucherPosting.h"
#include "platform/errors/ErrorText.h"
#include "tests/ganu/finance/banks/BankEntryFixture.h"

namespace ganu::finance::banks::test {
namespace {

using records::RecordMode;
namespace keys = records::keys;

// The bank-entry window's steps over one plain entry: the same record parameters and the same steps inside the
// runs as the window's.
class PlainEntries : public records::RecordHooks {
 public:
  PlainEntries() : controller(BankEntryParameters(), *this) {}

  records::RecordController controller;
  BankRow entry;
  int refused = 0;

  bool storedEntered() const {
    const QString key = controller.currentKey();
    return !key.isEmpty() &&
           NzNum(controller.database().scalar(QStringLiteral("SELECT 入帳 FROM 銀行收支 WHERE 編號 = ?"), {key})) != 0;
  }
  QString shownNumber() const override { return entry.number; }
  void showNumber(const QString& n) override { entry.number = n; }
  void clearForm() override { entry = BankRow(); }
  void showRecord() override { entry = BankRowAsRead(controller.records()); }
  bool validateSave() override {
    return !entry.entered || (entry.amount > 0 && IsOwnAccount(entry.accountNo));
  }
  std::optional<records::RecordPostings> planSave() override {
    records::RecordPostings postings;
    const auto settle = [this] {
      controller.redrawTakenNumber();
      return entryVoucherSource(entry.number);
    };
    voucherKept_ = false;
    if (entry.voucher) {
      VoucherPlan plan = PlanEntryVoucher(entry, settle);
      voucherKept_ = plan.result == 1;
      postings.voucher = std::move(plan);
    } else {
      settle();
    }
    return postings;
  }
  void writeRecord(db::Snapshot& r, SaveRun& run) override {
    const bool adding = controller.mode() == RecordMode::Adding;
    const BankRow asRead = adding ? BankRow() : BankRowAsRead(r);
    const std::optional<double> after = SettleEntryInRun(run, entry, adding ? nullptr : &asRead);
    r.setValue(QStringLiteral("編號"), entry.number);
    r.setValue(QStringLiteral("收付"), entry.direction);
    r.setValue(QStringLiteral("日期"), entry.date);
    r.setValue(QStringLiteral("帳號"), entry.accountNo);
    r.setValue(QStringLiteral("金額"), entry.amount);
    r.setValue(QStringLiteral("餘額"), after.value_or(entry.balance));
    r.setValue(QStringLiteral("入帳"), entry.entered ? 1 : 0);
    r.setValue(QStringLiteral("傳票"), voucherKept_ ? 1 : 0);
  }
  records::RecordPostings planDelete(const QString&) override {
    records::RecordPostings postings;
    addFile(postings.files, &Session::gConnAcct);
    return postings;
  }
  void checkStoredBeforeDelete(SaveRun& run, const QString& key) override { CheckEntryDeletable(run, key); }
  void deleteDetails(SaveRun& run, const QString& key) override { RemoveEntryVoucher(run, key); }
  QString proposeNumber() override { return GetNextCkDocNo(QStringLiteral("銀行收支")); }
  void prepareNewRecord() override {
    entry.number = proposeNumber();
    entry.date = 20240115;
  }
  bool confirmEdit() override { return !storedEntered(); }
  bool canDelete() override { return !storedEntered(); }
  bool reportOwnFailure(const std::exception& failure) override {
    if (!dynamic_cast<const RecordHeld*>(&failure)) return false;
    ++refused;
    return true;
  }
  void reportDuplicateNumber(const platform::ErrorText&) override {}

 private:
  bool voucherKept_ = false;
};

class BankEntriesTest : public BankEntryTest {};

TEST_F(BankEntriesTest, EntriesEditsAndDeletesFromTwoProcessesKeepEveryBalanceAtItsOpeningPlusItsEnteredRows) {
  constexpr int kSteps = 300;
  const QString report = tempPath(QStringLiteral("clerk"));
  ResetConnections();  // a child must not inherit this process's connections to the files
  const auto clerk = [&](const QString& computer, unsigned seed) {
    return ganu::test::startChild([=, this] {
      ganu::test::Workstation ws(session, computer);
      if (!ws.openAsDocumentClerk(session, QStringLiteral("wang"))) throw 1;
      int saved = 0, entered = 0, deleted = 0, refused = 0;
      ws.run([&] {
        // Two windows of the computer: a window's edit lock is its computer's, so the other window may edit the
        // same entry meanwhile, and only the save's own check against the stored row stands between them.
        PlainEntries books[2];
        for (PlainEntries& book : books) book.controller.open();
        std::mt19937 rng(seed);
        const auto pick = [&](int n) { return int(rng() % unsigned(n)); };
        // Half the time the entry the other window shows, so that the two windows often meet on one entry.
        const auto toRandomRow = [&](PlainEntries& book) {
          db::Snapshot& rows = book.controller.records();
          rows.requery();
          if (rows.isEmpty()) return false;
          const QString other = books[&book == &books[0] ? 1 : 0].entry.number;
          if (other.isEmpty() || pick(2) == 0 || !rows.find(QStringLiteral("編號"), other)) rows.moveTo(pick(rows.rowCount()));
          if (rows.bof() || rows.eof()) return false;
          book.showRecord();
          return true;
        };
        for (int step = 0; step < kSteps; ++step) {
          PlainEntries& book = books[pick(2)];
          if (book.controller.mode() != RecordMode::Browse) {
            // An entry begun earlier is saved now; one that cannot be is given up.
            const bool entering = book.entry.entered;
            book.controller.runKey(keys::Save);
            if (book.controller.mode() == RecordMode::Browse) {
              ++saved;
              if (entering) ++entered;
            } else {
              book.controller.runKey(keys::Cancel);
            }
            continue;
          }
          const int action = pick(10);
          if (action < 4) {
            book.controller.runKey(keys::New);
            const char* accounts[] = {"111", "222", "333"};
            book.entry.accountNo = QString::fromLatin1(accounts[pick(3)]);
            book.entry.direction = pick(2) == 0 ? kDeposit : kWithdrawal;
            book.entry.amount = double(1 + pick(50000)) / 100;
            book.entry.entered = pick(2) == 0;
            book.entry.voucher = pick(3) == 0;
          } else if (action < 8) {
            if (!toRandomRow(book)) continue;
            book.controller.runKey(keys::Edit);
            if (book.controller.mode() != RecordMode::Editing) continue;
            // The amount, 入帳, or both.
            const int change = pick(3);
            if (change != 1) book.entry.amount = double(1 + pick(50000)) / 100;
            if (change != 0) book.entry.entered = true;
          } else {
            if (!toRandomRow(book)) continue;
            const int before = book.controller.records().rowCount();
            book.controller.runKey(keys::Delete);
            if (book.controller.records().rowCount() < before) ++deleted;
          }
        }
        for (PlainEntries& book : books) {
          if (book.controller.mode() != RecordMode::Browse) book.controller.runKey(keys::Cancel);
          refused += book.refused;
        }
      });
      QFile out(report + QLatin1Char('-') + computer);
      if (!out.open(QIODevice::WriteOnly)) throw 1;
      out.write(QStringLiteral("%1 %2 %3 %4\n").arg(saved).arg(entered).arg(deleted).arg(refused).toUtf8());
      for (const auto& box : ws.prompter->shown) out.write((box.title + QLatin1Char(' ') + box.text + QLatin1Char('\n')).toUtf8());
    });
  };
  const pid_t a = clerk(QStringLiteral("PC-A"), 11);
  const pid_t b = clerk(QStringLiteral("PC-B"), 23);
  for (pid_t child : {a, b}) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  openDatabases();

  for (const char* computer : {"PC-A", "PC-B"}) {
    QFile in(report + QLatin1Char('-') + QString::fromLatin1(computer));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << computer;
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList counts = lines.value(0).split(QLatin1Char(' '));
    // Both computers saved, entered and deleted entries.
    EXPECT_GT(counts.value(0).toInt(), kSteps / 8) << computer << " " << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(counts.value(1).toInt(), 0) << computer;
    EXPECT_GT(counts.value(2).toInt(), 0) << computer;
  }

  // Every balance is its opening balance plus its own entered rows, compared in cents.
  const auto cents = [](double v) { return qint64(std::llround(v * 100)); };
  const struct {
    const char* key;
    const char* accountNo;  // "" : a partner's account, which never moves
    double opening;
  } accounts[] = {{"B000", "", 0}, {"B001", "111", 5000}, {"B002", "222", 8000}, {"B003", "", 100}};
  for (const auto& acc : accounts) {
    const double enteredSum =
        session.gConnStmt
            ->scalar(QStringLiteral("SELECT coalesce(sum(CASE 收付 WHEN '收' THEN 金額 ELSE -金額 END), 0) FROM 銀行收支 "
                                    "WHERE 入帳 <> 0 AND 帳號 = ?"),
                     {QString::fromLatin1(acc.accountNo)})
            .toDouble();
    EXPECT_EQ(cents(balanceOf(acc.key)), cents(acc.opening + enteredSum)) << acc.key;
  }
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT count(*) FROM 銀行收支 WHERE 入帳 <> 0 AND 帳號 = '333'")).toInt(), 0);
  EXPECT_GT(session.gConnStmt->scalar(QStringLiteral("SELECT count(*) FROM 銀行收支 WHERE 入帳 <> 0")).toInt(), 0);
  // No voucher outlives its entry, and a stored voucher box has its voucher.
  session.gConnAcct->execute(QStringLiteral("ATTACH DATABASE ? AS ck"), {session.gConnStmt->path()});
  EXPECT_EQ(session.gConnAcct
                ->scalar(QStringLiteral("SELECT count(*) FROM 傳票 WHERE 傳票來源 LIKE '銀行收支:%' AND substr(傳票來源, 6) NOT IN "
                                        "(SELECT 編號 FROM ck.銀行收支)"))
                .toInt(),
            0);
  EXPECT_EQ(session.gConnAcct
                ->scalar(QStringLiteral("SELECT count(*) FROM ck.銀行收支 WHERE 傳票 <> 0 AND '銀行收支:' || 編號 NOT IN "
                                        "(SELECT 傳票來源 FROM 傳票)"))
                .toInt(),
            0);
  session.gConnAcct->execute(QStringLiteral("DETACH DATABASE ck"));
}

// Inside a run: an edit of a row entered meanwhile is refused, an entry entered moves once, a not-entered one
// never, and 入帳 on a partner's account is refused with nothing moved.
TEST_F(BankEntriesTest, SettlingInTheRunMovesOnlyAtTheChangeToEnteredAndOnlyOwnAccounts) {
  BankRow r;
  r.number = QStringLiteral("1130115001");
  r.accountNo = QStringLiteral("111");
  r.direction = kWithdrawal;
  r.amount = 200;
  r.date = 20240115;
  BankRow asRead = r;
  const auto settle = [&](bool adding) {
    return inSaveRun(&Session::gConnStmt, {&Session::gConnMaster},
                     [&](SaveRun& run) { return SettleEntryInRun(run, r, adding ? nullptr : &asRead); });
  };
  EXPECT_EQ(settle(true), std::nullopt);
  r.entered = true;
  EXPECT_EQ(settle(true), 4800);
  inSaveRun(&Session::gConnStmt, {&Session::gConnMaster}, [&](SaveRun& run) { WriteBankRow(run, r); });
  EXPECT_EQ(balanceOf("B001"), 4600);  // the ledger's own write moved it too: the stored row is entered now
  for (bool entered : {true, false}) {
    r.entered = entered;
    try {
      settle(false);
      ADD_FAILURE() << "an edit of an entered row went through";
    } catch (const RecordHeld& e) {
      EXPECT_EQ(e.description(), enteredRowText(false));
    }
  }
  r.accountNo = QStringLiteral("333");
  r.entered = true;
  try {
    settle(true);
    ADD_FAILURE() << "入帳 on a partner's account went through";
  } catch (const RecordHeld& e) {
    EXPECT_EQ(e.title(), kCannotEnterTitle);
    EXPECT_EQ(e.description(), notOwnAccountText(QStringLiteral("333")));
  }
  // An entry without a date, entered or not, is refused before anything moves.
  r.number = QStringLiteral("1130115002");
  r.accountNo = QStringLiteral("111");
  r.date = 0;
  for (bool entered : {true, false}) {
    r.entered = entered;
    try {
      settle(true);
      ADD_FAILURE() << "an entry without a date went through";
    } catch (const RecordHeld& e) {
      EXPECT_EQ(e.title(), QStringLiteral("日期格式錯誤"));
      EXPECT_EQ(e.description(), QStringLiteral("日期格式錯誤，請重新輸入!"));
    }
  }
  EXPECT_EQ(balances(), QStringLiteral("B000=0 B001=4600 B002=8000 B003=100"));
}

}  // namespace
}  // namespace ganu::finance::banks::test
