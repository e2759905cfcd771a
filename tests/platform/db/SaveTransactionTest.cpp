#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <chrono>
#include <functional>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/db/SaveTransaction.h"
#include "tests/platform/db/DbTestFiles.h"
#include "tests/support/ChildProcess.h"

namespace {

using db::Connection;
using db::Error;
using db::SaveTransaction;
using ganu::test::LockHolder;
using ganu::test::startChild;

class DbSaveTransaction : public dbtest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    // A document file and a stock file, as a save that posts stock writes them.
    docs_ = database(QStringLiteral("單據.db"), QStringLiteral("CREATE TABLE 出貨單(單號 TEXT PRIMARY KEY, 數量 REAL)"));
    stock_ = database(QStringLiteral("庫存.db"),
                      QStringLiteral("CREATE TABLE 庫存(品號 TEXT, 數量 REAL); INSERT INTO 庫存 VALUES ('P1', 10);"));
  }
  // The save: a document row in the document file and its stock movement in the stock file.
  static void writeSave(SaveTransaction& save, const QString& number) {
    save.execute(QStringLiteral("INSERT INTO 出貨單 VALUES (?, 3)"), {number});
    save.execute(QStringLiteral("UPDATE stock.庫存 SET 數量 = 數量 - 3 WHERE 品號 = 'P1'"));
  }
  // Documents and stock as separate connections see them.
  std::pair<int, double> state() const {
    const int docs = Connection::open(docs_)->scalar(QStringLiteral("SELECT count(*) FROM 出貨單")).toInt();
    const double stock = Connection::open(stock_)->scalar(QStringLiteral("SELECT 數量 FROM 庫存")).toDouble();
    return {docs, stock};
  }
  QString docs_, stock_;
};

TEST_F(DbSaveTransaction, CommitWritesBothFilesAndEndingWithoutCommitWritesNeither) {
  auto c = Connection::open(docs_);
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    EXPECT_TRUE(save.isOpen());
    EXPECT_TRUE(c->inTransaction());
    writeSave(save, QStringLiteral("S1"));
  }  // not committed: everything rolled back, stock detached
  EXPECT_FALSE(c->inTransaction());
  EXPECT_EQ(state(), std::make_pair(0, 10.0));
  EXPECT_FALSE(c->tableExists(QStringLiteral("庫存"), QStringLiteral("main")));

  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    writeSave(save, QStringLiteral("S1"));
    save.commit();
    EXPECT_FALSE(save.isOpen());
  }
  EXPECT_EQ(state(), std::make_pair(1, 7.0));

  // A failing statement inside the save: the caller's error path ends the save, and nothing of it stays.
  try {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    save.execute(QStringLiteral("UPDATE stock.庫存 SET 數量 = 數量 - 3"));
    save.execute(QStringLiteral("INSERT INTO 出貨單 VALUES ('S1', 3)"));  // duplicate
    save.commit();
    FAIL() << "duplicate saved";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), db::ErrDuplicateKey);
  }
  EXPECT_EQ(state(), std::make_pair(1, 7.0));
}

TEST_F(DbSaveTransaction, AMissingFileFailsBeforeAnythingBegins) {
  auto c = Connection::open(docs_);
  const QString missing = path(QStringLiteral("不在.db"));
  try {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}, {QStringLiteral("gone"), missing}});
    FAIL() << "save began";
  } catch (const Error& e) {
    EXPECT_TRUE(e.description().contains(missing)) << e.what();
  }
  EXPECT_FALSE(QFileInfo::exists(missing));
  EXPECT_FALSE(c->inTransaction());
  // The file attached before the failure was detached again: the same save can start over.
  SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
  writeSave(save, QStringLiteral("S1"));
  save.commit();
  EXPECT_EQ(state(), std::make_pair(1, 7.0));
}

TEST_F(DbSaveTransaction, AReaderInAnotherProcessMakesTheCommitFailForBothFiles) {
  LockHolder reader(stock_, false);
  ASSERT_TRUE(reader.held());
  auto c = Connection::open(docs_, {.busyTimeoutMs = 200});
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    writeSave(save, QStringLiteral("S1"));
    try {
      save.commit();
      FAIL() << "committed while another process read the stock file";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), db::ErrFileInUse) << e.what();
    }
    EXPECT_FALSE(save.isOpen());
    EXPECT_FALSE(c->inTransaction());
  }
  // The document file, whose commit SQLite reaches first, was rolled back too.
  EXPECT_EQ(state(), std::make_pair(0, 10.0));
  EXPECT_FALSE(QFileInfo::exists(docs_ + QStringLiteral("-journal")));
  ASSERT_TRUE(reader.end());

  // The retried save stores the document and moves the stock once.
  SaveTransaction retry(*c, {{QStringLiteral("stock"), stock_}});
  writeSave(retry, QStringLiteral("S1"));
  retry.commit();
  EXPECT_EQ(state(), std::make_pair(1, 7.0));
}

TEST_F(DbSaveTransaction, AProcessKilledAtAnyPointLeavesBothFilesAgreeing) {
  const QString a = database(QStringLiteral("a.db"), QStringLiteral("CREATE TABLE 計數(n INTEGER); INSERT INTO 計數 VALUES (0);"));
  const QString b = database(QStringLiteral("b.db"), QStringLiteral("CREATE TABLE 計數(n INTEGER); INSERT INTO 計數 VALUES (0);"));
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(500, 30000);

  qint64 last = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Saves one after another until killed; each adds 1 to the counter of both files. The child reports its
    // first commit, so that a loaded machine cannot make every kill land before any save was written.
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t saver = startChild([&] {
      close(started[0]);
      auto c = Connection::open(a);
      for (bool first = true;; first = false) {
        SaveTransaction save(*c, {{QStringLiteral("b"), b}});
        save.execute(QStringLiteral("UPDATE main.計數 SET n = n + 1"));
        save.execute(QStringLiteral("UPDATE b.計數 SET n = n + 1"));
        save.commit();
        if (first && write(started[1], "s", 1) != 1) _exit(3);
      }
    });
    close(started[1]);
    ASSERT_GT(saver, 0);
    char signal = 0;
    const bool committed = read(started[0], &signal, 1) == 1;
    close(started[0]);
    if (!committed) {
      kill(saver, SIGKILL);
      waitpid(saver, nullptr, 0);
      FAIL() << "the saver ended before its first save";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(saver, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself with status " << status;

    // Each file opened on its own: opening rolls back a hot journal, or finds the save committed in both.
    const qint64 na = Connection::open(a)->scalar(QStringLiteral("SELECT n FROM 計數")).toLongLong();
    const qint64 nb = Connection::open(b)->scalar(QStringLiteral("SELECT n FROM 計數")).toLongLong();
    ASSERT_EQ(na, nb);
    ASSERT_GE(na, last);
    last = na;
  }
}

}  // namespace
