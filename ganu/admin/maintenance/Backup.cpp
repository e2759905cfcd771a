#include "ganu/admin/maintenance/Backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>

#include "ganu/core/DataFolder.h"
#include "platform/db/Backup.h"
#include "platform/db/Error.h"
#include "platform/services/FileIdentity.h"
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

// The refusal of a folder the backup must not write into.
db::Error notReady(const QString& folder) {
  return db::Error(71, QStringLiteral("磁碟未就緒：%1").arg(QDir::toNativeSeparators(folder)));
}

using FolderSet = std::set<platform::FileIdentity>;

// Adds `folder` and every folder below it, through links too as the copy goes, each told by its device and inode
// and walked once: a link or a mount of a folder above it inside the tree ends there instead of going round.
void addFolderTree(const QString& folder, FolderSet& tree) {
  const platform::FileIdentity identity = platform::fileIdentity(folder);
  if (identity.first == 0 || !tree.insert(identity).second) return;
  for (const QFileInfo& d : QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
    addFolderTree(d.absoluteFilePath(), tree);
}

FolderSet folderTree(const QString& root) {
  FolderSet tree;
  addFolderTree(root, tree);
  return tree;
}

// Whether `folder` is one of `tree`, or lies below one. The tree is walked down from its top and the folder climbed
// up to the root of the disk: a step up from a mount (a bind mount of a folder deep in the tree, a second mount of
// the same share) goes to the mount point's parent, never into the tree, but the folder the mount shows is in the
// tree itself, so the climb meets it. A folder that is not there is in no tree.
bool liesWithin(const QString& folder, const FolderSet& tree) {
  // Resolved first, so that each step up is the folder the disk climbs to, also after a link.
  QString step = QFileInfo(folder).canonicalFilePath();
  while (!step.isEmpty()) {
    if (tree.count(platform::fileIdentity(step)) != 0) return true;
    const QString up = QFileInfo(step).path();
    step = up == step ? QString() : up;
  }
  return false;
}

// Whether a backup into `targetRoot` would write into the data folder, whose folders are `data`: the location, or
// its DBS, is the data folder or a folder in it, or lies below one. Told by what each folder is on the disk (its
// device and inode), not by its path: through a link, a bind mount or a second mount of the same network share the
// copies would land on the company's own files, under the workstations that hold them open, or each copy inside the
// folder it copies.
bool writesIntoSource(const QString& targetRoot, const FolderSet& data) {
  return liesWithin(targetRoot, data) || liesWithin(QDir(targetRoot).absolutePath() + QStringLiteral("/DBS"), data);
}

// Refuses `targetRoot` as requireBackupTarget says, the data folder's folders being `data`.
void requireTarget(const QString& targetRoot, const FolderSet& data) {
  // A relative location would land wherever the program happens to run (".." beside the working folder). The data
  // folder or a folder inside it would take its DBS as the source itself, or DBS/DBS inside the source.
  if (targetRoot.isEmpty() || QDir::isRelativePath(targetRoot) || !QDir(targetRoot).exists() ||
      writesIntoSource(targetRoot, data))
    throw notReady(targetRoot);
}

void copyOneFile(const QFileInfo& source, const QString& target) {
  if (isDatabaseFile(source)) {
    db::backupFile(source.absoluteFilePath(), target, kOnTarget);
    return;
  }
  db::requireTargetIsNotSource(source.absoluteFilePath(), target);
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

// Copies the files of `from` into `to`, and its folders too when `recurse`; `data` is the folders of the data folder.
void copyFiles(const QString& from, const QString& to, bool databasesOnly, bool recurse, const FolderSet& data) {
  // A target folder inside the data folder (a folder a location keeps from an earlier backup that links or is
  // mounted back into the company's folder) would take the copy into itself, level after level. Asked of the folder
  // that is to be written in: the target, or the folder it is to be made in.
  if (liesWithin(QFileInfo::exists(to) ? to : QFileInfo(to).path(), data)) throw notReady(to);
  makeFolder(to);
  const QDir source(from);
  if (!source.exists()) throw db::Error(76, QStringLiteral("找不到路徑：%1").arg(QDir::toNativeSeparators(from)));
  for (const QFileInfo& f : source.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
    if (isWorkFile(f) || (databasesOnly && !isDatabaseFile(f))) continue;
    copyOneFile(f, to + QLatin1Char('/') + f.fileName());
  }
  if (!recurse) return;
  for (const QFileInfo& d : source.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    copyFiles(d.absoluteFilePath(), to + QLatin1Char('/') + d.fileName(), false, true, data);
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
  requireTarget(targetRoot, folderTree(dataFolder));
}

void backupDatabases(const QString& dataFolder, const QString& companyCode, BackupKind kind, const QString& targetRoot) {
  const QString source = QDir(dataFolder).absolutePath() + QStringLiteral("/DBS");
  // The data folder's folders, walked once for the location and every folder the copy writes in.
  const FolderSet data = folderTree(dataFolder);
  requireTarget(targetRoot, data);
  const QString target = QDir(targetRoot).absolutePath() + QStringLiteral("/DBS");
  makeFolder(target);
  if (kind == BackupKind::LoginCompany) {
    requirePlainName(companyCode);
    copyFiles(source + QStringLiteral("/A0001"), target + QStringLiteral("/A0001"), false, true, data);
    copyFiles(source + QLatin1Char('/') + companyCode, target + QLatin1Char('/') + companyCode, true, false, data);
    return;
  }
  for (const QFileInfo& d : QDir(source).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    copyFiles(d.absoluteFilePath(), target + QLatin1Char('/') + d.fileName(), false, true, data);
}

}  // namespace ganu::admin::maintenance
