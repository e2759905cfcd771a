/*
 * Gives a company its own folder of databases in one visible step: the name is checked, each
 * source file is found, the files are copied into a temporary folder beside the target, and a
 * rename puts that folder into place. TemporaryFolder guards the work in between, so a return or
 * an exception before the rename removes what was copied. The progress window is optional and also
 * carries the user's stop.
 */
#include "ganu/master/companies/CompanyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "ganu/core/ProgramTitle.h"
#include "ganu/core/Session.h"
#include "ganu/core/UiHooks.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Error.h"
#include "platform/services/OwnerOnly.h"
#include "platform/services/Services.h"

namespace ganu::companies {

namespace {

// QFile::copy does not overwrite an existing file. The copy counts as done only when the file was
// also made owner-only.
bool copyOnDisk(const QString& from, const QString& to) { return QFile::copy(from, to) && platform::makeOwnerOnlyFile(to); }

// The empty per-company databases: those of the data folder's DBS/NewSDB, which every workstation shares, and
// for a file that folder does not hold, the one delivered beside the program.
QString emptyDatabase(const QString& name) {
  // dataFolder() is joined without a separator, so it must end in one; programFolder gets its
  // slash here.
  const QString shared = dataFolder() + QStringLiteral("DBS/NewSDB/") + name;
  if (QFileInfo(shared).isFile()) return shared;
  return platform::services().programFolder + QStringLiteral("/DBS/NewSDB/") + name;
}

// The temporary folder goes when the work did not put it into place.
struct TemporaryFolder {
  QString path;
  bool kept = false;
  // Runs on the stop return and on every db::Error thrown after the folder was named, so no exit
  // needs its own cleanup.
  ~TemporaryFolder() {
    if (!kept) QDir(path).removeRecursively();
  }
};

std::unique_ptr<ProgressWindow> openProgress(const QString& companyCode, int files) {
  // The session may give no window. The result is then null, the copying goes on without it, and
  // the caller tests the pointer before each use.
  std::unique_ptr<ProgressWindow> progress = session().ui.openProgress();
  if (!progress) return nullptr;
  progress->setCaption(QStringLiteral("建立公司資料庫 ") + companyCode);
  progress->setStatus(QStringLiteral("複製資料庫中，請稍後！"));
  progress->setItem(QString());
  progress->setPercent(QStringLiteral("0"));
  progress->setMaximum(files);
  progress->setValue(0);
  progress->offerStop();
  return progress;
}

}  // namespace

QStringList companyFileNames() {
  QStringList names;
  for (const DatabaseFile& file : databaseFiles())
    if (file.location == DbLocation::Company || file.location == DbLocation::Switchable) names << file.fileName;
  return names;
}

FolderOutcome CreateCompanyFolder(const QString& companyCode, const FileCopier& copy) {
  requirePlainName(companyCode);
  // cleanPath drops a trailing slash; with one, absolutePath() below would give the company folder
  // itself instead of its parent.
  const QString target = QDir::cleanPath(companyFolder(companyCode));
  if (QFileInfo(target).isDir()) return FolderOutcome::Existed;

  // Every source is looked up before a folder is made, so a missing file is reported before
  // anything is written.
  const QStringList names = companyFileNames();
  QStringList sources;
  for (const QString& name : names) {
    sources << emptyDatabase(name);
    if (!QFileInfo(sources.last()).isFile())
      throw db::Error(53, QStringLiteral("找不到程式附帶的資料庫：") + sources.last());
  }

  const QString parent = QFileInfo(target).absolutePath();
  if (!platform::makeOwnerOnlyFolder(parent)) throw db::Error(75, QStringLiteral("無法建立資料夾：") + parent);
  // Lying in the same parent as the target, the folder can be put into place by a plain rename.
  // The random part keeps two workstations creating the same company apart.
  TemporaryFolder temporary{parent + QStringLiteral("/.new-") + companyCode + QLatin1Char('-') +
                            crypto::randomSecret(6)};
  if (!platform::makeOwnerOnlyFolder(temporary.path))
    throw db::Error(75, QStringLiteral("無法建立資料夾：") + temporary.path);

  const std::unique_ptr<ProgressWindow> progress = openProgress(companyCode, int(names.size()));
  platform::Services& services = platform::services();
  for (int i = 0; i < names.size(); ++i) {
    const QString& name = names[i];
    if (progress) progress->setItem(QStringLiteral("複製：") + name);
    // Lets a click on the stop button arrive before it is asked for below. The stop is read
    // between files, not within a copy.
    services.processEvents();
    if (progress && progress->stopRequested()) {
      platform::inform(QStringLiteral("操作中止"), programTitle());
      return FolderOutcome::Stopped;  // the temporary folder goes with what was copied
    }
    const QString& source = sources[i];
    const bool copied = copy ? copy(source, temporary.path + QLatin1Char('/') + name)
                             : copyOnDisk(source, temporary.path + QLatin1Char('/') + name);
    if (!copied)
      throw db::Error(75, QStringLiteral("無法複製資料庫：") + source + QStringLiteral(" → ") + target);
    if (progress) {
      progress->setValue(i + 1);
      // With three files the window shows 33, 67 and 100.
      progress->setPercent(QString::number(qRound((i + 1) * 100.0 / names.size())));
    }
  }

  // The rename is the moment the folder appears, whole. Another workstation that made it meanwhile keeps its own.
  if (!QDir().rename(temporary.path, target)) {
    // The other folder wins: kept is still false, so this copy is removed on return.
    if (QFileInfo(target).isDir()) return FolderOutcome::Existed;
    throw db::Error(75, QStringLiteral("無法建立資料夾：") + target);
  }
  temporary.kept = true;
  return FolderOutcome::Created;
}

}  // namespace ganu::companies
