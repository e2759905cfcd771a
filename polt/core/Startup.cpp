#include "polt/core/Startup.h"

#include <QFileInfo>

#include "platform/config/InstallationConfig.h"
#include "platform/services/Services.h"
#include "polt/core/Compaction.h"
#include "polt/core/Helpers.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/Session.h"

namespace polt {

namespace {

void reportMissing(const QString& path) {
  platform::inform(QStringLiteral("找不到") + path + QStringLiteral(" 生管資料庫,請檢查!"),
                   QStringLiteral("找不到生管資料庫"));
}

// The first start finds no database at the default place: the per-user folder receives the delivered one. A
// path the user configured is never filled in.
void prepareDefaultDatabase(const QString& path) {
  if (path != defaultDatabasePath() || QFileInfo::exists(path)) return;
  const QString delivered = platform::services().programFolder + QStringLiteral("/Polt.db");
  if (!QFileInfo::exists(delivered)) return;
  platform::makeOwnerOnlyFolder(QFileInfo(path).absolutePath());
  platform::copyIfMissing(delivered, path);
}

void countStartAndCompact() {
  const int count = settingNumber(poltSetting(key::kCompactCount)) + 1;
  savePoltSetting(key::kCompactCount, QString::number(count));
  const bool automatic = settingNumber(poltSetting(key::kCompactAuto)) != 0;
  if (automatic && count >= settingNumber(poltSetting(key::kCompactLimit))) CompactDatabase();
}

void reportStartupError(const std::exception& e) {
  const auto* numbered = dynamic_cast<const platform::NumberedError*>(&e);
  platform::inform(numbered ? numbered->description() : QString::fromUtf8(e.what()), QString());
}

}  // namespace

QString readWorkerIds(db::Connection& connection) {
  QString ids;
  const db::Recordset rows = connection.query(QStringLiteral("SELECT ID FROM CUser ORDER BY rowid"));
  for (int r = 0; r < rows.rowCount(); ++r) ids += rows.value(r, 0).toString() + QLatin1Char(',');
  return ids;
}

StartupOutcome startUp() {
  Session& s = session();
  StartupOutcome outcome;
  s.databaseReady = false;
  const QString path = databasePath();
  try {
    prepareDefaultDatabase(path);
  } catch (const std::exception& e) {
    reportStartupError(e);
  }
  s.gConnStr = path;
  if (!QFileInfo(path).isFile()) {
    reportMissing(path);
    return outcome;
  }
  outcome.databaseFound = true;
  s.gRocDateMode = 1;
  try {
    countStartAndCompact();
    auto connection = openVerified(path, s.dbPassword, s.hashCost);
    s.databaseReady = true;
    outcome.WoUser = readWorkerIds(*connection);
  } catch (const std::exception& e) {
    reportStartupError(e);
  }
  return outcome;
}

bool recheckDatabase() {
  Session& s = session();
  const QString path = databasePath();
  if (!QFileInfo(path).isFile()) {
    reportMissing(path);
    return false;
  }
  if (path == s.gConnStr && s.databaseReady) return true;
  s.gConnStr = path;
  s.databaseReady = false;
  try {
    openVerified(path, s.dbPassword, s.hashCost);
    s.databaseReady = true;
  } catch (const std::exception& e) {
    reportStartupError(e);
  }
  return true;
}

}  // namespace polt
