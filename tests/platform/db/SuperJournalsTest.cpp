#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "platform/db/Connection.h"
#include "platform/db/SuperJournals.h"
#include "tests/platform/db/DbTestFiles.h"
#include "tests/support/ChildProcess.h"

namespace {

using db::Connection;
using db::removeStaleSuperJournals;

// Where a save over two files is killed: as its super-journal is made (before any journal names it), or at its
// commit point, as the super-journal is being deleted (every journal names it).
enum class KillAt { SuperJournalMade, CommitPoint };

KillAt gKillAt = KillAt::SuperJournalMade;
sqlite3_vfs gShim;
sqlite3_vfs* gReal = nullptr;

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const int rc = gReal->xOpen(gReal, name, file, flags, outFlags);
  if ((flags & SQLITE_OPEN_SUPER_JOURNAL) && gKillAt == KillAt::SuperJournalMade) _exit(0);
  return rc;
}

int shimDelete(sqlite3_vfs*, const char* name, int syncDir) {
  if (gKillAt == KillAt::CommitPoint && QByteArray(name).contains("-mj")) _exit(0);
  return gReal->xDelete(gReal, name, syncDir);
}

class DbSuperJournals : public dbtest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    a_ = database(QStringLiteral("a.db"), QStringLiteral("CREATE TABLE 計數(n INTEGER); INSERT INTO 計數 VALUES (0);"));
    // The second file in a folder of its own, as the production program's file may lie.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("other")));
    b_ = database(QStringLiteral("other/b.db"), QStringLiteral("CREATE TABLE 計數(n INTEGER); INSERT INTO 計數 VALUES (0);"));
  }

  // A process whose save over both files dies at `at`; returns the super-journals it left.
  QStringList killedSave(KillAt at) {
    const QByteArray a = a_.toUtf8(), b = b_.toUtf8();
    const pid_t saver = ganu::test::startChild([&] {
      gKillAt = at;
      gReal = sqlite3_vfs_find(nullptr);
      gShim = *gReal;
      gShim.zName = "killing";
      gShim.xOpen = shimOpen;
      gShim.xDelete = shimDelete;
      sqlite3_vfs_register(&gShim, 1);
      sqlite3* db = nullptr;
      if (sqlite3_open(a.constData(), &db) != SQLITE_OK) throw 1;
      const QByteArray sql = "ATTACH '" + b + "' AS b; BEGIN; UPDATE main.計數 SET n = n + 1; "
                             "UPDATE b.計數 SET n = n + 1; COMMIT;";
      sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
      throw 1;  // the commit came through: the kill never happened
    });
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save was not killed where asked";
    QStringList left;
    for (const QString& name : QDir(dir_.path()).entryList({QStringLiteral("*-mj*")}, QDir::Files))
      left << dir_.filePath(name);
    return left;
  }

  static void age(const QStringList& files) {
    for (const QString& f : files) {
      QFile file(f);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
    }
  }

  int counter(const QString& file) { return Connection::open(file)->scalar(QStringLiteral("SELECT n FROM 計數")).toInt(); }

  QString a_, b_;
};

TEST_F(DbSuperJournals, ASuperJournalNoJournalNamesIsRemovedOnceItIsOld) {
  const QStringList left = killedSave(KillAt::SuperJournalMade);
  ASSERT_EQ(left.size(), 1);
  // Young, it may belong to a save another computer is committing right now.
  EXPECT_TRUE(removeStaleSuperJournals({dir_.path()}).isEmpty());
  age(left);
  EXPECT_EQ(removeStaleSuperJournals({dir_.path()}), left);
  EXPECT_FALSE(QFile::exists(left.front()));
  // The save that died before its commit point is rolled back in both files.
  EXPECT_EQ(counter(a_), 0);
  EXPECT_EQ(counter(b_), 0);
}

TEST_F(DbSuperJournals, ASuperJournalThatHotJournalsNameStaysAndTheirRollBackRemovesIt) {
  const QStringList left = killedSave(KillAt::CommitPoint);
  ASSERT_EQ(left.size(), 1);
  age(left);
  // Every journal of the killed save names it.
  EXPECT_TRUE(removeStaleSuperJournals({dir_.path()}).isEmpty());
  // The main file is opened and rolled back first; the other file's journal, in a folder not looked through,
  // still names the super-journal, which lists that journal.
  EXPECT_EQ(counter(a_), 0);
  ASSERT_TRUE(QFile::exists(b_ + QStringLiteral("-journal")));
  EXPECT_TRUE(removeStaleSuperJournals({dir_.path()}).isEmpty());
  ASSERT_TRUE(QFile::exists(left.front()));
  // Opening the other file rolls it back too, and SQLite removes the super-journal with the last journal.
  EXPECT_EQ(counter(b_), 0);
  EXPECT_FALSE(QFile::exists(left.front()));
}

}  // namespace
