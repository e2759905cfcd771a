#pragma once
#include <QString>
#include <array>
#include <set>

#include "platform/services/FileIdentity.h"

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

// What a backup of a data folder reads, walked once for the locations it is checked against: the data folder
// itself, its DBS, and every folder the copy reaches below DBS, through links too, each told by its device and inode
// (not by its path: a link, a bind mount or a second mount of the same share reaches the same folder). A plain file
// is known by its folder's listing alone; only folders and links are looked up one by one.
class BackupSource {
 public:
  explicit BackupSource(const QString& dataFolder);

  // Throws db::Error 71 "磁碟未就緒：<folder>" when a backup cannot go into `targetRoot`: no folder is there (a drive
  // that is not mounted is no folder to create), it is no absolute folder, or it or its DBS is a folder the backup
  // reads (the data folder, DBS, or a folder the copy reaches from DBS) or lies below one by its path. A folder
  // reached from the data folder only by a link outside DBS is a location as any other: the copy never reads there.
  void requireTarget(const QString& targetRoot) const;
  // Copies DBS as `kind` says into `targetRoot`/DBS, once requireTarget passes. Only DBS and the folders below it
  // are made, each inside one that is there: a location that goes away during the copy is not made again. Each
  // folder is copied once, by its device and inode: a folder reached without a link is copied where it lies, one
  // reached only through links at the first link met, and a link to a folder already copied (a loop back to a
  // folder above, a second way to one) is passed over. A target folder that the location holds and that is a folder
  // the backup reads is refused as not ready (71, naming it), and a file whose target is the file itself as a
  // database is (14), before either is written. Throws db::Error (or platform::NumberedError) on the first file or
  // folder that fails; what was copied before stays.
  void copyInto(const QString& targetRoot, const QString& companyCode, BackupKind kind) const;

 private:
  QString dataFolder_;
  std::set<platform::FileIdentity> folders_;
};

// A backup into one location: BackupSource(dataFolder).copyInto(targetRoot, companyCode, kind).
void backupDatabases(const QString& dataFolder, const QString& companyCode, BackupKind kind, const QString& targetRoot);

}  // namespace ganu::admin::maintenance
