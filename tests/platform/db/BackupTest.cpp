#include <sqlite3.h>

#include <QFile>

#include "platform/db/Backup.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "tests/platform/db/DbTestFiles.h"

namespace {

class DbBackupFile : public dbtest::TempFolder {};

// The copy is renamed over its target: a target that is the source itself, by its own path or through a link to its
// folder, would take the live file from under the workstation that holds it open, whose next write then fails
// (SQLite's 1032, a database moved away) and whose changes are lost. It is refused, and the live file stays.
TEST_F(DbBackupFile, ATargetThatIsTheSourceByAnotherPathIsRefusedAndTheLiveFileStays) {
  const QString source = database(QStringLiteral("GanuDv.db"), QStringLiteral("CREATE TABLE 出貨單 (編號 TEXT);"));
  ASSERT_TRUE(QFile::link(dir_.path(), path(QStringLiteral("usb"))));
  auto held = db::Connection::open(source);  // a workstation that has the file open
  for (const QString& target : {source, path(QStringLiteral("usb/GanuDv.db"))}) {
    SCOPED_TRACE(target.toStdString());
    try {
      db::backupFile(source, target);
      ADD_FAILURE() << "replaced";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), SQLITE_CANTOPEN);
      EXPECT_EQ(e.description(), target + QStringLiteral("：無法寫入"));
    }
    EXPECT_NO_THROW(held->execute(QStringLiteral("INSERT INTO 出貨單 VALUES ('D1')")));
  }
  // Both of its writes are in the company's file.
  EXPECT_EQ(db::Connection::open(source)->scalar(QStringLiteral("SELECT COUNT(*) FROM 出貨單")).toInt(), 2);
  EXPECT_FALSE(QFile::exists(source + QStringLiteral(".part")));
}

}  // namespace
