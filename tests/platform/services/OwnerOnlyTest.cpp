// The firm's data written where the program chooses is readable by its owner only, whatever the user's umask
// gives new files: folders and every level made for them, files filled in place, whole files, database copies and
// mail files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/db/Backup.h"
#include "platform/mail/Mail.h"
#include "platform/services/OwnerOnly.h"
#include "tests/platform/db/DbTestFiles.h"

namespace platform {
namespace {

int modeOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  return int(st.st_mode & 07777);
}

// The common umask, under which files and folders are made readable by everyone.
class OwnerOnlyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    saved_ = ::umask(022);
  }
  void TearDown() override { ::umask(saved_); }
  QString path(const QString& name) const { return dir_.filePath(name); }
  // A file as an earlier build left it: readable by everyone.
  void writeOpenFile(const QString& name, const QByteArray& bytes) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ASSERT_EQ(modeOf(path(name)), 0644);
  }
  QTemporaryDir dir_;
  mode_t saved_ = 022;
};

TEST_F(OwnerOnlyTest, EveryFolderMadeIsTheOwnersAndAFolderThatWasThereKeepsItsMode) {
  ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("usb"))));
  ASSERT_EQ(modeOf(path(QStringLiteral("usb"))), 0755);  // the drive the user chose
  EXPECT_TRUE(makeOwnerOnlyFolder(path(QStringLiteral("usb/DBS/A0001"))));
  EXPECT_EQ(modeOf(path(QStringLiteral("usb"))), 0755);
  EXPECT_EQ(modeOf(path(QStringLiteral("usb/DBS"))), 0700);
  EXPECT_EQ(modeOf(path(QStringLiteral("usb/DBS/A0001"))), 0700);
  // Folders that were there, the one asked for among them, keep their modes: one readable by everyone, one shared
  // by a group (its new folders in the group), and what is made inside them is the owner's.
  for (const int mode : {0755, 02770}) {
    SCOPED_TRACE(mode);
    const QString shared = path(QStringLiteral("shared%1").arg(mode));
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), mode_t(mode)), 0);
    EXPECT_TRUE(makeOwnerOnlyFolder(shared));
    EXPECT_EQ(modeOf(shared), mode);
    EXPECT_TRUE(makeOwnerOnlyFolder(shared + QStringLiteral("/A0002")));
    EXPECT_EQ(modeOf(shared), mode);
    EXPECT_EQ(modeOf(shared + QStringLiteral("/A0002")), 0700);
  }
  // A file in the way is no folder.
  writeOpenFile(QStringLiteral("usb/file"), "x");
  EXPECT_FALSE(makeOwnerOnlyFolder(path(QStringLiteral("usb/file"))));
  EXPECT_FALSE(makeOwnerOnlyFolder(path(QStringLiteral("usb/file/below"))));
}

TEST_F(OwnerOnlyTest, AnAccountThatDoesNotOwnAFolderItMayWriteInMakesItsFoldersThere) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to take another account's identity";
  // A folder of another account, open to every account for writing; the folders the program needs in it.
  const QString shared = path(QStringLiteral("shared"));
  ASSERT_TRUE(QDir().mkdir(shared));
  ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
  const pid_t child = fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(2);
    if (!makeOwnerOnlyFolder(shared)) _exit(3);
    if (!makeOwnerOnlyFolder(shared + QStringLiteral("/A0002"))) _exit(4);
    _exit(modeOf(shared + QStringLiteral("/A0002")) == 0700 ? 0 : 5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(modeOf(shared), 01777);
}

TEST_F(OwnerOnlyTest, FilesAreTheOwnersWhetherNewOrReplacingAnOpenOne) {
  EXPECT_TRUE(createOwnerOnlyFile(path(QStringLiteral("new.zip"))));
  EXPECT_EQ(modeOf(path(QStringLiteral("new.zip"))), 0600);
  writeOpenFile(QStringLiteral("old.zip"), "old");
  EXPECT_TRUE(createOwnerOnlyFile(path(QStringLiteral("old.zip"))));
  EXPECT_EQ(modeOf(path(QStringLiteral("old.zip"))), 0600);
  EXPECT_EQ(QFileInfo(path(QStringLiteral("old.zip"))).size(), 0);

  for (const char* name : {"whole.eml", "old.zip"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(writeOwnerOnlyFile(path(QLatin1String(name)), [](QIODevice& f) { return f.write("abc") == 3; }),
              QFileDevice::NoError);
    EXPECT_EQ(modeOf(path(QLatin1String(name))), 0600);
  }
  writeOpenFile(QStringLiteral("copy.db"), "x");
  EXPECT_TRUE(makeOwnerOnlyFile(path(QStringLiteral("copy.db"))));
  EXPECT_EQ(modeOf(path(QStringLiteral("copy.db"))), 0600);
}

TEST_F(OwnerOnlyTest, ADatabaseCopyAndAMailFileAreTheOwners) {
  const QString source = path(QStringLiteral("GanuDv.db"));
  dbtest::makeDatabase(source, QStringLiteral("CREATE TABLE 出貨單 (編號 TEXT); INSERT INTO 出貨單 VALUES ('D1');"));
  ::chmod(QFile::encodeName(source).constData(), 0644);  // a data folder of an earlier build
  writeOpenFile(QStringLiteral("GanuDv-copy.db"), QByteArray());  // an earlier copy
  db::backupFile(source, path(QStringLiteral("GanuDv-copy.db")));
  EXPECT_EQ(modeOf(path(QStringLiteral("GanuDv-copy.db"))), 0600);

  MailMessage m;
  m.subject = QStringLiteral("資料庫檔GanuDv.db(1/1)");
  m.attachments = {path(QStringLiteral("GanuDv-copy.db"))};
  QString error;
  const QString written = writeMailFile(m, path(QStringLiteral("EmailMdb")), &error);
  ASSERT_FALSE(written.isEmpty()) << error.toStdString();
  EXPECT_EQ(modeOf(written), 0600);
  EXPECT_EQ(modeOf(path(QStringLiteral("EmailMdb"))), 0700);
}

TEST_F(OwnerOnlyTest, APlaceThatKeepsNoPermissionsFailsOnlyWhereTheyAreRequired) {
  // The kernel's own folders refuse a change of mode, as a FAT stick does: a backup drive still takes its copies.
  const QString folder = QStringLiteral("/proc/self");
  const QString file = QStringLiteral("/proc/self/status");
  ASSERT_FALSE(QFile::setPermissions(folder, kOwnerOnlyFolder));
  // A folder that is there is not changed, so it refuses nothing.
  EXPECT_TRUE(makeOwnerOnlyFolder(folder));
  EXPECT_TRUE(makeOwnerOnlyFolder(folder, Restriction::WherePossible));
  EXPECT_FALSE(makeOwnerOnlyFile(file));
  EXPECT_TRUE(makeOwnerOnlyFile(file, Restriction::WherePossible));
  // What cannot be made fails either way.
  EXPECT_FALSE(makeOwnerOnlyFolder(QStringLiteral("/proc/self/新資料夾"), Restriction::WherePossible));
  EXPECT_FALSE(makeOwnerOnlyFile(path(QStringLiteral("missing.db")), Restriction::WherePossible));
}

}  // namespace
}  // namespace platform
