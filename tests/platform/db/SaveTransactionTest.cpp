#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/db/SaveTransaction.h"
#include "platform/db/WriteGate.h"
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
  }  // not committed: everything rolled back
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
  LockHolder reader(stock_, LockHolder::Reader);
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

// Another workstation's save from the other end: it holds the stock file's write lock and waits for the document
// file's, which this save took first while it waits for the stock file. SQLite's waiting alone would end only by
// failing one of the two; the save gives its lock back and tries again, so both go through.
TEST_F(DbSaveTransaction, ASaveWaitingForAWorkstationThatWaitsForItGivesWayAndGoesThrough) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const QByteArray stock = stock_.toUtf8(), docs = docs_.toUtf8();
  const pid_t other = startChild([&] {
    close(ready[0]);
    sqlite3* s = nullptr;
    sqlite3* d = nullptr;
    if (sqlite3_open_v2(stock.constData(), &s, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) throw 1;
    if (sqlite3_open_v2(docs.constData(), &d, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) throw 1;
    sqlite3_busy_timeout(d, 10000);
    if (sqlite3_exec(s, "BEGIN IMMEDIATE; UPDATE 庫存 SET 數量 = 數量 - 1;", nullptr, nullptr, nullptr) != SQLITE_OK) throw 1;
    if (write(ready[1], "r", 1) != 1) throw 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // the save below takes the document file
    if (sqlite3_exec(d, "BEGIN IMMEDIATE; INSERT INTO 出貨單 VALUES ('X1', 1); COMMIT;", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
      throw 1;
    if (sqlite3_exec(s, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) throw 1;
    sqlite3_close(d);
    sqlite3_close(s);
  });
  close(ready[1]);
  char b = 0;
  ASSERT_EQ(read(ready[0], &b, 1), 1);
  close(ready[0]);
  auto c = Connection::open(docs_, {.busyTimeoutMs = 2000});
  try {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    writeSave(save, QStringLiteral("S1"));
    save.commit();
  } catch (const Error& e) {
    ADD_FAILURE() << e.number() << " " << e.description().toStdString();
  }
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(state(), std::make_pair(2, 6.0));
}

// Three workstations, each saving over the same three files from its own file (so that each names them in
// another order) between the one-file writes of its edit locks: every save and every lock write gets its turn
// within the program's busy timeout; none fails as busy.
TEST_F(DbSaveTransaction, ThreeWorkstationsSavingOverThreeFilesAndTakingLocksAllGetTheirTurn) {
  const QStringList names = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")};
  QStringList files;
  for (const QString& n : names)
    files << database(n + QStringLiteral(".db"), QStringLiteral("CREATE TABLE 列(站 INTEGER, n INTEGER); "
                                                                "CREATE TABLE 鎖(站 INTEGER, n INTEGER);"));
  constexpr int kRounds = 40;
  int failures[2];
  ASSERT_EQ(pipe(failures), 0);
  std::vector<pid_t> stations;
  for (int w = 0; w < 3; ++w) {
    stations.push_back(startChild([&, w] {
      close(failures[0]);
      std::mt19937 random(unsigned(w) * 7919u + unsigned(getpid()));
      std::uniform_int_distribution<int> pauseUs(0, 4000);
      auto own = Connection::open(files[w], {});
      auto locks = Connection::open(files[(w + 1) % 3], {});
      std::vector<SaveTransaction::Attachment> others;
      for (int f = 0; f < 3; ++f)
        if (f != w) others.push_back({names[f], files[f]});
      unsigned char failed = 0;
      const auto counting = [&](const std::function<void()>& write) {
        try {
          write();
        } catch (const Error& e) {
          if (e.kind() != db::ErrorKind::Busy) throw;
          ++failed;
        }
      };
      for (int n = 0; n < kRounds; ++n) {
        counting([&] { locks->execute(QStringLiteral("INSERT INTO 鎖 VALUES (?, ?)"), {w, n}); });
        counting([&] {
          SaveTransaction save(*own, others);
          save.execute(QStringLiteral("INSERT INTO main.列 VALUES (?, ?)"), {w, n});
          for (const auto& a : others) save.execute(QStringLiteral("INSERT INTO %1.列 VALUES (?, ?)").arg(a.alias), {w, n});
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          save.commit();
        });
        counting([&] { locks->execute(QStringLiteral("DELETE FROM 鎖 WHERE 站 = ? AND n = ?"), {w, n}); });
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
      }
      if (write(failures[1], &failed, 1) != 1) throw 1;
    }));
  }
  close(failures[1]);
  int failed = 0;
  for (unsigned char f = 0; read(failures[0], &f, 1) == 1;) failed += f;
  close(failures[0]);
  for (const pid_t station : stations) {
    int status = 0;
    ASSERT_EQ(waitpid(station, &status, 0), station);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(failed, 0);
  for (const QString& file : files)
    EXPECT_EQ(Connection::open(file)->scalar(QStringLiteral("SELECT count(*) FROM 列")).toInt(), 3 * kRounds);
}

// A workstation that saves one save after another, back to back, and another save meanwhile: the waiter gets its
// turn between two of the busy workstation's saves, however short the moment between its commits, well within a
// short busy timeout. Over one file, over two named from either end, and for a write of its own (an edit lock).
TEST_F(DbSaveTransaction, AWaiterGetsItsTurnAgainstAWorkstationSavingBackToBack) {
  const std::vector<SaveTransaction::Attachment> toStock{{QStringLiteral("stock"), stock_}};
  const std::vector<SaveTransaction::Attachment> toDocs{{QStringLiteral("docs"), docs_}};
  const struct {
    const char* what;
    bool busyOverTwo;  // the busy workstation's saves write both files, from the stock file
    std::function<void(Connection&, int)> wait;  // the waiter's write on the document file's connection
  } cases[] = {
      {"one file", false,
       [](Connection& c, int n) {
         SaveTransaction save(c);
         save.execute(QStringLiteral("INSERT INTO 出貨單 VALUES (?, 1)"), {QStringLiteral("W%1").arg(n)});
         save.commit();
       }},
      {"two files", true,
       [&](Connection& c, int n) {
         SaveTransaction save(c, toStock);
         writeSave(save, QStringLiteral("W%1").arg(n));
         save.commit();
       }},
      {"a write of its own", false,
       [](Connection& c, int n) { c.execute(QStringLiteral("INSERT INTO 出貨單 VALUES (?, 1)"), {QStringLiteral("W%1").arg(n)}); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    int go[2], started[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(started), 0);
    const pid_t busy = startChild([&] {
      close(go[1]);
      close(started[0]);
      char signal = 0;
      if (read(go[0], &signal, 1) != 1) _exit(3);
      auto own = Connection::open(k.busyOverTwo ? stock_ : docs_);
      const std::vector<SaveTransaction::Attachment> busyFiles =
          k.busyOverTwo ? toDocs : std::vector<SaveTransaction::Attachment>{};
      // The busy workstation's saves are not synced to disk; each holds its files for a set time instead. The
      // waiter rightly waits for the save in progress, and a synced save lasts as long as the disk takes under
      // the machine's other writers (over a second when many sync at once), which a short timeout cannot tell
      // from a waiter kept out. Held for a set time, the files are still seldom free between two saves, so a
      // waiter without its turn still finds no moment to go in.
      SaveTransaction(*own, busyFiles).commit();  // attaches the other file, which stays attached for the saves
      own->execute(QStringLiteral("PRAGMA main.synchronous = OFF"));
      if (k.busyOverTwo) own->execute(QStringLiteral("PRAGMA docs.synchronous = OFF"));
      for (qint64 n = 0;; ++n) {
        SaveTransaction save(*own, busyFiles);
        save.execute(QStringLiteral("INSERT INTO %1出貨單 VALUES (?, 0)").arg(k.busyOverTwo ? "docs." : ""),
                     {QStringLiteral("B%1").arg(n)});
        if (k.busyOverTwo) save.execute(QStringLiteral("UPDATE 庫存 SET 數量 = 數量 + 1"));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        save.commit();
        if (n == 0 && write(started[1], "s", 1) != 1) _exit(3);
      }
    });
    close(go[0]);
    close(started[1]);
    // The waiter's files are opened, and attached, before the busy workstation begins: opening reads a file, and
    // a read takes no turn at the gate (it only looks in between the commits, as SQLite's own waiting does), so
    // that a loaded machine could keep it out for its whole timeout. What is tested here is the writer's turn.
    auto c = Connection::open(docs_, {.busyTimeoutMs = 1000});
    SaveTransaction(*c, k.busyOverTwo ? toStock : std::vector<SaveTransaction::Attachment>{}).commit();
    const bool told = write(go[1], "g", 1) == 1;
    close(go[1]);
    char signal = 0;
    const bool saving = told && read(started[0], &signal, 1) == 1;
    close(started[0]);
    int gotThrough = 0;
    if (saving) {
      for (int n = 0; n < 4; ++n) {
        try {
          k.wait(*c, n);
          ++gotThrough;
        } catch (const Error& e) {
          ADD_FAILURE() << "save " << n << ": " << e.description().toStdString();
        }
      }
    }
    c.reset();
    kill(busy, SIGKILL);
    waitpid(busy, nullptr, 0);
    ASSERT_TRUE(saving) << "the busy workstation ended before its first save";
    EXPECT_EQ(gotThrough, 4);
    auto check = Connection::open(docs_);
    EXPECT_EQ(check->scalar(QStringLiteral("SELECT count(*) FROM 出貨單 WHERE 單號 LIKE 'W%'")).toInt(), 4);
    check->execute(QStringLiteral("DELETE FROM 出貨單"));
  }
}

// A save holds the turn of every file it writes from its begin until it ends, and a write of its own until it is
// written: another workstation's writer is let in only then.
TEST_F(DbSaveTransaction, ASaveHoldsTheTurnOfItsFilesUntilItEnds) {
  auto c = Connection::open(docs_);
  const auto turnFree = [](const QString& file) {
    db::WriteGate probe(file);
    return probe.enter(std::chrono::steady_clock::now()) && probe.inside();
  };
  const struct {
    const char* what;
    std::vector<SaveTransaction::Attachment> attachments;
  } cases[] = {{"one file", {}}, {"two files", {{QStringLiteral("stock"), stock_}}}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    {
      SaveTransaction save(*c, k.attachments);
      save.execute(QStringLiteral("INSERT INTO 出貨單 VALUES (?, 1)"), {QString::fromUtf8(k.what)});
      EXPECT_FALSE(turnFree(docs_));
      EXPECT_EQ(turnFree(stock_), k.attachments.empty());
      save.commit();
    }
    EXPECT_TRUE(turnFree(docs_));
    EXPECT_TRUE(turnFree(stock_));
  }
}

// A file whose turn another workstation holds (a long save of its own) refuses a save and a write as busy once their
// busy timeout has passed; a save refused at its second file holds its first no longer; reading the file goes on.
TEST_F(DbSaveTransaction, AFileWhoseTurnIsHeldRefusesWritesAfterTheirTimeoutAndLetsReadsThrough) {
  auto c = Connection::open(docs_, {.busyTimeoutMs = 150});
  const struct {
    const char* what;
    QString held;  // the file whose turn the other workstation holds
    std::function<void()> write;
  } cases[] = {
      {"a save, its second file held", stock_,
       [&] { SaveTransaction(*c, {{QStringLiteral("stock"), stock_}}).commit(); }},
      {"a write of its own", docs_, [&] { c->execute(QStringLiteral("INSERT INTO 出貨單 VALUES ('S1', 1)")); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    auto held = std::make_unique<db::WriteGate>(k.held);
    ASSERT_TRUE(held->enter(std::chrono::steady_clock::now()));
    ASSERT_TRUE(held->inside());
    QElapsedTimer waited;
    waited.start();
    try {
      k.write();
      ADD_FAILURE() << "written while another workstation held its turn";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), db::ErrFileInUse);
      EXPECT_EQ(e.kind(), db::ErrorKind::Busy);
    }
    EXPECT_GE(waited.elapsed(), 150);
    EXPECT_FALSE(c->inTransaction());
    EXPECT_GT(Connection::open(k.held)->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt(), 0);
    for (const QString& other : {docs_, stock_}) {
      if (other == k.held) continue;
      db::WriteGate probe(other);
      EXPECT_TRUE(probe.enter(std::chrono::steady_clock::now()));
      EXPECT_TRUE(probe.inside()) << "the refused write still holds " << other.toStdString();
    }
    held.reset();  // the other workstation's save ends
    EXPECT_NO_THROW(k.write());
  }
  EXPECT_EQ(state(), std::make_pair(1, 10.0));
}

// A save takes the write lock of every file it names, also of one it writes nothing to this time: that file is
// left as it was (another workstation's reading of it stays valid).
TEST_F(DbSaveTransaction, ASaveHoldsEveryFileItNamesAndLeavesOneItDoesNotWriteUnchanged) {
  auto c = Connection::open(docs_);
  auto reader = Connection::open(stock_, {.busyTimeoutMs = 50});
  const Connection::ChangeStamp before = reader->changeStamp();
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    const Error held = [&] {
      try {
        SaveTransaction(*reader).commit();
      } catch (const Error& e) {
        return e;
      }
      return Error(0, {});
    }();
    EXPECT_EQ(held.kind(), db::ErrorKind::Busy);
    save.execute(QStringLiteral("INSERT INTO 出貨單 VALUES ('S1', 3)"));
    save.commit();
  }
  EXPECT_EQ(reader->changeStamp(), before);
  EXPECT_EQ(state(), std::make_pair(1, 10.0));
  EXPECT_FALSE(QFileInfo::exists(stock_ + QStringLiteral("-journal")));
}

// A service that opens its own transaction inside a caller's save: it joins the save, and its failure fails the
// whole save, so that the caller's later writes are never committed alone.
TEST_F(DbSaveTransaction, AServiceFailingInsideASaveLeavesTheSaveFailedWithNothingStored) {
  auto c = Connection::open(docs_);
  auto service = [&] {
    SaveTransaction own(*c, {{QStringLiteral("stock"), stock_}});
    EXPECT_TRUE(own.joined());
    own.execute(QStringLiteral("UPDATE stock.庫存 SET 數量 = 數量 - 3"));
    throw std::runtime_error("the service fails before its commit");
  };
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    save.execute(QStringLiteral("INSERT INTO 出貨單 VALUES ('A', 1)"));
    EXPECT_THROW(service(), std::runtime_error);
    EXPECT_TRUE(save.failed());
    EXPECT_TRUE(c->inTransaction());  // the caller's transaction did not end under it
    save.execute(QStringLiteral("INSERT INTO 出貨單 VALUES ('B', 1)"));
    EXPECT_THROW(save.commit(), Error);
  }
  EXPECT_FALSE(c->inTransaction());
  EXPECT_EQ(state(), std::make_pair(0, 10.0));

  // A joined part that commits is part of the one commit; the next save on the connection begins afresh.
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    {
      SaveTransaction part(*c);
      writeSave(part, QStringLiteral("C"));
      part.commit();
    }
    EXPECT_EQ(state(), std::make_pair(0, 10.0));  // nothing is visible before the outer commit
    save.commit();
  }
  EXPECT_EQ(state(), std::make_pair(1, 7.0));
  EXPECT_FALSE(SaveTransaction(*c).joined());
}

TEST_F(DbSaveTransaction, AJoinedPartNeedingAFileTheSaveLacksFailsTheSaveWithoutTouchingItsSettings) {
  auto c = Connection::open(docs_);
  SaveTransaction save(*c);
  save.execute(QStringLiteral("INSERT INTO 出貨單 VALUES ('A', 1)"));
  const Error e = [&] {
    try {
      SaveTransaction part(*c, {{QStringLiteral("stock"), stock_}});
    } catch (const Error& error) {
      return error;
    }
    return Error(0, QString());
  }();
  EXPECT_EQ(e.path(), stock_);
  EXPECT_FALSE(e.description().contains(QStringLiteral("Safety level")));
  EXPECT_TRUE(save.failed());
  // Attaching by hand inside a save is refused plainly as well.
  EXPECT_THROW(c->attach(stock_, QStringLiteral("stock")), Error);
  EXPECT_THROW(save.commit(), Error);
  EXPECT_EQ(state(), std::make_pair(0, 10.0));
}

// The files of a save stay attached for the next save of the same files; a save that does not name a file, or a
// file replaced on disk since, never runs on the old attachment.
TEST_F(DbSaveTransaction, AttachmentsStayForTheSameFilesAndGoForOthers) {
  auto c = Connection::open(docs_);
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    writeSave(save, QStringLiteral("S1"));
    save.commit();
  }
  EXPECT_TRUE(c->holdsAttached(QStringLiteral("stock"), stock_));
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    writeSave(save, QStringLiteral("S2"));
    save.commit();
  }
  EXPECT_EQ(state(), std::make_pair(2, 4.0));

  // A save of the document file alone locks only that file: the stock file is free for another workstation
  // while it runs.
  {
    SaveTransaction save(*c);
    EXPECT_EQ(sqlite3_db_filename(c->handle(), "stock"), nullptr);
    EXPECT_NO_THROW(Connection::open(stock_, {.busyTimeoutMs = 100})
                        ->execute(QStringLiteral("UPDATE 庫存 SET 數量 = 數量 + 0")));
    save.commit();
  }

  // A stock file put in place of the attached one (a restore) is the one the next save writes.
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    save.commit();
  }
  const QString restored = database(QStringLiteral("還原.db"),
                                    QStringLiteral("CREATE TABLE 庫存(品號 TEXT, 數量 REAL); "
                                                   "INSERT INTO 庫存 VALUES ('P1', 50);"));
  ASSERT_TRUE(QFile::remove(stock_));
  ASSERT_TRUE(QFile::rename(restored, stock_));
  EXPECT_FALSE(c->holdsAttached(QStringLiteral("stock"), stock_));
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    writeSave(save, QStringLiteral("S3"));
    save.commit();
  }
  EXPECT_EQ(state(), std::make_pair(3, 47.0));
}

// A statement still stepping on an attached file when the save ends: the end of the save resets it, so no lock
// stays on the file and other workstations can write it.
TEST_F(DbSaveTransaction, AStatementLeftOpenOnAnAttachedFileNeverBlocksALaterSave) {
  auto c = Connection::open(docs_);
  std::vector<QString> warnings;
  db::setWarningHandler([&](const QString& text) { warnings.push_back(text); });
  std::optional<db::Statement> reading;
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    writeSave(save, QStringLiteral("S1"));
    reading.emplace(c->prepare(QStringLiteral("SELECT 品號 FROM stock.庫存")));
    ASSERT_TRUE(reading->step());  // left stepping
    save.commit();
  }
  EXPECT_NO_THROW(Connection::open(stock_, {.busyTimeoutMs = 100})
                      ->execute(QStringLiteral("UPDATE 庫存 SET 數量 = 數量 + 0")));  // no lock left
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    writeSave(save, QStringLiteral("S2"));
    save.commit();
  }
  EXPECT_EQ(state(), std::make_pair(2, 4.0));
  EXPECT_TRUE(warnings.empty());
  reading.reset();

  // A file that cannot be detached when a save no longer names it (a backup reading it) makes the connection
  // reopen, with a warning, and the next save attaches the file again.
  sqlite3* copy = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &copy), SQLITE_OK);
  sqlite3_backup* backup = nullptr;
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    writeSave(save, QStringLiteral("S3"));
    backup = sqlite3_backup_init(copy, "main", c->handle(), "stock");
    ASSERT_NE(backup, nullptr);
    save.commit();
  }
  {
    SaveTransaction save(*c);
    save.commit();
  }
  sqlite3_backup_finish(backup);
  sqlite3_close(copy);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(warnings[0].contains(docs_));
  {
    SaveTransaction save(*c, {{QStringLiteral("stock"), stock_}});
    save.execute(QStringLiteral("UPDATE stock.庫存 SET 數量 = 數量 - 1"));
    save.commit();
  }
  EXPECT_EQ(state(), std::make_pair(3, 0.0));
  db::setWarningHandler({});
}

}  // namespace
