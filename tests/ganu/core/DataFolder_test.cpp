#include <QDir>
#include <QFile>
#include <QProcess>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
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
