#include "ganu/admin/maintenance/Backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>

#include "ganu/core/DataFolder.h"
#include "platform/db/Backup.h"
#include "platform/db/Error.h"
#include "platform/services/OwnerOnly.h"
#include "platform/settings/Settings.h"

namespace ganu::admin::maintenance {

namespace {

bool isDatabaseFile(const QFileInfo& f) { return f.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) == 0; }

// A journal, a writers' gate or a copy under way belongs to no backup.
bool isWorkFile(const QFileInfo& f) {
  const QString n = f.fileName();
  return n.endsWith(QLatin1String("-journal")) || n.endsWith(QLatin1String("-wal")) ||
         n.endsWith(QLatin1String("-shm")) || n.endsWith(QLatin1String("-gate")) || n.endsWith(QLatin1String(".part")) ||
         n.contains(QLatin1String("-mj"));
}

// The backup's copies and the folders it makes are the firm's books: readable by their owner only, as far as the
// drive keeps permissions (a FAT stick keeps none, and still takes the backup). A target folder that was there
// keeps its mode.
constexpr platform::Restriction kOnTarget = platform::Restriction::WherePossible;

// One folder inside one that is there, never its parents: a drive taken out during the backup leaves an empty
// mount point or no folder at all, and what was still to be copied must not land on the disk the program runs from.
void makeFolder(const QString& path) {
  if (!QFileInfo(QFileInfo(path).absolutePath()).isDir() || !platform::makeOwnerOnlyFolder(path, kOnTarget))
    throw db::Error(76, QStringLiteral("找不到路徑：%1").arg(QDir::toNativeSeparators(path)));
}

// The folders a backup of `dataFolder` copies from: the data folder, its DBS and each folder in DBS.
QStringList sourceFolders(const QString& dataFolder) {
  const QString dbs = QDir(dataFolder).absolutePath() + QStringLiteral("/DBS");
  QStringList folders = {QDir(dataFolder).absolutePath(), dbs};
  for (const QFileInfo& d : QDir(dbs).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) folders << d.absoluteFilePath();
  return folders;
}

// Whether two paths reach one folder: the same device and inode. A folder that cannot be looked at is no other.
bool isSameFolder(const QString& a, const QString& b) {
  std::error_code unreadable;
  return std::filesystem::equivalent(QFileInfo(a).filesystemFilePath(), QFileInfo(b).filesystemFilePath(), unreadable);
}

// Whether a backup into `targetRoot` would write into the folders it copies from: the location's DBS, the location
// or a folder above it is the data folder, its DBS or a folder in DBS. Told by what each folder is on the disk (its
// device and inode), not by its path: through a link, a bind mount or a second mount of the same network share the
// copies would land on the company's own files, under the workstations that hold them open.
bool writesIntoSource(const QString& targetRoot, const QString& dataFolder) {
  const QStringList source = sourceFolders(dataFolder);
  const QFileInfo dbs(QDir(targetRoot).absolutePath() + QStringLiteral("/DBS"));
  // Resolved first, so that each step up is the folder the disk climbs to, also after a link.
  QString folder = (dbs.exists() ? dbs : QFileInfo(targetRoot)).canonicalFilePath();
  while (!folder.isEmpty()) {
    if (std::any_of(source.begin(), source.end(), [&](const QString& s) { return isSameFolder(folder, s); }))
      return true;
    const QString up = QFileInfo(folder).path();
    folder = up == folder ? QString() : up;
  }
  return false;
}

void copyOneFile(const QFileInfo& source, const QString& target) {
  if (isDatabaseFile(source)) {
    db::backupFile(source.absoluteFilePath(), target, kOnTarget);
    return;
  }
  const QString temporary = target + QStringLiteral(".part");
  QFile::remove(temporary);
  if (!QFile::copy(source.absoluteFilePath(), temporary) || !platform::makeOwnerOnlyFile(temporary, kOnTarget)) {
    QFile::remove(temporary);
    throw db::Error(75, QStringLiteral("路徑/檔案存取錯誤：%1").arg(QDir::toNativeSeparators(target)));
  }
  QFile::remove(target);
  if (!QFile::rename(temporary, target))
    throw db::Error(75, QStringLiteral("路徑/檔案存取錯誤：%1").arg(QDir::toNativeSeparators(target)));
}

void copyFiles(const QString& from, const QString& to, bool databasesOnly, bool recurse) {
  makeFolder(to);
  const QDir source(from);
  if (!source.exists()) throw db::Error(76, QStringLiteral("找不到路徑：%1").arg(QDir::toNativeSeparators(from)));
  for (const QFileInfo& f : source.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
    if (isWorkFile(f) || (databasesOnly && !isDatabaseFile(f))) continue;
    copyOneFile(f, to + QLatin1Char('/') + f.fileName());
  }
  if (!recurse) return;
  for (const QFileInfo& d : source.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    copyFiles(d.absoluteFilePath(), to + QLatin1Char('/') + d.fileName(), false, true);
}

const char* const kDriveKeys[3] = {"BackUpMdb1", "BackUpMdb2", "BackUpMdb3"};
const char* const kTickKeys[3] = {"BackUpMdb4", "BackUpMdb5", "BackUpMdb6"};

}  // namespace

BackupTargets BackupTargets::load() {
  BackupTargets t;
  const QString section = QStringLiteral("Settings");
  for (size_t i = 0; i < 3; ++i) {
    // The user's own home folder by default: the root of the disk is no place a user may write a backup to.
    t.folder[i] = platform::GetSetting(section, QLatin1String(kDriveKeys[i]), QDir::homePath());
    t.ticked[i] = platform::GetSetting(section, QLatin1String(kTickKeys[i]), i == 0 ? QStringLiteral("1") : QStringLiteral("0"))
                      .trimmed()
                      .toInt() != 0;
  }
  return t;
}

void BackupTargets::save() const {
  // Remembered as the window closes, not saved at the user's asking: a file that cannot take them is not told.
  const QString section = QStringLiteral("Settings");
  for (size_t i = 0; i < 3; ++i) {
    platform::RememberSetting(section, QLatin1String(kDriveKeys[i]), folder[i]);
    platform::RememberSetting(section, QLatin1String(kTickKeys[i]), ticked[i] ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

void requireBackupTarget(const QString& targetRoot, const QString& dataFolder) {
  // A relative location would land wherever the program happens to run (".." beside the working folder). The data
  // folder or a folder inside it would take its DBS as the source itself, or DBS/DBS inside the source.
  if (targetRoot.isEmpty() || QDir::isRelativePath(targetRoot) || !QDir(targetRoot).exists() ||
      writesIntoSource(targetRoot, dataFolder))
    throw db::Error(71, QStringLiteral("磁碟未就緒：%1").arg(QDir::toNativeSeparators(targetRoot)));
}

void backupDatabases(const QString& dataFolder, const QString& companyCode, BackupKind kind, const QString& targetRoot) {
  const QString source = QDir(dataFolder).absolutePath() + QStringLiteral("/DBS");
  requireBackupTarget(targetRoot, dataFolder);
  const QString target = QDir(targetRoot).absolutePath() + QStringLiteral("/DBS");
  makeFolder(target);
  if (kind == BackupKind::LoginCompany) {
    requirePlainName(companyCode);
    copyFiles(source + QStringLiteral("/A0001"), target + QStringLiteral("/A0001"), false, true);
    copyFiles(source + QLatin1Char('/') + companyCode, target + QLatin1Char('/') + companyCode, true, false);
    return;
  }
  for (const QFileInfo& d : QDir(source).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    copyFiles(d.absoluteFilePath(), target + QLatin1Char('/') + d.fileName(), false, true);
}

}  // namespace ganu::admin::maintenance
