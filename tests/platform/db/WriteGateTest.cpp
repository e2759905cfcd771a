// The gate file beside a database: only a regular file opened without following a link is a gate, and the
// writers of one process that share a gate, threads among them, leave it counted right.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "platform/db/WriteGate.h"
#include "tests/platform/db/DbTestFiles.h"

namespace {

using Clock = std::chrono::steady_clock;
using db::WriteGate;

class DbWriteGate : public dbtest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    ASSERT_TRUE(outside_.isValid());
    db_ = database(QStringLiteral("單據.db"), QStringLiteral("CREATE TABLE 出貨單(單號 TEXT PRIMARY KEY)"));
  }
  QString gatePath() const { return WriteGate::pathBeside(db_); }
  static QByteArray local(const QString& path) { return QFile::encodeName(path); }
  QString db_;
  QTemporaryDir outside_;  // a folder outside the data folder, where a link may point
};

TEST_F(DbWriteGate, OnlyARegularFileIsAGateAndNothingIsMadeWhereALinkPoints) {
  const QString target = outside_.filePath(QStringLiteral("elsewhere"));
  const QString existing = outside_.filePath(QStringLiteral("existing"));
  const struct {
    const char* what;
    std::function<bool()> put;  // puts something in the gate's place; false when this system does not allow it
  } cases[] = {
      {"a link to a missing file outside the folder",
       [&] { return symlink(local(target).constData(), local(gatePath()).constData()) == 0; }},
      {"a link to a file outside the folder",
       [&] {
         QFile f(existing);
         return f.open(QIODevice::WriteOnly) && symlink(local(existing).constData(), local(gatePath()).constData()) == 0;
       }},
      {"a link to /dev/null", [&] { return symlink("/dev/null", local(gatePath()).constData()) == 0; }},
      {"a FIFO", [&] { return mkfifo(local(gatePath()).constData(), 0600) == 0; }},
      {"a device like /dev/null",
       [&] { return mknod(local(gatePath()).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
      {"a folder", [&] { return QDir().mkdir(gatePath()); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    if (!k.put()) {
      ASSERT_FALSE(QFileInfo::exists(gatePath()) || QFileInfo(gatePath()).isSymLink());
      continue;  // not allowed here (a device node needs the right to make one)
    }
    {
      WriteGate gate(db_);
      EXPECT_FALSE(gate.usable());
      // No gate: the writer goes through to SQLite's own locks.
      EXPECT_TRUE(gate.enter(Clock::now()));
      EXPECT_TRUE(gate.inside());
      gate.leave();
      EXPECT_FALSE(gate.inside());
    }
    EXPECT_FALSE(QFileInfo::exists(target)) << "a file was made where the link points";
    EXPECT_EQ(QFileInfo(existing).size(), 0);
    if (QFileInfo(gatePath()).isDir())
      QDir().rmdir(gatePath());
    else
      ASSERT_EQ(unlink(local(gatePath()).constData()), 0);
    QFile::remove(existing);
  }
  // The regular file the gate makes for itself is one.
  WriteGate gate(db_);
  EXPECT_TRUE(gate.usable());
  EXPECT_TRUE(QFileInfo(gatePath()).isFile());
  EXPECT_FALSE(QFileInfo(gatePath()).isSymLink());
}

// Threads of one process entering and leaving the gate they share at the same time: every one gets in, each
// that waits for the turn another of them takes gives up at its own deadline, and the gate is left free.
TEST_F(DbWriteGate, ThreadsOfOneProcessSharingAGateLeaveItCountedAndFree) {
  const std::shared_ptr<WriteGate> shared = WriteGate::of(db_);
  ASSERT_TRUE(shared->usable());
  constexpr int kThreads = 8;
  constexpr int kRounds = 3000;
  std::atomic<int> refused{0};
  {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&] {
        for (int n = 0; n < kRounds; ++n) {
          if (!shared->enter(Clock::now() + std::chrono::seconds(5))) {
            ++refused;
            continue;
          }
          shared->leave();
        }
      });
    for (std::thread& t : threads) t.join();
  }
  EXPECT_EQ(refused.load(), 0);
  EXPECT_FALSE(shared->inside());
  // Another workstation (a gate of its own) finds the turn free at once.
  {
    WriteGate other(db_);
    EXPECT_TRUE(other.enter(Clock::now()));
    EXPECT_TRUE(other.inside());

    // While it holds the turn, the threads of this process wait for it each until its own deadline, no longer.
    const auto start = Clock::now();
    std::vector<std::thread> waiters;
    std::vector<int> waitedMs(4, 0);
    std::atomic<int> gotIn{0};
    for (int t = 0; t < 4; ++t)
      waiters.emplace_back([&, t] {
        const auto deadline = start + std::chrono::milliseconds(100 + 100 * t);
        if (shared->enter(deadline)) {
          ++gotIn;
          shared->leave();
        }
        waitedMs[size_t(t)] =
            int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
      });
    for (std::thread& t : waiters) t.join();
    EXPECT_EQ(gotIn.load(), 0);
    for (int t = 0; t < 4; ++t) {
      EXPECT_GE(waitedMs[size_t(t)], 100 + 100 * t) << "thread " << t;
      EXPECT_LT(waitedMs[size_t(t)], 100 + 100 * t + 1000) << "thread " << t << " waited past its deadline";
    }
    EXPECT_FALSE(shared->inside());
    other.leave();
  }
  EXPECT_TRUE(shared->enter(Clock::now() + std::chrono::seconds(1)));
  shared->leave();
  EXPECT_FALSE(shared->inside());
}

}  // namespace
