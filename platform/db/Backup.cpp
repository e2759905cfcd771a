#include "platform/db/Backup.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/services/FileIdentity.h"
#include "platform/services/OwnerOnly.h"

namespace db {

namespace {

struct Handle {
  sqlite3* db = nullptr;
  ~Handle() { close(); }
  void close() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }
};

[[noreturn]] void fail(sqlite3* handle, int rc, const QString& path) {
  const QString text = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
  throw Error(rc, QStringLiteral("%1：%2").arg(path, text));
}

// The copy only reads the source: a writer holding it past the wait, a file that reads as no sound database or a
// page that cannot be read is the source's. Anything else (a full or removed drive, a place that refuses writing)
// is the copy's, written at the backup's target.
bool failedReadingTheSource(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return true;
    default:
      return rc == SQLITE_IOERR_READ || rc == SQLITE_IOERR_SHORT_READ;
  }
}

}  // namespace

void requireTargetIsNotSource(const QString& sourcePath, const QString& targetPath) {
  // A target that is the source itself by another path (a link, a bind mount, a second mount of the same share) is
  // the live file: removed for its copy, the workstations that hold it open would write on into a removed file.
  const platform::FileIdentity target = platform::fileIdentity(targetPath);  // zeros: no target yet, nothing to replace
  if (target.first != 0 && target == platform::fileIdentity(sourcePath))
    throw Error(SQLITE_CANTOPEN, QStringLiteral("%1：無法寫入").arg(targetPath));
}

void backupFile(const QString& sourcePath, const QString& targetPath, platform::Restriction restriction) {
  if (!QFileInfo(sourcePath).isFile()) throw Error(SQLITE_CANTOPEN, QStringLiteral("%1：檔案不存在").arg(sourcePath));
  requireTargetIsNotSource(sourcePath, targetPath);
  BusyWait wait;  // before the handle, so that it outlives it
  Handle source;
  int rc = sqlite3_open_v2(sourcePath.toUtf8().constData(), &source.db, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) fail(source.db, rc, sourcePath);
  BusyWait::installOn(source.db, &wait);

  const QString temporary = targetPath + QStringLiteral(".part");
  QFile::remove(temporary);
  // The copy is the firm's data: readable by its owner only from its first page (SQLite keeps an existing
  // file's mode, and gives its journal the same).
  if (!platform::createOwnerOnlyFile(temporary, restriction)) throw Error(SQLITE_CANTOPEN, QStringLiteral("%1：無法寫入").arg(targetPath));
  {
    Handle target;
    rc = sqlite3_open_v2(temporary.toUtf8().constData(), &target.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         nullptr);
    if (rc != SQLITE_OK) fail(target.db, rc, targetPath);
    sqlite3_backup* backup = sqlite3_backup_init(target.db, "main", source.db, "main");
    if (!backup) fail(target.db, sqlite3_errcode(target.db), targetPath);
    // The whole file in one step, under one read lock: a writer that commits meanwhile waits (its busy timeout)
    // instead of restarting the copy, so a file written without a pause is still copied. A writer holding the
    // file at the moment is waited for, as long as a busy timeout would.
    int waited = 0;
    do {
      rc = sqlite3_backup_step(backup, -1);
      if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        sqlite3_sleep(20);
        waited += 20;
      }
    } while ((rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited < 5000);
    const int finished = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE || finished != SQLITE_OK) {
      const int code = rc != SQLITE_DONE ? rc : finished;
      target.close();
      QFile::remove(temporary);
      fail(nullptr, code, failedReadingTheSource(code) ? sourcePath : targetPath);
    }
  }
  QFile::remove(targetPath);
  if (!QFile::rename(temporary, targetPath)) {
    QFile::remove(temporary);
    throw Error(SQLITE_CANTOPEN, QStringLiteral("%1：無法寫入").arg(targetPath));
  }
}

}  // namespace db
