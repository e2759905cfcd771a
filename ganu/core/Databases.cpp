/*
 * Maps each database file to a folder and a session connection, and opens, closes and prepares the
 * whole set from one table. Settings and service folders give the paths, and the table's pointers
 * to session members let one loop serve every connection. Opening fills the session's slots in
 * table order and refuses a slot still in use, so a company change has to release the connections
 * first. The start-up path fills the folders before it clears stale super-journals from them.
 */
#include "ganu/core/Databases.h"

#include <QDir>
#include <QFileInfo>

#include "ganu/core/DataFolder.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/Session.h"
#include "ganu/core/SettingsCatalogue.h"
#include "platform/config/ProductionDatabase.h"
#include "platform/db/SuperJournals.h"
#include "platform/db/TemplateSchema.h"
#include "platform/errors/ErrorText.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu {

namespace {

using platform::GetSetting;

const QString kSharedCompany = QStringLiteral("A0001");

// The row order is the opening order, so it also decides which files are already open when a later
// one throws. GanuA stands second: a wrong database password stops the opening with at most Ganu2
// open.
std::vector<DatabaseFile> makeFiles() {
  return {
      {QStringLiteral("Ganu2.db"), DbLocation::Shared, &Session::gConnSys, QStringLiteral("系統資料庫，")},
      {QStringLiteral("GanuA.db"), DbLocation::Shared, &Session::gConnCompany, QStringLiteral("公司和密碼資料庫，")},
      {QStringLiteral("Ganu.db"), DbLocation::Switchable, &Session::gConnMaster, QStringLiteral("基本資料庫，")},
      {QStringLiteral("GanuDv.db"), DbLocation::Company, &Session::gConnTrade, QStringLiteral("交易單據資料庫，")},
      {QStringLiteral("GanuOd.db"), DbLocation::Company, &Session::gConnSubTrade,
       QStringLiteral("附屬交易單據資料庫，")},
      {QStringLiteral("GanuP.db"), DbLocation::Company, &Session::gConnAddDoc, QStringLiteral("附加單據資料庫，")},
      {QStringLiteral("GanuMr.db"), DbLocation::Shared, &Session::gConnProd, QStringLiteral("生管資料庫，")},
      {QStringLiteral("GanuOt.db"), DbLocation::Switchable, &Session::gConnOther, QStringLiteral("其他資料庫，")},
      {QStringLiteral("GanuRc.db"), DbLocation::Switchable, &Session::gConnLog, QStringLiteral("使用紀錄資料庫，")},
      {QStringLiteral("GanuSa.db"), DbLocation::Shared, &Session::gConnPayroll, QStringLiteral("薪資出勤資料庫，")},
      {QStringLiteral("GanuAc.db"), DbLocation::Shared, &Session::gConnAcct, QStringLiteral("會計資料庫，")},
      {QStringLiteral("GanuCk.db"), DbLocation::Switchable, &Session::gConnStmt, QStringLiteral("對帳單資料庫，")},
      {QStringLiteral("GanuTmp.db"), DbLocation::Workstation, &Session::gConnTemp, QStringLiteral("暫存資料庫，")},
      {QStringLiteral("GanuEp.db"), DbLocation::Company, &Session::gConnExport, QStringLiteral("出口貿易資料庫，")},
  };
}

QString withSlash(QString folder) {
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

}  // namespace

bool isDurable(const DatabaseFile& file) { return file.location != DbLocation::Workstation; }

// Built at the first call and kept for the life of the program, so references to its rows, such as
// the one databaseFileOf returns, stay valid.
const std::vector<DatabaseFile>& databaseFiles() {
  static const std::vector<DatabaseFile> files = makeFiles();
  return files;
}

QString dataFolder() {
  return withSlash(readSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB")));
}

QString sharedFolder() { return dataFolder() + QStringLiteral("DBS/") + kSharedCompany + QLatin1Char('/'); }

QString companyFolder(const QString& companyCode) {
  // Checked before the code is joined into a path: a code such as ".." would otherwise lead out of
  // DBS.
  requirePlainName(companyCode);
  return dataFolder() + QStringLiteral("DBS/") + companyCode + QLatin1Char('/');
}

// Any value other than 1 puts the switchable files in the company's folder.
bool sharedMasterData() {
  return text::readNumber(readSetting(QStringLiteral("Sys"), QStringLiteral("MdbMode"))) == 1;
}

// Members are initialised in the order the header declares them, and switchable copies shared or
// company, so it must stay declared after both. With MdbMode 1 and company B0002, Ganu.db resolves
// to DBS/A0001/ and GanuDv.db to DBS/B0002/.
DatabaseFolders::DatabaseFolders(const QString& companyCode)
    : shared(sharedFolder()),
      company(companyFolder(companyCode)),
      switchable(sharedMasterData() ? shared : company),
      workstation(withSlash(platform::services().userFolder)) {}

// The switch has no default, so a compiler can warn when a new location is left out.
const QString& DatabaseFolders::of(DbLocation location) const {
  switch (location) {
    case DbLocation::Shared: return shared;
    case DbLocation::Company: return company;
    case DbLocation::Switchable: return switchable;
    case DbLocation::Workstation: break;
  }
  return workstation;
}

QString deliveredTemplatePath(const DatabaseFile& file) {
  return deliveredTemplatePath(file, platform::services().programFolder);
}

QString deliveredTemplatePath(const DatabaseFile& file, const QString& programFolder) {
  if (file.location == DbLocation::Workstation) return programFolder + QLatin1Char('/') + file.fileName;
  return programFolder + QStringLiteral("/DBS/A0001/") + file.fileName;
}

void bringToDeliveredLayout(db::Connection& connection, const DatabaseFile& file) {
  db::bringToDeliveredTemplate(connection, deliveredTemplatePath(file), QStringLiteral("資料庫 "));
}

// Pointers to members compare by the member they name, so the search needs no session and no open
// connection.
const DatabaseFile& databaseFileOf(std::unique_ptr<db::Connection> Session::*connection) {
  for (const DatabaseFile& f : databaseFiles())
    if (f.connection == connection) return f;
  throw db::Error(5, QStringLiteral("程式內部錯誤：未知的資料庫"));
}

// Reads the settings again at each call, so after a settings change it can differ from the path of
// a connection already open. The company code must be a plain name even for a shared file.
QString databasePath(const DatabaseFile& file, const QString& companyCode) {
  return DatabaseFolders(companyCode).of(file.location) + file.fileName;
}

bool OpenCompanyDatabases(const QString& companyCode) {
  Session& s = session();
  // The folders are read once per opening, so a changed data folder or mode takes effect at the next opening.
  const DatabaseFolders folders(companyCode);
  QString missing;
  for (const DatabaseFile& file : databaseFiles()) {
    const QString path = folders.of(file.location) + file.fileName;
    // Only a file that is not there is missing: anything else in its place (a folder) fails at opening, which
    // names the file as every other damage does.
    if (!QFileInfo::exists(path)) {
      // Each name brings its own "，" and a line break, so two missing files read as two lines
      // between "找不到" and "請檢查!".
      missing += file.roleText + QLatin1Char('\n');
      continue;
    }
    std::unique_ptr<db::Connection>& slot = s.*(file.connection);
    // Tested before opening, so a connection still in use is neither replaced nor closed by a
    // second opening.
    if (slot) throw db::Error(db::ErrFileInUse, QStringLiteral("連線已開啟：") + path);
    db::Connection::Options options;
    options.durable = isDurable(file);
    auto connection = db::Connection::open(path, options);
    // The password is verified before the layout step may write to GanuA. If either step throws,
    // the local connection closes as it goes out of scope and the slot stays empty.
    if (file.connection == &Session::gConnCompany) verifyDatabasePassword(*connection, s.gDbPwd);
    bringToDeliveredLayout(*connection, file);
    slot = std::move(connection);
    // Recorded once the slot is filled; a missing file is skipped above and leaves the earlier
    // text in place.
    if (file.connection == &Session::gConnStmt) s.gConnStrStmt = path;
    if (file.connection == &Session::gConnTemp) s.gConnStrTemp = path;
  }
  if (missing.isEmpty()) return true;
  platform::prompter().message(QStringLiteral("找不到") + missing + QStringLiteral("請檢查!"),
                               QStringLiteral("資料庫錯誤"), platform::Icon::Information, platform::Buttons::Ok);
  return false;
}

void ResetConnections() {
  Session& s = session();
  for (const DatabaseFile& file : databaseFiles()) (s.*(file.connection)).reset();
}

void CloseAllConnections() {
  Session& s = session();
  try {
    // The locks are released while the connections are still open, so this must come before
    // ResetConnections. An empty gConnOther means there is nothing to release through, as after an
    // opening that failed early.
    if (s.gConnOther) ReleaseAllDocLocks();
  } catch (const platform::NumberedError& e) {
    platform::showError(e);
  }
  ResetConnections();  // also after a failed release: the rows stay until this computer's next exit
}

void prepareFoldersAtStart(const QString& deliveredFolder, const QString& dbPassword, crypto::HashCost cost) {
  const QString own = withSlash(platform::services().userFolder);
  // Both sides are cleaned so that a trailing slash or a "." in the setting does not make one
  // folder look like two. The comparison is of text: a link to the same folder counts as a
  // different one.
  if (QDir::cleanPath(dataFolder()) == QDir::cleanPath(own))
    prepareDataFolder(deliveredFolder, own, own, dbPassword, cost);
  else
    prepareWorkstationFolder(deliveredFolder, own);
  removeStaleSuperJournals();
}

QStringList databaseFolders() {
  QStringList folders{withSlash(platform::services().userFolder)};
  // A data folder without DBS lists no companies, so the result then holds just the workstation's
  // folder and the production program's.
  const QDir companies(dataFolder() + QStringLiteral("DBS"));
  for (const QString& company : companies.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    folders << withSlash(companies.filePath(company));
  // The production program's file is written in the order hand-over's runs: its journal may name a super-journal
  // left beside the company's files.
  folders << withSlash(QFileInfo(platform::productionDatabasePath()).absolutePath());
  return folders;
}

QStringList removeStaleSuperJournals() { return db::removeStaleSuperJournals(databaseFolders()); }

}  // namespace ganu
