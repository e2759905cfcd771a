#pragma once
#include <QString>
#include <array>

// The backup of the databases to up to three target folders (a mounted drive or any folder): the data folder's
// DBS tree, per login company (the shared folder whole and the company's database files) or every company folder.
// Database files are copied through SQLite's online backup, so that a file another computer writes to at the
// same moment arrives as one committed state; other files are copied as they are. Targets are overwritten. The
// copies and the folders made for them are readable by their owner only, as the data folder is.

namespace ganu::admin::maintenance {

enum class BackupKind { LoginCompany, AllDatabases };

// The settings BackUpMdb1..6: three target folders (by default the user's home folder) and whether each is
// ticked (by default the first).
struct BackupTargets {
  std::array<QString, 3> folder;
  std::array<bool, 3> ticked{};
  static BackupTargets load();
  // Remembered as the window closes: a file that cannot take them is not told.
  void save() const;
};

// Throws db::Error 71 "磁碟未就緒：<folder>" when a backup of `dataFolder` cannot go into `targetRoot`: no folder is
// there (a drive that is not mounted is no folder to create), it is no absolute folder, or it or its DBS is the data
// folder or lies inside it. Folders are told by device and inode: a location that reaches the data folder or any
// folder in it by another path (a link, a bind mount, a second mount of the same share) is refused too.
void requireBackupTarget(const QString& targetRoot, const QString& dataFolder);
// Copies `dataFolder`/DBS as `kind` says into `targetRoot`/DBS; `targetRoot` must be ready (requireBackupTarget).
// Only DBS and the folders below it are made, each inside one that is there: a location that goes away during the
// copy is not made again; a target folder that is, or lies inside, the folder copied into it is refused as not ready
// (71, naming it), and a file whose target is the file itself as a database is (14), before either is written.
// Throws db::Error (or platform::NumberedError) on the first file or folder that fails; what was copied before stays.
void backupDatabases(const QString& dataFolder, const QString& companyCode, BackupKind kind, const QString& targetRoot);

}  // namespace ganu::admin::maintenance
