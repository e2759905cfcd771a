#include <sqlite3.h>

#include <QFile>
#include <QProcess>
#include <memory>
#include <vector>

#include "ganu/core/Databases.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/UsageLog.h"
#include "ganu/core/SaveRun.h"
#include "platform/services/Clock.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/Workstations.h"

namespace ganu {
namespace {

using test::DataFolderTest;
using test::Workstation;

// This computer is PC-ONE (the fixture's session); PC-TWO is a second computer over the same data folder.
class EditLocksTest : public DataFolderTest {
 protected:
  EditLocksTest() : other(session, QStringLiteral("PC-TWO")) {
    openDatabases();
    EXPECT_TRUE(other.open());
  }

  // Lock rows as "function/record/computer", sorted.
  QStringList lockRows() {
    QStringList rows;
    const db::Recordset rs = session.gConnOther->query(QStringLiteral("SELECT FunNu, SNum, FCmp FROM LgFun"));
    for (const auto& row : rs.rows())
      rows << row[0].toString() + QLatin1Char('/') + row[1].toString() + QLatin1Char('/') + row[2].toString();
    rows.sort();
    return rows;
  }

  Workstation other;
};

TEST_F(EditLocksTest, LockHeldByAnotherComputerRefusesWithItsNameAndStaysWithItsHolder) {
  ASSERT_TRUE(AcquireDocLock(34, QStringLiteral("1130115001")));
  EXPECT_FALSE(other.run([] { return AcquireDocLock(34, QStringLiteral("1130115001")); }));
  ASSERT_EQ(other.prompter->shown.size(), 1u);
  EXPECT_EQ(other.prompter->last().text, QStringLiteral("編號：1130115001 正被 PC-ONE 使用中，請稍後！"));
  EXPECT_EQ(other.prompter->last().title, QStringLiteral("重複使用"));
  EXPECT_EQ(other.prompter->last().buttons, platform::Buttons::Ok);

  // A refused window releasing on unload leaves the holder's lock alone, without a word.
  other.run([] { ReleaseDocLock(34, QStringLiteral("1130115001")); });
  EXPECT_EQ(lockRows(), QStringList({"34/1130115001/PC-ONE"}));
  EXPECT_EQ(other.prompter->shown.size(), 1u);

  // The holder asking again keeps it; the same record under another function is another lock.
  EXPECT_TRUE(AcquireDocLock(34, QStringLiteral("1130115001")));
  EXPECT_TRUE(other.run([] { return AcquireDocLock(35, QStringLiteral("1130115001")); }));
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(lockRows(), QStringList({"34/1130115001/PC-ONE", "35/1130115001/PC-TWO"}));

  ReleaseDocLock(34, QStringLiteral("1130115001"));
  EXPECT_TRUE(other.run([] { return AcquireDocLock(34, QStringLiteral("1130115001")); }));
  EXPECT_EQ(lockRows(), QStringList({"34/1130115001/PC-TWO", "35/1130115001/PC-TWO"}));
}

TEST_F(EditLocksTest, ComputerNamesDifferingInLetterCaseAreDifferentComputers) {
  Workstation lower(session, QStringLiteral("pc-one"));
  ASSERT_TRUE(lower.open());
  ASSERT_TRUE(AcquireDocLock(5, QStringLiteral("A")));
  EXPECT_FALSE(lower.run([] { return AcquireDocLock(5, QStringLiteral("A")); }));
  EXPECT_EQ(lower.prompter->last().text, QStringLiteral("編號：A 正被 PC-ONE 使用中，請稍後！"));
}

// Runs `onInsert` once, on another connection, when this connection starts its insert of a lock row: after its
// check found the lock free and before its own row is written.
class BeforeLockInsert {
 public:
  BeforeLockInsert(db::Connection& connection, std::function<void()> onInsert)
      : db_(connection.handle()), onInsert_(std::move(onInsert)) {
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &BeforeLockInsert::trace, this);
  }
  ~BeforeLockInsert() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
  bool ran = false;

 private:
  static int trace(unsigned, void* context, void*, void* sql) {
    auto* self = static_cast<BeforeLockInsert*>(context);
    if (!self->ran && QByteArray(static_cast<const char*>(sql)).startsWith("INSERT INTO LgFun")) {
      self->ran = true;
      self->onInsert_();
    }
    return 0;
  }
  sqlite3* db_;
  std::function<void()> onInsert_;
};

TEST_F(EditLocksTest, OtherComputerTakingTheLockBetweenCheckAndInsertWinsByTheKey) {
  {
    BeforeLockInsert between(*session.gConnOther, [&] {
      EXPECT_TRUE(other.run([] { return AcquireDocLock(2, QStringLiteral("C00001")); }));
    });
    EXPECT_FALSE(AcquireDocLock(2, QStringLiteral("C00001")));
    EXPECT_TRUE(between.ran);
  }
  // The loser is refused as if its look had found the winner: the lock's own message, with the winner's name.
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("編號：C00001 正被 PC-TWO 使用中，請稍後！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("重複使用"));
  EXPECT_EQ(lockRows(), QStringList({"2/C00001/PC-TWO"}));
}

// Runs `onStatement` with the text of every statement this connection starts, while it lives.
class OnStatements {
 public:
  OnStatements(db::Connection& connection, std::function<void(const QByteArray&)> onStatement)
      : db_(connection.handle()), onStatement_(std::move(onStatement)) {
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &OnStatements::trace, this);
  }
  ~OnStatements() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }

 private:
  static int trace(unsigned, void* context, void*, void* sql) {
    static_cast<OnStatements*>(context)->onStatement_(QByteArray(static_cast<const char*>(sql)));
    return 0;
  }
  sqlite3* db_;
  std::function<void(const QByteArray&)> onStatement_;
};

TEST_F(EditLocksTest, AWinnerThatHasLetTheLockGoAgainLeavesItToTheComputerThatLost) {
  // The other computer takes the lock as this one inserts, and gives it up before this one looks for the winner.
  int inserts = 0, looks = 0;
  {
    OnStatements race(*session.gConnOther, [&](const QByteArray& sql) {
      if (sql.startsWith("INSERT INTO LgFun") && ++inserts == 1) {
        EXPECT_TRUE(other.run([] { return AcquireDocLock(2, QStringLiteral("C00001")); }));
      } else if (sql.startsWith("SELECT FCmp FROM LgFun") && ++looks == 2) {
        other.run([] { ReleaseDocLock(2, QStringLiteral("C00001")); });
      }
    });
    EXPECT_TRUE(AcquireDocLock(2, QStringLiteral("C00001")));
  }
  EXPECT_EQ(inserts, 2);
  EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
  EXPECT_EQ(lockRows(), QStringList({"2/C00001/PC-ONE"}));
}

TEST_F(EditLocksTest, ExitReleasesOnlyThisComputersLocks) {
  using Exit = std::function<void()>;
  const std::pair<const char*, Exit> exits[] = {
      {"exit or re-login", [] { CloseAllConnections(); }},
      {"release of all locks", [] { ReleaseAllDocLocks(); }},
  };
  for (const auto& [what, exit] : exits) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(AcquireDocLock(34, QStringLiteral("1130115001")));
    ASSERT_TRUE(other.run([] { return AcquireDocLock(35, QStringLiteral("B1")); }));
    ASSERT_TRUE(other.run([] { return AcquireDocLock(5, QStringLiteral("A")); }));
    other.run(exit);
    EXPECT_EQ(lockRows(), QStringList({"34/1130115001/PC-ONE"}));
    EXPECT_TRUE(other.prompter->shown.empty());
    ReleaseDocLock(34, QStringLiteral("1130115001"));
  }
}

// A run that gives back several locks while the file refuses every delete (a lasting fault) shows the error once;
// the locks are no longer the program's, and its exit removes the rows once the file takes deletes again.
TEST_F(EditLocksTest, SeveralLocksGivenBackUnderALastingFaultShowOneErrorBox) {
  const std::vector<std::pair<int, QString>> locks = {
      {76, QStringLiteral("A1")}, {76, QStringLiteral("A2")}, {34, QStringLiteral("B1")}};
  for (const auto& [function, record] : locks) ASSERT_TRUE(AcquireDocLock(function, record));
  session.gConnOther->executeScript(
      QStringLiteral("CREATE TRIGGER 不放 BEFORE DELETE ON LgFun BEGIN SELECT RAISE(ABORT, '磁碟故障'); END;"));
  prompter->clear();
  ReleaseDocLocksShown(locks);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("磁碟故障")));
  EXPECT_TRUE(session.heldDocLocks.empty());
  EXPECT_EQ(lockRows().size(), 3);
  session.gConnOther->executeScript(QStringLiteral("DROP TRIGGER 不放"));
  ReleaseAllDocLocks();
  EXPECT_TRUE(lockRows().isEmpty());
}

TEST_F(EditLocksTest, TheOtherComputersSignedInAreNamedUntilTheyLeave) {
  EXPECT_TRUE(OtherComputersSignedIn().isEmpty());
  MarkSignedIn();
  other.run([] { MarkSignedIn(); });
  Workstation third(session, QStringLiteral("PC-THREE"));
  ASSERT_TRUE(third.open());
  ASSERT_TRUE(third.run([] { return AcquireDocLock(17, QStringLiteral("P00001")); }));
  EXPECT_EQ(OtherComputersSignedIn(), QStringList({"PC-THREE", "PC-TWO"}));
  EXPECT_EQ(other.run([] { return OtherComputersSignedIn(); }), QStringList({"PC-ONE", "PC-THREE"}));
  // Signing in again keeps one mark; leaving takes it away with the computer's locks.
  other.run([] { MarkSignedIn(); });
  other.run([] { CloseAllConnections(); });
  third.run([] { CloseAllConnections(); });
  EXPECT_TRUE(OtherComputersSignedIn().isEmpty());
  EXPECT_EQ(lockRows(), QStringList({"0/PC-ONE/PC-ONE"}));
}

TEST_F(EditLocksTest, CrashedHoldersLocksStayUntilItsNextExit) {
  ASSERT_TRUE(other.run([] { return AcquireDocLock(17, QStringLiteral("P00001")); }));
  other.crash();
  EXPECT_FALSE(AcquireDocLock(17, QStringLiteral("P00001")));

  // Started again, the crashed computer is granted its own row, and its next exit frees it.
  ASSERT_TRUE(other.open());
  EXPECT_TRUE(other.run([] { return AcquireDocLock(17, QStringLiteral("P00001")); }));
  EXPECT_TRUE(other.prompter->shown.empty());
  other.run([] { CloseAllConnections(); });
  EXPECT_TRUE(AcquireDocLock(17, QStringLiteral("P00001")));
}

TEST_F(EditLocksTest, SharedMasterDataMakesOneLockForAllCompanies) {
  addCompanyFolder(QStringLiteral("A0002"));
  for (const QString& mode : {QStringLiteral("1"), QStringLiteral("0")}) {
    SCOPED_TRACE(mode.toStdString());
    // Each computer keeps its own settings: both are set up alike.
    settings->save(QStringLiteral("Sys"), QStringLiteral("MdbMode"), mode);
    other.settings->save(QStringLiteral("Sys"), QStringLiteral("MdbMode"), mode);
    openDatabases(QStringLiteral("A0001"));
    other.session.gCompanyNo = QStringLiteral("A0002");
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(AcquireDocLock(2, QStringLiteral("C00001")));
    EXPECT_EQ(other.run([] { return AcquireDocLock(2, QStringLiteral("C00001")); }), mode == QStringLiteral("0"));
    ReleaseDocLock(2, QStringLiteral("C00001"));
    other.run([] { ReleaseDocLock(2, QStringLiteral("C00001")); });
  }
}

TEST_F(EditLocksTest, ManyProcessesTakingTheSameLocksLeaveExactlyOneHolderEach) {
  constexpr int kTakers = 6;
  constexpr int kRecords = 25;
  const QString program = test::binFolder() + QStringLiteral("/ganu_lock_taker");
  const QString start = tempPath(QStringLiteral("start"));
  std::vector<std::unique_ptr<QProcess>> takers;
  for (int i = 0; i < kTakers; ++i) {
    auto p = std::make_unique<QProcess>();
    p->start(program, {session.gConnOther->path(), QStringLiteral("TAKER-%1").arg(i), QStringLiteral("40"),
                       QString::number(kRecords), start});
    ASSERT_TRUE(p->waitForStarted()) << program.toStdString();
    takers.push_back(std::move(p));
  }

  QStringList expectedRows;
  for (int r = 0; r < kRecords; ++r) {
    // Every taker asks for record r at the same moment.
    QFile(start + QLatin1Char('-') + QString::number(r)).open(QIODevice::WriteOnly);
    const QString record = QStringLiteral("R%1").arg(r);
    QStringList winners;
    for (int i = 0; i < kTakers; ++i) {
      QProcess& p = *takers[i];
      while (!p.canReadLine()) ASSERT_TRUE(p.waitForReadyRead(30000)) << p.readAllStandardError().toStdString();
      const QList<QByteArray> answer = p.readLine().trimmed().split(' ');
      ASSERT_EQ(answer.size(), 2);
      ASSERT_EQ(QString::fromLatin1(answer[0]), record);
      if (answer[1] == "1") winners << QStringLiteral("TAKER-%1").arg(i);
    }
    ASSERT_EQ(winners.size(), 1) << record.toStdString() << ": " << winners.join(',').toStdString();
    expectedRows << QStringLiteral("40/") + record + QLatin1Char('/') + winners.front();
  }
  for (auto& p : takers) {
    ASSERT_TRUE(p->waitForFinished(30000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  }
  expectedRows.sort();
  EXPECT_EQ(lockRows(), expectedRows);
}

// Three computers of a busy office, each in its own process: they take the same few edit locks, save through both
// of their files (one starting from each end) and let the locks go, over and over. Neither ever sees a failure:
// every box shown is the lock's own message, and every save is stored once.
TEST_F(EditLocksTest, ThreeProcessesLockingSavingAndReleasingOverOneFolderSeeNoFailure) {
  constexpr int kRounds = 100;
  const QString otherFile = session.gConnOther->path(), masterFile = session.gConnMaster->path();
  const QString report = tempPath(QStringLiteral("report"));
  const int versionBefore = session.gConnMaster->scalar(QStringLiteral("SELECT Version FROM DbInfo")).toInt();
  other.crash();
  ResetConnections();  // a child must not inherit this process's connections to the files
  auto clerk = [&](const QString& computer, bool fromMaster) {
    return test::startChild([=] {
      Session s;
      auto shown = std::make_shared<platform::ScriptedPrompter>();
      s.services.prompter = shown;
      s.services.clock = std::make_shared<platform::SystemClock>();
      s.gComputerName = computer;
      s.services.workstationName = computer;
      // They wait for locks longer than a workstation does: on a loaded test machine the disk syncs of a commit
      // alone can take seconds, and what this test is after are the races, which waiting longer does not settle.
      db::Connection::Options patient;
      patient.busyTimeoutMs = 60000;
      s.gConnOther = db::Connection::open(otherFile, patient);
      s.gConnMaster = db::Connection::open(masterFile, patient);
      SessionScope scope(s);
      const ConnectionMember home = fromMaster ? &Session::gConnMaster : &Session::gConnOther;
      const ConnectionMember second = fromMaster ? &Session::gConnOther : &Session::gConnMaster;
      for (int i = 0; i < kRounds; ++i) {
        const QString record = QStringLiteral("R%1").arg(i % 3);
        if (!AcquireDocLock(40, record)) continue;
        runShowingErrors([&] {
          inSaveRun(home, {second}, [&](SaveRun& run) {
            run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnMaster, QStringLiteral("DbInfo")) +
                        QStringLiteral(" SET Version = Version + 1"));
            run.execute(QStringLiteral("INSERT INTO ") + run.table(&Session::gConnOther, QStringLiteral("片語表")) +
                            QStringLiteral(" VALUES (?, ?)"),
                        {QVariant(computer + QString::number(i)), QVariant(record)});
          });
        });
        ReleaseDocLock(40, record);
      }
      QFile out(report + QLatin1Char('-') + computer);
      if (!out.open(QIODevice::WriteOnly)) throw 1;
      for (const auto& box : shown->shown)
        if (box.title != QStringLiteral("重複使用")) out.write((box.title + QLatin1Char(' ') + box.text + QLatin1Char('\n')).toUtf8());
    });
  };
  const QStringList computers = {QStringLiteral("PC-A"), QStringLiteral("PC-B"), QStringLiteral("PC-C")};
  std::vector<pid_t> children;
  for (int c = 0; c < computers.size(); ++c) children.push_back(clerk(computers[c], c % 2 == 1));
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  for (const QString& computer : computers) {
    QFile in(report + QLatin1Char('-') + computer);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << computer.toStdString();
    EXPECT_EQ(QString::fromUtf8(in.readAll()), QString()) << computer.toStdString();
  }
  openDatabases();
  const int saves = session.gConnOther->scalar(QStringLiteral("SELECT count(*) FROM 片語表 WHERE 編號 LIKE 'PC-%'")).toInt();
  EXPECT_GT(saves, kRounds / 2);
  EXPECT_EQ(session.gConnMaster->scalar(QStringLiteral("SELECT Version FROM DbInfo")).toInt(), versionBefore + saves);
  EXPECT_EQ(lockRows(), QStringList());
}

TEST_F(EditLocksTest, UsageLogStoresEveryTextAsTypedWithTheTimeToTheSecond) {
  const QString note = QStringLiteral("it's ") + QString(5000, QChar(0x6E2C));
  WriteUsageLog(QStringLiteral("O'Neil 王"), QStringLiteral("出貨單'); DROP TABLE ALRec; --"), QStringLiteral("新增"),
                note);
  const db::Recordset rs = session.gConnLog->query(QStringLiteral("SELECT * FROM ALRec"));
  ASSERT_EQ(rs.rowCount(), 1);
  EXPECT_EQ(rs.value(0, 0).toString(), QStringLiteral("2024-01-15 10:30:00"));
  EXPECT_EQ(rs.value(0, 1).toString(), QStringLiteral("O'Neil 王"));
  EXPECT_EQ(rs.value(0, 2).toString(), QStringLiteral("出貨單'); DROP TABLE ALRec; --"));
  EXPECT_EQ(rs.value(0, 3).toString(), QStringLiteral("新增"));
  EXPECT_EQ(rs.value(0, 4).toString(), note);

  // The logging flag is the caller's test; the shortcut for the signed-in user honours it.
  session.gUserName = QStringLiteral("王小明");
  LogUserAction(QStringLiteral("出貨單"), QStringLiteral("刪除"));
  session.gTrackUse = true;
  LogUserAction(QStringLiteral("出貨單"), QStringLiteral("刪除"));
  EXPECT_EQ(session.gConnLog->scalar(QStringLiteral("SELECT count(*) FROM ALRec")).toInt(), 2);
}

TEST_F(EditLocksTest, UsageLogErrorShowsNumberAndDescriptionWithoutBlankAndGoesOn) {
  session.gConnLog->execute(QStringLiteral("DROP TABLE ALRec"));
  WriteUsageLog(QStringLiteral("王小明"), QStringLiteral("出貨單"), QStringLiteral("新增"), QString());
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤-G:WriteRec"));
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("1no such table")));
}

}  // namespace
}  // namespace ganu
