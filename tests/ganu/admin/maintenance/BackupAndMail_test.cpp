#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ganu/admin/maintenance/Backup.h"
#include "ganu/admin/maintenance/FileClearing.h"
#include "ganu/admin/maintenance/MailFiles.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu::admin::maintenance {
namespace {

// Every file and folder below `root` with its inode, a line each: a file replaced by a copy renamed into place reads
// as another.
std::string filesWithInodes(const QString& root) {
  QStringList files;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    struct stat st {};
    ::stat(QFile::encodeName(it.filePath()).constData(), &st);
    files << QStringLiteral("%1 %2").arg(QDir(root).relativeFilePath(it.filePath())).arg(quint64(st.st_ino));
  }
  files.sort();
  return files.join(QLatin1Char('\n')).toStdString();
}

class BackupTest : public test::DataFolderTest {
 protected:
  // Backs up the data folder for company A0002 into `location` by both kinds and expects each refused with error
  // `number` and `description`, with the data folder as it was: every file the one it was, none replaced by a copy,
  // and no folder made inside it.
  void expectRefused(const QString& location, int number, const QString& description) {
    const std::string before = filesWithInodes(dataPath());
    for (BackupKind kind : {BackupKind::LoginCompany, BackupKind::AllDatabases}) {
      SCOPED_TRACE(location.toStdString());
      try {
        backupDatabases(dataPath(), QStringLiteral("A0002"), kind, location);
        ADD_FAILURE() << "copied";
      } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), number);
        EXPECT_EQ(e.description(), description);
      }
      EXPECT_EQ(filesWithInodes(dataPath()), before);
    }
  }
  // As expectRefused, refused as not ready, naming `folder`: by default the location.
  void expectNoLocation(const QString& location, const QString& folder = {}) {
    const QString named = folder.isEmpty() ? location : folder;
    expectRefused(location, 71, QStringLiteral("磁碟未就緒：") + QDir::toNativeSeparators(named));
  }
  // Gives the shared folder a file that is no database, copied as it is; its path.
  QString addPlainFile() {
    const QString path = dataPath(QStringLiteral("DBS/A0001/說明.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    return path;
  }
};

// The files and folders below `root` (and `root` itself) that another local account could read or enter.
QStringList openToOthers(const QString& root) {
  QStringList open;
  const auto check = [&open](const QFileInfo& f) {
    if (f.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther))
      open << f.absoluteFilePath();
  };
  check(QFileInfo(root));
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    check(it.fileInfo());
  }
  return open;
}

// The common umask, under which the program's files would be readable by everyone unless it restricts them.
struct CommonUmask {
  CommonUmask() : saved(::umask(022)) {}
  ~CommonUmask() { ::umask(saved); }
  mode_t saved;
};

TEST_F(BackupTest, CopiesAndTheirFoldersAreTheOwnersAndTheChosenTargetKeepsItsPermissions) {
  const CommonUmask umask;
  addCompanyFolder(QStringLiteral("A0002"));
  addPlainFile();
  const QString target = tempPath(QStringLiteral("usb"));
  QDir().mkpath(target);
  QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOther | QFile::ExeOther);
  const QFile::Permissions chosen = QFile::permissions(target);
  // A backup of an earlier build lies there, readable by everyone: the new one replaces its copies owner only,
  // and its folders, which were there, keep their modes.
  QDir().mkpath(target + QStringLiteral("/DBS/A0001"));
  QFile::copy(dataPath(QStringLiteral("DBS/A0001/Ganu.db")), target + QStringLiteral("/DBS/A0001/Ganu.db"));
  QFile::setPermissions(target + QStringLiteral("/DBS/A0001/Ganu.db"), QFile::permissions(target));
  const QStringList earlierFolders = {target + QStringLiteral("/DBS"), target + QStringLiteral("/DBS/A0001")};
  for (BackupKind kind : {BackupKind::LoginCompany, BackupKind::AllDatabases}) {
    backupDatabases(dataPath(), QStringLiteral("A0002"), kind, target);
    EXPECT_EQ(openToOthers(target + QStringLiteral("/DBS")), earlierFolders);
    EXPECT_EQ(QFile::permissions(target), chosen);
  }
  EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/DBS/A0001/說明.txt")));
  EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/DBS/A0002/GanuDv.db")));
}

// Every table of every database file of `folder` reads back.
void readEveryTable(const QString& folder) {
  for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.db")}, QDir::Files)) {
    auto c = db::Connection::open(f.absoluteFilePath());
    EXPECT_EQ(c->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok")) << f.fileName().toStdString();
    for (const QString& t : userTables(*c)) c->query(QStringLiteral("SELECT * FROM %1").arg(db::quoteId(t)));
  }
}

TEST_F(BackupTest, ACompanyWrittenByAnotherProcessIsCopiedWithEveryCommittedRow) {
  addCompanyFolder(QStringLiteral("A0002"));
  const QString trade = dataPath(QStringLiteral("DBS/A0002/GanuDv.db"));
  // Another workstation keeps adding notes, one commit each, while the copy is made. It says when it is well
  // under way through a file of its own: a reader polling the database could wait as long as its busy timeout
  // for a writer that never pauses, and fail this test instead of the backup.
  const QString underWay = tempPath(QStringLiteral("under-way"));
  test::ChildStep writer([trade, underWay] {
    auto c = db::Connection::open(trade);
    for (int i = 0; i < 1000; ++i) {
      db::inTransaction(*c, {}, [&](db::SaveTransaction& run) {
        run.execute(QStringLiteral("INSERT INTO 出貨單 (編號, 備註) VALUES (?, ?)"),
                    {QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0')), QString(2000, QLatin1Char('x'))});
      });
      if (i == 20) QFile(underWay).open(QIODevice::WriteOnly);
    }
  });
  writer.go();
  // The copy starts once the writer is well under way.
  for (int waited = 0; waited < 60000 && !QFileInfo::exists(underWay); waited += 5) QThread::msleep(5);
  const QString target = tempPath(QStringLiteral("usb"));
  QDir().mkpath(target);
  backupDatabases(dataPath(), QStringLiteral("A0002"), BackupKind::LoginCompany, target);
  ASSERT_TRUE(writer.wait());
  readEveryTable(target + QStringLiteral("/DBS/A0002"));
  readEveryTable(target + QStringLiteral("/DBS/A0001"));
  // The copy holds the committed notes in order, without a gap.
  auto copy = db::Connection::open(target + QStringLiteral("/DBS/A0002/GanuDv.db"));
  const int n = copy->scalar(QStringLiteral("SELECT COUNT(*) FROM 出貨單")).toInt();
  if (n > 0) {
    EXPECT_EQ(copy->scalar(QStringLiteral("SELECT MAX(編號) FROM 出貨單")).toString(),
              QStringLiteral("N%1").arg(n - 1, 4, 10, QLatin1Char('0')));
  }
  // Only database files of the company folder; the shared folder whole.
  EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/DBS/A0001/GanuA.db")));
  // A second backup overwrites the first with the finished state.
  backupDatabases(dataPath(), QStringLiteral("A0002"), BackupKind::LoginCompany, target);
  auto again = db::Connection::open(target + QStringLiteral("/DBS/A0002/GanuDv.db"));
  EXPECT_EQ(again->scalar(QStringLiteral("SELECT COUNT(*) FROM 出貨單")).toInt(), 1000);
}

TEST_F(BackupTest, AllDatabasesCopiesEveryCompanyFolderAndTheSettingsKeepTheTargets) {
  addCompanyFolder(QStringLiteral("A0003"));
  const QString target = tempPath(QStringLiteral("disk2"));
  // A target that is not there (a drive not mounted) is refused, not made.
  EXPECT_THROW(backupDatabases(dataPath(), QStringLiteral("A0001"), BackupKind::AllDatabases, target), db::Error);
  EXPECT_FALSE(QFileInfo::exists(target));
  QDir().mkpath(target);
  backupDatabases(dataPath(), QStringLiteral("A0001"), BackupKind::AllDatabases, target);
  EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/DBS/A0003/GanuDv.db")));
  EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/DBS/A0001/Ganu.db")));
  EXPECT_TRUE(QDir(target + QStringLiteral("/DBS/A0001")).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());

  BackupTargets t = BackupTargets::load();
  EXPECT_TRUE(t.ticked[0]);
  EXPECT_FALSE(t.ticked[1]);
  // Nothing kept yet: every location is the user's own home folder, never the root of the disk.
  for (const QString& folder : t.folder) EXPECT_EQ(folder, QDir::homePath());
  t.folder[1] = target;
  t.ticked = {false, true, true};
  t.save();
  const BackupTargets back = BackupTargets::load();
  EXPECT_EQ(back.folder[1], target);
  EXPECT_EQ(back.ticked, (std::array<bool, 3>{false, true, true}));
  EXPECT_THROW(backupDatabases(dataPath(), QStringLiteral("../x"), BackupKind::LoginCompany, target), std::exception);
}

// The writers' gate beside each database is the workstations' queue, not data: neither kind of backup copies one,
// as neither copies a journal. A target that is no absolute folder is not ready, as one that is not there: ".."
// would put the copy beside wherever the program runs.
TEST_F(BackupTest, NeitherTheWritersGatesNorARelativeTargetTakeACopy) {
  addCompanyFolder(QStringLiteral("A0002"));
  for (const char* name : {"DBS/A0001/Ganu.db-gate", "DBS/A0001/GanuA.db-journal", "DBS/A0002/GanuDv.db-gate"}) {
    QFile file(dataPath(QString::fromUtf8(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QString target = tempPath(QStringLiteral("usb"));
  QDir().mkpath(target);
  for (BackupKind kind : {BackupKind::LoginCompany, BackupKind::AllDatabases}) {
    backupDatabases(dataPath(), QStringLiteral("A0002"), kind, target);
    QStringList left;
    QDirIterator it(target, {QStringLiteral("*-gate"), QStringLiteral("*-journal")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) left << it.next();
    EXPECT_EQ(left, QStringList());
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/DBS/A0001/Ganu.db")));
  }
  const QString work = tempPath(QStringLiteral("work"));
  QDir().mkpath(work);
  const QString running = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(work));
  for (const QString& relative : {QStringLiteral(".."), QStringLiteral("../disk2"), QStringLiteral("."), QStringLiteral("usb")}) {
    SCOPED_TRACE(relative.toStdString());
    QDir().mkpath(relative);
    try {
      backupDatabases(dataPath(), QStringLiteral("A0001"), BackupKind::AllDatabases, relative);
      ADD_FAILURE() << "copied";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), 71);
      EXPECT_EQ(e.description(), QStringLiteral("磁碟未就緒：") + QDir::toNativeSeparators(relative));
    }
    EXPECT_FALSE(QFileInfo::exists(relative + QStringLiteral("/DBS")));
  }
  QDir::setCurrent(running);
}

// While it lives, SQLite opens its files through a shim over the default file system: every write to a file below
// `failWritesBelow` fails with `writeFailure` (a drive that is full or taken out), and `afterClosing` runs once the
// file `closedFile` is closed (the last step of copying a database, after its copy is in place).
class FileFaults {
 public:
  QString failWritesBelow;
  int writeFailure = SQLITE_FULL;
  QString closedFile;
  std::function<void()> afterClosing;

  FileFaults() {
    real_ = sqlite3_vfs_find(nullptr);
    shim_ = *real_;
    shim_.zName = "backup-faults";
    shim_.xOpen = &FileFaults::open;
    current_ = this;
    sqlite3_vfs_register(&shim_, 1);
  }
  ~FileFaults() {
    sqlite3_vfs_unregister(&shim_);
    sqlite3_vfs_register(real_, 1);
    current_ = nullptr;
  }
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;

 private:
  static bool below(const QString& path, const QString& folder) {
    if (folder.isEmpty()) return false;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return path.startsWith(folder + QLatin1Char('/')) ||
           (!canonical.isEmpty() && path.startsWith(canonical + QLatin1Char('/')));
  }
  static bool same(const QString& path, const QString& file) {
    return !file.isEmpty() && QFileInfo(path).canonicalFilePath() == QFileInfo(file).canonicalFilePath();
  }

  // The shimmed file's methods: its own file system's (a database and its journal lock differently), with the
  // faults in place.
  struct Methods {
    sqlite3_io_methods shimmed;  // first, so that a file's methods lead back to these
    const sqlite3_io_methods* real;
  };
  static const sqlite3_io_methods& realOf(sqlite3_file* file) {
    return *reinterpret_cast<const Methods*>(file->pMethods)->real;
  }

  static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FileFaults& f = *current_;
    const int rc = f.real_->xOpen(f.real_, name, file, flags, outFlags);
    if (rc != SQLITE_OK || !name || !file->pMethods) return rc;
    const QString path = QString::fromUtf8(name);
    const bool failing = below(path, f.failWritesBelow), closing = same(path, f.closedFile);
    if (!failing && !closing) return rc;
    Methods& m = f.methods_.emplace_back(Methods{*file->pMethods, file->pMethods});
    if (failing) m.shimmed.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) { return current_->writeFailure; };
    if (closing) {
      m.shimmed.xClose = [](sqlite3_file* closed) {
        const int done = realOf(closed).xClose(closed);
        if (current_->afterClosing) current_->afterClosing();
        return done;
      };
    }
    file->pMethods = &m.shimmed;
    return rc;
  }

  static inline FileFaults* current_ = nullptr;
  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs shim_{};
  std::deque<Methods> methods_;
};

// A drive that fills up or is taken out while a database is copied onto it is told by the copy being written there,
// not by the company's file it was read from; no half-written copy is left.
TEST_F(BackupTest, ACopyThatCannotBeWrittenNamesTheFileAtTheTarget) {
  const QString target = tempPath(QStringLiteral("usb"));
  QDir().mkpath(target);
  const QString first = target + QStringLiteral("/DBS/A0001/Ganu.db");  // the first file of the shared folder
  const struct {
    int code;
    const char* text;
  } cases[] = {{SQLITE_FULL, "database or disk is full"}, {SQLITE_IOERR_FSTAT, "disk I/O error"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    FileFaults faults;
    faults.failWritesBelow = target;
    faults.writeFailure = c.code;
    try {
      backupDatabases(dataPath(), QStringLiteral("A0001"), BackupKind::LoginCompany, target);
      ADD_FAILURE() << "copied";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), c.code);
      EXPECT_EQ(e.description(), first + QStringLiteral("：") + QString::fromUtf8(c.text));
    }
    EXPECT_EQ(QDir(target + QStringLiteral("/DBS/A0001")).entryList(QDir::Files), QStringList());
  }
}

// A drive taken out while the backup writes to it leaves no folder, or an empty mount point: what was still to be
// copied (here the company after the shared folder) is not put there, on the disk the program runs from, and the
// backup stops at the folder it could not have.
TEST_F(BackupTest, ALocationThatGoesAwayDuringTheCopyIsNotMadeAgain) {
  addCompanyFolder(QStringLiteral("A0002"));
  const QFileInfoList shared =
      QDir(dataPath(QStringLiteral("DBS/A0001"))).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
  ASSERT_EQ(shared.last().fileName(), QStringLiteral("GanuSa.db"));  // the shared folder's last copy
  const QString target = tempPath(QStringLiteral("usb"));
  for (bool mountPointLeft : {false, true}) {
    SCOPED_TRACE(mountPointLeft);
    QDir().mkpath(target);
    FileFaults faults;
    faults.closedFile = shared.last().absoluteFilePath();
    faults.afterClosing = [&] {
      QDir(target).removeRecursively();
      if (mountPointLeft) QDir().mkpath(target);
    };
    try {
      backupDatabases(dataPath(), QStringLiteral("A0002"), BackupKind::LoginCompany, target);
      ADD_FAILURE() << "copied";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), 76);
      EXPECT_EQ(e.description(),
                QStringLiteral("找不到路徑：") + QDir::toNativeSeparators(target + QStringLiteral("/DBS/A0002")));
    }
    EXPECT_EQ(QFileInfo::exists(target), mountPointLeft);
    EXPECT_TRUE(QDir(target).isEmpty());
  }
}

// The data folder, or a folder inside it, is no location for its own backup: its DBS would be the source itself,
// or DBS/DBS inside the source. A link to such a folder is refused alike, and so is a location whose DBS (left
// by an earlier backup) is a link to the data folder's: its copies would be renamed over the company's own files.
TEST_F(BackupTest, TheDataFolderOrAFolderInsideItIsNoLocationAlsoThroughALink) {
  addCompanyFolder(QStringLiteral("A0002"));
  const QString toData = tempPath(QStringLiteral("data-link")), toShared = tempPath(QStringLiteral("shared-link"));
  ASSERT_TRUE(QFile::link(dataPath(), toData));
  ASSERT_TRUE(QFile::link(dataPath(QStringLiteral("DBS/A0001")), toShared));
  const QString earlier = tempPath(QStringLiteral("earlier-usb"));
  QDir().mkpath(earlier);
  ASSERT_TRUE(QFile::link(dataPath(QStringLiteral("DBS")), earlier + QStringLiteral("/DBS")));
  // A folder outside that a company folder links to is inside the data folder through that link.
  const QString linkedTo = tempPath(QStringLiteral("linked-usb"));
  QDir().mkpath(linkedTo);
  ASSERT_TRUE(QFile::link(linkedTo, dataPath(QStringLiteral("DBS/A0002/usb"))));
  const QStringList inside = {dataPath(), dataPath(QStringLiteral("DBS")), dataPath(QStringLiteral("DBS/A0002")),
                              toData, toData + QStringLiteral("/DBS"), toShared, earlier, linkedTo};
  for (const QString& location : inside) expectNoLocation(location);
  // A folder beside the data folder whose name starts with the data folder's is a location as any other.
  const QString beside = QDir::cleanPath(dataPath()) + QStringLiteral("-usb");
  QDir().mkpath(beside);
  backupDatabases(dataPath(), QStringLiteral("A0002"), BackupKind::LoginCompany, beside);
  EXPECT_TRUE(QFileInfo::exists(beside + QStringLiteral("/DBS/A0002/GanuDv.db")));
}

// A location left by an earlier backup may hold a folder or a file that is the company's own by another path. A
// DBS/A0001 that links to a folder below the company's folder would take each level of the copy into the level
// below it, copy after copy inside the data folder; a file that links to the company's file would be taken for
// another. Each is refused before the copy writes there, as a database is, and the data folder stays as it was.
TEST_F(BackupTest, AFolderOrFileOfTheLocationThatIsTheCompanysOwnIsRefused) {
  addCompanyFolder(QStringLiteral("A0002"));
  const QString plain = addPlainFile();
  QDir().mkpath(dataPath(QStringLiteral("DBS/A0001/sub")));
  const QString intoFolder = tempPath(QStringLiteral("usb-folder")), ontoFile = tempPath(QStringLiteral("usb-file"));
  QDir().mkpath(intoFolder + QStringLiteral("/DBS"));
  QDir().mkpath(ontoFile + QStringLiteral("/DBS/A0001"));
  ASSERT_TRUE(QFile::link(dataPath(QStringLiteral("DBS/A0001/sub")), intoFolder + QStringLiteral("/DBS/A0001")));
  const QString linkedFile = ontoFile + QStringLiteral("/DBS/A0001/說明.txt");
  ASSERT_TRUE(QFile::link(plain, linkedFile));
  expectNoLocation(intoFolder, intoFolder + QStringLiteral("/DBS/A0001"));
  expectRefused(ontoFile, SQLITE_CANTOPEN, linkedFile + QStringLiteral("：無法寫入"));
  EXPECT_EQ(QFileInfo(linkedFile).symLinkTarget(), plain);
}

// The folders and the files that are no database below `root`, by their paths below it, sorted, a line each.
std::string foldersAndPlainFiles(const QString& root) {
  QStringList found;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    if (!it.fileName().endsWith(QLatin1String(".db"))) found << QDir(root).relativeFilePath(it.filePath());
  }
  found.sort();
  return found.join(QLatin1Char('\n')).toStdString();
}

// A link in the shared folder back to the shared folder is a loop: the copy takes the folder once and passes the
// link over, instead of copying the folder inside itself level after level until the links can be followed no more.
// The link is no way into the data folder for a location either.
TEST_F(BackupTest, ALinkLoopIsCopiedOnceWithNothingNested) {
  addCompanyFolder(QStringLiteral("A0002"));
  addPlainFile();
  ASSERT_TRUE(QFile::link(dataPath(QStringLiteral("DBS/A0001")), dataPath(QStringLiteral("DBS/A0001/loop"))));
  const QString target = tempPath(QStringLiteral("usb"));
  QDir().mkpath(target);
  for (BackupKind kind : {BackupKind::LoginCompany, BackupKind::AllDatabases}) {
    SCOPED_TRACE(int(kind));
    backupDatabases(dataPath(), QStringLiteral("A0002"), kind, target);
    EXPECT_EQ(foldersAndPlainFiles(target + QStringLiteral("/DBS/A0001")), "說明.txt");
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/DBS/A0001/Ganu.db")));
  }
  expectNoLocation(dataPath(QStringLiteral("DBS/A0001/loop")));
}

// A folder that a link reaches too is copied once: where it lies when the copy reaches it without a link, else at
// the first link met, by name. A restore gets each folder once, at its own place.
TEST_F(BackupTest, AFolderThatLinksReachIsCopiedOnceWhereItLies) {
  addCompanyFolder(QStringLiteral("A0002"));
  const QString shared = dataPath(QStringLiteral("DBS/A0001")), outside = tempPath(QStringLiteral("kept-elsewhere"));
  QDir().mkpath(shared + QStringLiteral("/z"));
  QDir().mkpath(outside);
  QFile(shared + QStringLiteral("/z/z.txt")).open(QIODevice::WriteOnly);
  QFile(outside + QStringLiteral("/o.txt")).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::link(shared + QStringLiteral("/z"), shared + QStringLiteral("/a")));  // met before its place
  ASSERT_TRUE(QFile::link(outside, shared + QStringLiteral("/ext1")));
  ASSERT_TRUE(QFile::link(outside, shared + QStringLiteral("/ext2")));
  const QString target = tempPath(QStringLiteral("usb"));
  QDir().mkpath(target);
  for (BackupKind kind : {BackupKind::LoginCompany, BackupKind::AllDatabases}) {
    SCOPED_TRACE(int(kind));
    backupDatabases(dataPath(), QStringLiteral("A0002"), kind, target);
    EXPECT_EQ(foldersAndPlainFiles(target + QStringLiteral("/DBS/A0001")), "ext1\next1/o.txt\nz\nz/z.txt");
  }
}

// The location is checked against what the copy reads: a link the data folder holds beside DBS leads to a folder
// the copy never reads, and a location there takes its backup as any other.
TEST_F(BackupTest, ALinkBesideDBSLeavesTheFolderItLeadsToALocation) {
  addCompanyFolder(QStringLiteral("A0002"));
  const QString target = tempPath(QStringLiteral("usb"));
  QDir().mkpath(target);
  ASSERT_TRUE(QFile::link(target, dataPath(QStringLiteral("usb"))));
  for (BackupKind kind : {BackupKind::LoginCompany, BackupKind::AllDatabases}) {
    SCOPED_TRACE(int(kind));
    BackupSource(dataPath()).requireTarget(target);
    backupDatabases(dataPath(), QStringLiteral("A0002"), kind, target);
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/DBS/A0002/GanuDv.db")));
  }
}

// A folder mounted onto a mount point of a mount namespace of the test's own.
struct BindMount {
  QString folder, onto;
};

bool writeWholeProcFile(const char* path, const QByteArray& text) {
  const int fd = ::open(path, O_WRONLY);
  const bool written = fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
  if (fd >= 0) ::close(fd);
  return written;
}

// Gives the calling process, which must run one thread, a user and mount namespace of its own as the same user,
// where an account without privileges may mount, and makes the bind mounts there. Empty, or what failed.
QString enterMountNamespace(const std::vector<BindMount>& binds) {
  const QByteArray uid = QByteArray::number(::geteuid()), gid = QByteArray::number(::getegid());
  const auto failed = [](const char* step) {
    return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
  };
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return failed("unshare");
  if (!writeWholeProcFile("/proc/self/setgroups", "deny") ||
      !writeWholeProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1") ||
      !writeWholeProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1"))
    return failed("user id map");
  for (const BindMount& b : binds)
    if (::mount(QFile::encodeName(b.folder).constData(), QFile::encodeName(b.onto).constData(), nullptr, MS_BIND,
                nullptr) != 0)
      return failed("mount --bind");
  return {};
}

// Runs `step` in a child process inside a mount namespace of its own with `binds` made (enterMountNamespace); the
// mounts end with the child. Returns why this machine allows no such namespace or mount, or empty once the step
// ran; `passed` says whether it ran without a failed check.
QString inMountNamespace(const std::vector<BindMount>& binds, const std::function<void()>& step, bool* passed) {
  int why[2];
  if (::pipe(why) != 0) return QStringLiteral("pipe");
  const pid_t child = test::startChild([&] {
    ::close(why[0]);
    const QByteArray refused = enterMountNamespace(binds).toUtf8();
    if (!refused.isEmpty()) {
      if (::write(why[1], refused.constData(), size_t(refused.size())) != refused.size())
        throw std::runtime_error("pipe");
      return;
    }
    step();
    std::fflush(stdout);  // the child's failed checks, printed before it leaves by _exit
    if (::testing::Test::HasFailure()) throw std::runtime_error("a check inside the mount namespace failed");
  });
  ::close(why[1]);
  QByteArray refused;
  char part[256];
  for (ssize_t n; (n = ::read(why[0], part, sizeof part)) > 0;) refused.append(part, n);
  ::close(why[0]);
  int status = 0;
  *passed = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return QString::fromUtf8(refused);
}

// A location that reaches the data folder by another path than a link (a bind mount, or a second mount of the same
// network share) is the data folder, its DBS or a company folder all the same: it is told by what it is on the
// disk, not by its path, and refused as the data folder is. Taken, its copies would be renamed over the company's
// own files, under the workstations that hold them open.
//
// A folder below a company folder mounted elsewhere is inside the data folder all the same, though no step up from
// the mount reaches the company folder: taken, the copy of the shared folder would go into itself, level after
// level. And a file of a location that is the company's file through a mount of that file is refused as a database
// is, not replaced by its own copy.
TEST_F(BackupTest, TheDataFolderThroughABindMountIsNoLocation) {
  addCompanyFolder(QStringLiteral("A0002"));
  const QString plain = addPlainFile();
  QDir().mkpath(dataPath(QStringLiteral("備份")));  // a folder inside the data folder, below the mount of it
  QDir().mkpath(dataPath(QStringLiteral("DBS/A0001/sub")));
  const QString disk = tempPath(QStringLiteral("usb")), dbs = tempPath(QStringLiteral("usb-dbs")),
                company = tempPath(QStringLiteral("usb-company")), earlier = tempPath(QStringLiteral("earlier-usb")),
                below = tempPath(QStringLiteral("usb-below")), ontoFile = tempPath(QStringLiteral("usb-file"));
  for (const QString& point :
       QStringList{disk, dbs, company, earlier + QStringLiteral("/DBS"), below, ontoFile + QStringLiteral("/DBS/A0001")})
    QDir().mkpath(point);
  const QString mountedFile = ontoFile + QStringLiteral("/DBS/A0001/說明.txt");
  QFile(mountedFile).open(QIODevice::WriteOnly);  // the mount point of the file
  const std::vector<BindMount> binds = {{dataPath(), disk},
                                        {dataPath(QStringLiteral("DBS")), dbs},
                                        {dataPath(QStringLiteral("DBS/A0002")), company},
                                        {dataPath(QStringLiteral("DBS")), earlier + QStringLiteral("/DBS")},
                                        {dataPath(QStringLiteral("DBS/A0001/sub")), below},
                                        {plain, mountedFile}};
  bool passed = false;
  const QStringList bound = {disk, disk + QStringLiteral("/備份"), dbs, company, earlier, below};
  const QString none = inMountNamespace(
      binds,
      [&] {
        for (const QString& location : bound) expectNoLocation(location);
        expectRefused(ontoFile, SQLITE_CANTOPEN, mountedFile + QStringLiteral("：無法寫入"));
      },
      &passed);
  if (!none.isEmpty()) GTEST_SKIP() << "this machine allows no bind mount in a user namespace: " << none.toStdString();
  EXPECT_TRUE(passed);
}

class MailTest : public test::DataFolderTest {
 protected:
  MailTest() {
    previous = platform::setMailTransport([this](const platform::MailMessage& m, const QString&) {
      sent.push_back(m);
      platform::MailResult r;
      r.outcome = failWith.isEmpty() ? platform::MailResult::Outcome::HandedToClient : platform::MailResult::Outcome::Failed;
      r.error = failWith;
      return r;
    });
  }
  ~MailTest() override { platform::setMailTransport(previous); }
  platform::MailTransport previous;
  std::vector<platform::MailMessage> sent;
  QString failWith;
};

TEST_F(MailTest, PackedFilesUnzipToTheChosenFilesAndTravelOneAMessage) {
  const QString shared = dataPath(QStringLiteral("DBS/A0001"));
  const QStringList offered = mailableFiles(shared);
  EXPECT_FALSE(offered.contains(QStringLiteral("Ganu2.db")));
  EXPECT_FALSE(offered.contains(kUsersFile));
  const QString work = tempPath(QStringLiteral("EmailMdb"));
  const auto mails = prepareMails(shared, {QStringLiteral("Ganu.db"), QStringLiteral("GanuOt.db")}, true, work);
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].message.subject, QStringLiteral("資料庫檔Ganu.zip(1/2)"));
  EXPECT_EQ(mails[1].message.subject, QStringLiteral("資料庫檔GanuOt.zip(2/2)"));
  EXPECT_EQ(archiveEntries(work + QStringLiteral("/Ganu.zip")), QStringList{QStringLiteral("Ganu.db")});
  // The packed file is the database itself: unpacked, it opens and reads.
  const QByteArray unpacked = archiveEntry(work + QStringLiteral("/GanuOt.zip"), QStringLiteral("GanuOt.db"));
  const QString out = tempPath(QStringLiteral("unpacked.db"));
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(unpacked);
  f.close();
  auto c = db::Connection::open(out);
  EXPECT_TRUE(c->tableExists(QStringLiteral("公佈欄")));

  EXPECT_TRUE(sendMails(mails, work).isEmpty());
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].attachments, QStringList{work + QStringLiteral("/Ganu.zip")});
}

TEST_F(MailTest, TheWorkFolderAndEverythingPreparedInItAreTheOwners) {
  const CommonUmask umask;
  const QString work = tempPath(QStringLiteral("EmailMdb"));
  const QString shared = dataPath(QStringLiteral("DBS/A0001"));
  prepareMails(shared, {QStringLiteral("Ganu.db")}, true, work);
  prepareMails(shared, {QStringLiteral("GanuOt.db")}, false, work);
  EXPECT_EQ(QDir(work).entryList(QDir::Files, QDir::Name), (QStringList{"Ganu.db", "Ganu.zip", "GanuOt.db"}));
  EXPECT_TRUE(openToOthers(work).isEmpty()) << openToOthers(work).join(QLatin1Char('\n')).toStdString();
}

TEST_F(MailTest, FailuresAreNamedAndNoMessageGoesWithoutItsAttachment) {
  const QString work = tempPath(QStringLiteral("EmailMdb"));
  auto mails = prepareMails(dataPath(QStringLiteral("DBS/A0001")), {QStringLiteral("GanuDv.db"), QStringLiteral("GanuOd.db")}, false, work);
  QFile::remove(mails[0].attachment);
  failWith = QStringLiteral("沒有郵件程式");
  const QStringList problems = sendMails(mails, work);
  ASSERT_EQ(problems.size(), 2);
  EXPECT_TRUE(problems[0].startsWith(QStringLiteral("GanuDv.db")));
  EXPECT_TRUE(problems[1].contains(QStringLiteral("沒有郵件程式")));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].subject, QStringLiteral("資料庫檔GanuOd.db(2/2)"));
}

}  // namespace
}  // namespace ganu::admin::maintenance
