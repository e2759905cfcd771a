#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "platform/settings/Settings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu {
namespace {

using test::DataFolderTest;
using test::SessionTest;

TEST_F(DataFolderTest, PreparedFolderIsPrivateAndHoldsThePasswordHashNotThePassword) {
  const QString shared = dataPath(QStringLiteral("DBS/A0001"));
  EXPECT_EQ(QDir(shared).entryList({QStringLiteral("*.db")}, QDir::Files).size(), 13);
  EXPECT_EQ(QFile::permissions(shared) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
  EXPECT_EQ(QFile::permissions(shared + QStringLiteral("/GanuA.db")) & (QFile::ReadGroup | QFile::ReadOther),
            QFile::Permissions());
  auto ganuA = db::Connection::open(shared + QStringLiteral("/GanuA.db"));
  const QString hash = ganuA->scalar(QStringLiteral("SELECT Hash FROM DbKey")).toString();
  EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
  EXPECT_FALSE(hash.contains(kDbPassword));
  EXPECT_NO_THROW(verifyDatabasePassword(*ganuA, kDbPassword));
  EXPECT_THROW(verifyDatabasePassword(*ganuA, QStringLiteral("other")), db::Error);
}

// A success leaves a proof that stands in for the slow check later; it holds no password, and a wrong password,
// a replaced hash or a proof for another hash never passes.
// The restore of the delivered databases and a first start make the same folders: owner only, every level the
// preparation makes and every file, the workstation's scratch database among them, whatever the umask.
TEST_F(DataFolderTest, EveryFolderAndFileAPreparationMakesIsTheOwners) {
  const mode_t saved = ::umask(022);
  const QString data = tempPath(QStringLiteral("new/place/data"));
  const QString workstation = tempPath(QStringLiteral("new/ws"));
  prepareDataFolder(deliveredFolder(), data, workstation, kDbPassword, crypto::HashCost::Minimal);
  ::umask(saved);
  QStringList open;
  QDirIterator it(tempPath(QStringLiteral("new")), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    if (it.fileInfo().permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther))
      open << it.filePath();
  }
  EXPECT_TRUE(open.isEmpty()) << open.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(QFileInfo::exists(workstation + QStringLiteral("/GanuTmp.db")));
}

TEST_F(DataFolderTest, AVerifiedPasswordLeavesAProofThatOnlyTheSamePasswordAndHashMatch) {
  const QString path = dataPath(QStringLiteral("DBS/A0001/GanuA.db"));
  auto ganuA = db::Connection::open(path);
  platform::DeleteSetting(QStringLiteral("DbKey"));
  verifyDatabasePassword(*ganuA, kDbPassword);
  const QString proof = platform::GetSetting(QStringLiteral("DbKey"), QStringLiteral("DbPasswordProof"));
  const QString hash = ganuA->scalar(QStringLiteral("SELECT Hash FROM DbKey")).toString();
  EXPECT_EQ(proof, databasePasswordProof(path, hash, kDbPassword));
  EXPECT_FALSE(proof.contains(kDbPassword));
  EXPECT_THROW(verifyDatabasePassword(*ganuA, QStringLiteral("other")), db::Error);

  // The kept proof is honoured without the full check: shown by a hash text that no full check would accept.
  ganuA->execute(QStringLiteral("UPDATE DbKey SET Hash = 'not-a-hash'"));
  EXPECT_THROW(verifyDatabasePassword(*ganuA, kDbPassword), db::Error);
  platform::SaveSetting(QStringLiteral("DbKey"), QStringLiteral("DbPasswordProof"),
                        databasePasswordProof(path, QStringLiteral("not-a-hash"), kDbPassword));
  EXPECT_NO_THROW(verifyDatabasePassword(*ganuA, kDbPassword));
  EXPECT_THROW(verifyDatabasePassword(*ganuA, QStringLiteral("other")), db::Error);

  // A new password replaces the hash: the old proof no longer opens the file with the old password.
  storeDatabasePasswordHash(*ganuA, QStringLiteral("new"), crypto::HashCost::Minimal);
  EXPECT_THROW(verifyDatabasePassword(*ganuA, kDbPassword), db::Error);
  EXPECT_NO_THROW(verifyDatabasePassword(*ganuA, QStringLiteral("new")));
}

TEST_F(DataFolderTest, PreparingAgainKeepsTheDataAndTheFirstHash) {
  openDatabases();
  session.gConnCompany->execute(QStringLiteral("UPDATE 公司 SET 名稱 = '本公司'"));
  const QString hash = session.gConnCompany->scalar(QStringLiteral("SELECT Hash FROM DbKey")).toString();
  ResetConnections();
  prepareDataFolder(deliveredFolder(), session.services.userFolder, session.services.userFolder,
                    QStringLiteral("another"), crypto::HashCost::Minimal);
  openDatabases();
  EXPECT_EQ(session.gConnCompany->scalar(QStringLiteral("SELECT 名稱 FROM 公司")).toString(), QStringLiteral("本公司"));
  EXPECT_EQ(session.gConnCompany->scalar(QStringLiteral("SELECT Hash FROM DbKey")).toString(), hash);
}

// Several workstations preparing one new shared folder at the same moment, each with its own installation
// password: every one succeeds, exactly one stores its hash, and the hash is that one's.
TEST_F(DataFolderTest, WorkstationsPreparingOneNewFolderAtOnceTakeTurns) {
  const QString shared = tempPath(QStringLiteral("shared"));
  constexpr int kWorkstations = 6;
  constexpr int kStoredHash = 0, kFoundHash = 3;
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < kWorkstations; ++i) {
    children.push_back(test::startChild([&, i] {
      close(go[1]);
      char b;
      if (read(go[0], &b, 1) < 0) throw 1;  // all start together when the parent closes the pipe
      const bool stored = prepareDataFolder(deliveredFolder(), shared, tempPath(QStringLiteral("ws%1").arg(i)),
                                            QStringLiteral("password-%1").arg(i), crypto::HashCost::Minimal);
      _exit(stored ? kStoredHash : kFoundHash);
    }));
  }
  close(go[0]);
  close(go[1]);
  int winner = -1, found = 0;
  for (int i = 0; i < kWorkstations; ++i) {
    int status = 0;
    ASSERT_EQ(waitpid(children[i], &status, 0), children[i]);
    ASSERT_TRUE(WIFEXITED(status));
    const int code = WEXITSTATUS(status);
    EXPECT_TRUE(code == kStoredHash || code == kFoundHash) << "workstation " << i << " failed";
    if (code == kStoredHash) {
      EXPECT_EQ(winner, -1) << "two workstations stored their hash";
      winner = i;
    }
    if (code == kFoundHash) ++found;
  }
  ASSERT_NE(winner, -1);
  EXPECT_EQ(found, kWorkstations - 1);
  const QString folder = shared + QStringLiteral("/DBS/A0001");
  EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.db")}, QDir::Files).size(), 13);
  EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.part-*")}, QDir::Files).isEmpty());
  auto ganuA = db::Connection::open(folder + QStringLiteral("/GanuA.db"));
  EXPECT_EQ(ganuA->scalar(QStringLiteral("SELECT count(*) FROM DbKey")).toInt(), 1);
  EXPECT_NO_THROW(verifyDatabasePassword(*ganuA, QStringLiteral("password-%1").arg(winner)));
  for (int i = 0; i < kWorkstations; ++i)
    EXPECT_TRUE(QFileInfo::exists(tempPath(QStringLiteral("ws%1/GanuTmp.db").arg(i))));
}

// A workstation pointed at a shared data folder copies nothing into its own folder but the scratch database.
TEST_F(DataFolderTest, TheStartPreparesTheOwnFolderOnlyWhenItIsTheDataFolderInUse) {
  const QString own = tempPath(QStringLiteral("second-workstation"));
  session.services.userFolder = own;
  const QString delivered = deliveredFolder();
  settings->save(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), tempPath(QStringLiteral("shared")));
  prepareFoldersAtStart(delivered, QStringLiteral("pw"), crypto::HashCost::Minimal);
  EXPECT_TRUE(QFileInfo::exists(own + QStringLiteral("/GanuTmp.db")));
  EXPECT_FALSE(QFileInfo::exists(own + QStringLiteral("/DBS")));

  settings->save(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), own);
  prepareFoldersAtStart(delivered, QStringLiteral("pw"), crypto::HashCost::Minimal);
  EXPECT_TRUE(QFileInfo::exists(own + QStringLiteral("/DBS/A0001/GanuA.db")));
}

// Super-journals that killed saves left beside the data files go at the next start, unless a journal still
// names one (its save must be rolled back) or it is young (another computer may be committing through it).
TEST_F(DataFolderTest, TheStartRemovesOnlyOldSuperJournalsThatNoJournalNames) {
  const QString delivered = deliveredFolder();
  prepareFoldersAtStart(delivered, QStringLiteral("pw"), crypto::HashCost::Minimal);
  const QString company = dataPath(QStringLiteral("DBS/A0001/"));
  auto write = [](const QString& path, const QByteArray& content, int ageSeconds) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.flush();
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
  };
  const QString stale = company + QStringLiteral("GanuDv.db-mj1A2B3C9D4");
  const QString staleOwn = session.services.userFolder + QStringLiteral("/GanuTmp.db-mj0000009FF");
  const QString named = company + QStringLiteral("Ganu.db-mjABCDEF901");
  const QString young = company + QStringLiteral("GanuOd.db-mj1234569AA");
  const QString lookalike = company + QStringLiteral("GanuDv.db-mjnotes");
  write(stale, company.toUtf8() + "GanuDv.db-journal", 7200);
  write(staleOwn, QByteArray(), 7200);
  write(named, QByteArray(), 7200);
  write(young, QByteArray(), 0);
  write(lookalike, QByteArray(), 7200);
  write(company + QStringLiteral("GanuAc.db-journal"), QByteArray(512, '\0') + named.toUtf8() + QByteArray(16, '\x01'), 7200);

  prepareFoldersAtStart(delivered, QStringLiteral("pw"), crypto::HashCost::Minimal);
  EXPECT_FALSE(QFileInfo::exists(stale));
  EXPECT_FALSE(QFileInfo::exists(staleOwn));
  EXPECT_TRUE(QFileInfo::exists(named));
  EXPECT_TRUE(QFileInfo::exists(young));
  EXPECT_TRUE(QFileInfo::exists(lookalike));
}

TEST_F(DataFolderTest, ScheduleRowStartsAtThePreparationTime) {
  openDatabases();
  EXPECT_EQ(session.gConnSys->scalar(QStringLiteral("SELECT RgDate FROM Rgm")).toString(),
            QStringLiteral("2024-01-15 10:30:00"));
}

TEST_F(SessionTest, InstallationPasswordIsWrittenPrivatelyAndReadBack) {
  const QString conf = tempPath(QStringLiteral("etc/ganu.conf"));
  EXPECT_FALSE(readDatabasePassword(conf));
  writeDatabasePassword(conf, QStringLiteral("p,w=\"1\"; 密"));
  EXPECT_EQ(readDatabasePassword(conf), QStringLiteral("p,w=\"1\"; 密"));
  EXPECT_EQ(QFile::permissions(conf) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

  QFile f(tempPath(QStringLiteral("etc/hand.conf")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Database]\nPassword=a,b\n");
  f.close();
  EXPECT_EQ(readDatabasePassword(f.fileName()), QStringLiteral("a,b"));

  // The folder it makes is the owner's; a folder that was there (shared by a group) keeps its mode.
  const auto modeOf = [](const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
  };
  EXPECT_EQ(modeOf(tempPath(QStringLiteral("etc"))), 0700);
  const QString shared = tempPath(QStringLiteral("group"));
  ASSERT_TRUE(QDir().mkdir(shared));
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 02770), 0);
  writeDatabasePassword(shared + QStringLiteral("/ganu.conf"), QStringLiteral("pw"));
  EXPECT_EQ(readDatabasePassword(shared + QStringLiteral("/ganu.conf")), QStringLiteral("pw"));
  EXPECT_EQ(modeOf(shared), 02770);
}

TEST_F(SessionTest, FirstStartMakesARandomPasswordOnce) {
  qputenv("GANU_CONFIG", tempPath(QStringLiteral("cfg/ganu.conf")).toUtf8());
  const QString first = ensureDatabasePassword();
  EXPECT_GE(first.size(), 24);
  EXPECT_EQ(ensureDatabasePassword(), first);
  qunsetenv("GANU_CONFIG");
}

TEST(GanuProgram, SaysPlainlyWhenThereIsNoDisplay) {
  QProcess ganu;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  ganu.setProcessEnvironment(env);
  ganu.start(test::binFolder() + QStringLiteral("/ganu"), {});
  ASSERT_TRUE(ganu.waitForFinished(20000));
  EXPECT_EQ(ganu.exitCode(), 1);
  EXPECT_TRUE(ganu.readAllStandardError().contains("no graphical display"));
}

}  // namespace
}  // namespace ganu
