/*
 * Sets up the shared data folder and the workstation's own folder from the delivered databases,
 * then fills in the password hash and the first schedule date. The steps build on each other:
 * folders, lock, file copies, and only then connections to the copied files. The name checks stand
 * apart from this and report through the same db::Error type.
 */
#include "ganu/core/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "platform/config/InstallationConfig.h"
#include "platform/db/SaveTransaction.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu {

using platform::copyIfMissing;
using platform::requireOwnerOnlyFolder;

namespace {

const QString kShared = QStringLiteral("DBS/A0001");
const QString kScratch = QStringLiteral("GanuTmp.db");

// Several workstations may prepare one new shared folder at the same moment; they take turns.
constexpr int kPrepareWaitMs = 120000;

}  // namespace

// "A0001" passes; "..", "a/b" and "C:x" fail, as does a name holding a tab or line break.
bool isPlainName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (const QChar c : name) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
      return false;
  }
  return true;
}

void requirePlainName(const QString& name) {
  if (!isPlainName(name)) throw db::Error(52, QStringLiteral("名稱不可做為檔名或資料夾名稱：") + name);
}

// The scratch file comes from the top of the delivered folder, not from DBS/A0001, and each
// workstation folder gets its own copy.
void prepareWorkstationFolder(const QString& deliveredFolder, const QString& workstationFolder) {
  requireOwnerOnlyFolder(workstationFolder);
  copyIfMissing(deliveredFolder + QLatin1Char('/') + kScratch, workstationFolder + QLatin1Char('/') + kScratch);
}

bool prepareDataFolder(const QString& deliveredFolder, const QString& dataFolder, const QString& workstationFolder,
                       const QString& dbPassword, crypto::HashCost cost) {
  const QString sourceShared = deliveredFolder + QLatin1Char('/') + kShared;
  const QString targetShared = dataFolder + QLatin1Char('/') + kShared;
  const QStringList delivered = QDir(sourceShared).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
  // Checked before any folder is created, so a wrong delivered folder leaves the target untouched.
  if (delivered.isEmpty())
    throw db::Error(53, QStringLiteral("找不到程式附帶的資料庫：") + sourceShared);
  // The lock file lies inside this folder, so the folder has to come first.
  requireOwnerOnlyFolder(dataFolder);
  QLockFile lock(dataFolder + QStringLiteral("/.ganu-prepare.lock"));
  // QLockFile by default regards a lock as stale after 30 seconds; two minutes lets a slow copy
  // keep its turn. The lock is released when the function ends, also by an exception.
  lock.setStaleLockTime(kPrepareWaitMs);
  if (!lock.tryLock(kPrepareWaitMs))
    throw db::Error(75, QStringLiteral("資料夾正由另一部電腦準備中，請稍後再試：") + dataFolder);

  requireOwnerOnlyFolder(dataFolder + QStringLiteral("/DBS"));
  requireOwnerOnlyFolder(targetShared);
  for (const QString& name : delivered) copyIfMissing(sourceShared + QLatin1Char('/') + name,
                                                      targetShared + QLatin1Char('/') + name);
  prepareWorkstationFolder(deliveredFolder, workstationFolder);

  auto ganuA = db::Connection::open(targetShared + QStringLiteral("/GanuA.db"));
  const bool stored = platform::storeDatabasePasswordHashIfNone(*ganuA, dbPassword, cost);
  auto ganu2 = db::Connection::open(targetShared + QStringLiteral("/Ganu2.db"));
  // Only rows without a date are filled, so preparing the folder again keeps a recorded date.
  ganu2->execute(QStringLiteral("UPDATE Rgm SET RgDate = ? WHERE RgDate IS NULL"),
                 {platform::clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
  return stored;
}

}  // namespace ganu
