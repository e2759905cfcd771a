#include "ganu/admin/maintenance/Backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <deque>
#include <optional>
#include <vector>

#include "ganu/core/DataFolder.h"
#include "platform/db/Backup.h"
#include "platform/db/Error.h"
#include "platform/services/FileIdentity.h"
#include "platform/services/OwnerOnly.h"
#include "platform/settings/Settings.h"

namespace ganu::admin::maintenance {

namespace {

bool isDatabaseFile(const QString& name) { return name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive); }

// A journal, a writers' gate or a copy under way belongs to no backup.
bool isWorkFile(const QString& n) {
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
using Entries = std::optional<std::vector<platform::FolderEntry>>;

// The copy takes no folder whose name starts with "." (one the desktop hides), as it never has; a file so named it
// takes.
bool isCopiedFolder(const platform::FolderEntry& e) { return e.folder && !e.name.startsWith(QLatin1Char('.')); }

// Calls visit(folder, place, identity, entries) for `root` (place "") and every folder below it that the copy
// takes, through links too, each once by its device and inode; `place` is the folder's path below `root`, as the
// copy names it at the target. The folders reached without a link come first, each before the folders in it and
// in the order of their names: a folder a link reaches as well is visited where it lies. Then each folder that only
// links reach, at the first link met, and the folders below it. A link to a folder visited already (a loop back to
// a folder above, a bind mount of one, a second link to one) is passed over, and so nothing is visited twice.
template <class Visit>
void walkFolders(const QString& root, Visit&& visit) {
  struct Folder {
    QString path, place;
    platform::FileIdentity identity;
  };
  FolderSet visited;
  std::vector<Folder> plain{{root, {}, platform::fileIdentity(root)}};  // a stack: the last pushed goes first
  std::deque<Folder> linked;
  visited.insert(plain.back().identity);
  while (!plain.empty() || !linked.empty()) {
    Folder f;
    if (!plain.empty()) {
      f = std::move(plain.back());
      plain.pop_back();
    } else {
      f = std::move(linked.front());
      linked.pop_front();
      // Every folder reached without a link is visited by now: a link's folder that is one of them is passed over.
      if (!visited.insert(f.identity).second) continue;
    }
    const Entries entries = platform::folderEntries(f.path);
    visit(f.path, f.place, f.identity, entries);
    if (!entries) continue;
    const QString prefix = f.place.isEmpty() ? QString() : f.place + QLatin1Char('/');
    const auto child = [&](const platform::FolderEntry& e) {
      return Folder{f.path + QLatin1Char('/') + e.name, prefix + e.name, e.identity};
    };
    for (const platform::FolderEntry& e : *entries)
      if (isCopiedFolder(e) && e.link) linked.push_back(child(e));
    // Pushed from the last name on, so that they come off the stack in the order of their names.
    for (auto e = entries->rbegin(); e != entries->rend(); ++e)
      if (isCopiedFolder(*e) && !e->link && visited.insert(e->identity).second) plain.push_back(child(*e));
  }
}

// Whether `folder` is one of `tree`, or lies below one. The folder is climbed up to the root of the disk: a step up
// from a mount (a bind mount of a folder deep in the tree, a second mount of the same share) goes to the mount
// point's parent, never into the tree, but the folder the mount shows is in the tree itself, so the climb meets it.
// A folder that is not there is in no tree.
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

// Refuses a folder of the location that the copy is to write in when it is a folder the backup reads: a folder a
// location keeps from an earlier backup that links or is mounted back into the company's folder would take the copy
// into itself, level after level. Its parent is checked or made already, so only a link leads anywhere else than
// the folder itself; a folder not there yet is made by the copy, and so no folder the backup reads.
void requireNotRead(const QString& folder, const FolderSet& read) {
  const QFileInfo f(folder);
  if (f.isSymLink() ? liesWithin(folder, read) : read.count(platform::fileIdentity(folder)) != 0)
    throw notReady(folder);
}

void copyOneFile(const QString& source, const QString& name, const QString& target) {
  if (isDatabaseFile(name)) {
    db::backupFile(source, target, kOnTarget);
    return;
  }
  db::requireTargetIsNotSource(source, target);
  const QString temporary = target + QStringLiteral(".part");
  QFile::remove(temporary);
  if (!QFile::copy(source, temporary) || !platform::makeOwnerOnlyFile(temporary, kOnTarget)) {
    QFile::remove(temporary);
    throw db::Error(75, QStringLiteral("路徑/檔案存取錯誤：%1").arg(QDir::toNativeSeparators(target)));
  }
  QFile::remove(target);
  if (!QFile::rename(temporary, target))
    throw db::Error(75, QStringLiteral("路徑/檔案存取錯誤：%1").arg(QDir::toNativeSeparators(target)));
}

// Copies the files that `entries` lists of `from` into `to`, made first; `read` is the folders the backup reads.
void copyFiles(const QString& from, const Entries& entries, const QString& to, bool databasesOnly,
               const FolderSet& read) {
  requireNotRead(to, read);
  makeFolder(to);
  // A folder that went away since the folder above it was listed; one that is there but lets no one list it copies
  // nothing, as before.
  if (!entries && !QFileInfo(from).isDir())
    throw db::Error(76, QStringLiteral("找不到路徑：%1").arg(QDir::toNativeSeparators(from)));
  if (!entries) return;
  for (const platform::FolderEntry& e : *entries) {
    if (e.folder || isWorkFile(e.name) || (databasesOnly && !isDatabaseFile(e.name))) continue;
    copyOneFile(from + QLatin1Char('/') + e.name, e.name, to + QLatin1Char('/') + e.name);
  }
}

// Copies `from` and every folder below it into `to` (walkFolders), the files of `from` itself only when
// `withOwnFiles`.
void copyTree(const QString& from, const QString& to, bool withOwnFiles, const FolderSet& read) {
  walkFolders(from,
              [&](const QString& folder, const QString& place, const platform::FileIdentity&, const Entries& entries) {
                if (place.isEmpty() && !withOwnFiles) return;
                copyFiles(folder, entries, place.isEmpty() ? to : to + QLatin1Char('/') + place, false, read);
              });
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

BackupSource::BackupSource(const QString& dataFolder) : dataFolder_(QDir(dataFolder).absolutePath()) {
  const platform::FileIdentity data = platform::fileIdentity(dataFolder_);
  if (data.first != 0) folders_.insert(data);
  walkFolders(dataFolder_ + QStringLiteral("/DBS"),
              [this](const QString&, const QString&, const platform::FileIdentity& identity, const Entries&) {
                if (identity.first != 0) folders_.insert(identity);
              });
}

void BackupSource::requireTarget(const QString& targetRoot) const {
  // A relative location would land wherever the program happens to run (".." beside the working folder). The data
  // folder or a folder inside it would take its DBS as the source itself, or DBS/DBS inside the source. Told by what
  // each folder is on the disk, not by its path: through a link, a bind mount or a second mount of the same network
  // share the copies would land on the company's own files, under the workstations that hold them open, or each
  // copy inside the folder it copies.
  if (targetRoot.isEmpty() || QDir::isRelativePath(targetRoot) || !QDir(targetRoot).exists() ||
      liesWithin(targetRoot, folders_) ||
      liesWithin(QDir(targetRoot).absolutePath() + QStringLiteral("/DBS"), folders_))
    throw notReady(targetRoot);
}

void BackupSource::copyInto(const QString& targetRoot, const QString& companyCode, BackupKind kind) const {
  requireTarget(targetRoot);
  const QString source = dataFolder_ + QStringLiteral("/DBS");
  const QString target = QDir(targetRoot).absolutePath() + QStringLiteral("/DBS");
  makeFolder(target);
  if (kind == BackupKind::AllDatabases) {
    // Every folder of DBS, not the files that lie in DBS itself.
    copyTree(source, target, false, folders_);
    return;
  }
  requirePlainName(companyCode);
  copyTree(source + QStringLiteral("/A0001"), target + QStringLiteral("/A0001"), true, folders_);
  const QString company = source + QLatin1Char('/') + companyCode;
  copyFiles(company, platform::folderEntries(company), target + QLatin1Char('/') + companyCode, true, folders_);
}

void backupDatabases(const QString& dataFolder, const QString& companyCode, BackupKind kind, const QString& targetRoot) {
  BackupSource(dataFolder).copyInto(targetRoot, companyCode, kind);
}

}  // namespace ganu::admin::maintenance
