#include "polt/core/Startup.h"

#include <QFileInfo>

#include "platform/config/InstallationConfig.h"
#include "platform/config/ProductionDatabase.h"
#include "platform/services/Services.h"
#include "platform/db/Error.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/SuperJournals.h"
#include "platform/db/TemplateSchema.h"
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

// The delivered production database beside the program: the first start's copy and the layout files are brought to.
// The first start finds no database at the default place: the per-user folder receives the delivered one. A
// path the user configured is never filled in.
void prepareDefaultDatabase(const QString& path) {
  if (path != defaultDatabasePath() || QFileInfo::exists(path)) return;
  const QString delivered = platform::deliveredProductionDatabasePath();
  if (!QFileInfo::exists(delivered)) return;
  platform::requireOwnerOnlyFolder(QFileInfo(path).absolutePath());
  platform::copyIfMissing(delivered, path);
}

void countStartAndCompact() {
  const int count = settingNumber(poltSetting(key::kCompactCount)) + 1;
  rememberPoltSetting(key::kCompactCount, QString::number(count));
  const bool automatic = settingNumber(poltSetting(key::kCompactAuto)) != 0;
  if (automatic && count >= settingNumber(poltSetting(key::kCompactLimit))) CompactDatabase();
}

// Shows a failure of the start-up or of the re-check and keeps it for the commands that need the database.
void reportStartupError(const std::exception& e, const QString& path) {
  Session& s = session();
  const auto* numbered = dynamic_cast<const platform::NumberedError*>(&e);
  s.databaseFailureNumber = numbered ? numbered->number() : 0;
  s.databaseFailure = databaseFailureText(e, path);
  platform::inform(s.databaseFailure, kDatabaseFailureTitle);
}

void forgetFailure() {
  session().databaseFailureNumber = 0;
  session().databaseFailure.clear();
}

// Earlier builds queued a job without a due date or planned start with an empty text in those number columns of the
// queue. Taken back to no value once, every reader of the queue (its sort, the lateness counts, the terminal) sees
// such a job as the job without dates it is, never as one due on day 0.
void clearEmptyQueueDates(db::Connection& connection) {
  const QString empty = QStringLiteral("(typeof(%1) = 'text' AND trim(%1) = '')");
  const QString found = empty.arg(QStringLiteral("OrderDate")) + QStringLiteral(" OR ") + empty.arg(QStringLiteral("PlanStart"));
  // Looked for first, so that a file without such rows is only read.
  if (!connection.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Tmp_Mark WHERE ") + found + QLatin1Char(')')).toBool())
    return;
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    save.execute(QStringLiteral("UPDATE Tmp_Mark SET OrderDate = CASE WHEN ") + empty.arg(QStringLiteral("OrderDate")) +
                 QStringLiteral(" THEN NULL ELSE OrderDate END, PlanStart = CASE WHEN ") +
                 empty.arg(QStringLiteral("PlanStart")) + QStringLiteral(" THEN NULL ELSE PlanStart END WHERE ") + found);
  });
}

}  // namespace

void bringToDeliveredLayout(db::Connection& connection) {
  db::bringToDeliveredTemplate(connection, platform::deliveredProductionDatabasePath(), QStringLiteral("生管資料庫 "));
  clearEmptyQueueDates(connection);
}

QString databaseFailureText(const std::exception& e, const QString& path) {
  const QString file = QStringLiteral("生管資料庫 ") + path;
  // The file is named in the text already, with what kept it from being brought up.
  if (const auto* layout = dynamic_cast<const db::LayoutNotBroughtUp*>(&e)) return layout->description();
  const auto* error = dynamic_cast<const db::Error*>(&e);
  // The installation's password refused: the platform's own text, as the main program shows it.
  if (error && error->number() == db::ErrBadPassword) return error->description();
  if (error && error->kind() == db::ErrorKind::Corrupt)
    return file + QStringLiteral(" 已損壞或不是生管資料庫檔案,請檢查!");
  if (error && error->kind() == db::ErrorKind::Busy)
    return file + QStringLiteral(" 正被其他程式鎖住,請稍後再啟動!");
  if (error && error->kind() == db::ErrorKind::ReadOnly)
    return file + QStringLiteral(" 無法寫入,請檢查檔案及資料夾的權限!");
  const auto* numbered = dynamic_cast<const platform::NumberedError*>(&e);
  return file + QStringLiteral(" 無法開啟或讀取,請檢查!") +
         (numbered ? QStringLiteral("(錯誤代碼 ") + QString::number(numbered->number()) + QLatin1Char(')') : QString());
}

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
  forgetFailure();
  const QString path = databasePath();
  try {
    prepareDefaultDatabase(path);
  } catch (const std::exception& e) {
    reportStartupError(e, path);
  }
  s.gConnStr = path;
  if (!QFileInfo(path).isFile()) {
    reportMissing(path);
    return outcome;
  }
  outcome.databaseFound = true;
  // Super-journals that saves killed while they committed left beside the file (db::removeStaleSuperJournals).
  db::removeStaleSuperJournals({QFileInfo(path).absolutePath()});
  s.gRocDateMode = 1;
  try {
    countStartAndCompact();
    auto connection = openVerified(path, s.dbPassword, s.hashCost);
    bringToDeliveredLayout(*connection);
    s.databaseReady = true;
    outcome.WoUser = readWorkerIds(*connection);
  } catch (const std::exception& e) {
    reportStartupError(e, path);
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
  forgetFailure();
  try {
    bringToDeliveredLayout(*openVerified(path, s.dbPassword, s.hashCost));
    s.databaseReady = true;
  } catch (const std::exception& e) {
    reportStartupError(e, path);
  }
  return true;
}

}  // namespace polt
