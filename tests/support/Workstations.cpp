/*
 * Sets up another computer within the test's process: its own session, prompter, settings file and
 * user folder over the first session's data folder. The constructor opens no connection; open() or
 * openAsDocumentClerk() does that afterwards, and crash() drops the connections again.
 */
#include "tests/support/Workstations.h"

#include <QDir>
#include <QFile>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "tests/support/SessionFixture.h"

namespace ganu::test {

namespace {

// The first session's data folder, as dataFolder() reads it while that session is current.
QString dataFolderOf(const Session& like) {
  return like.services.settings->get(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), like.services.userFolder);
}

}  // namespace

Workstation::Workstation(const Session& like, const QString& computerName)
    : prompter(std::make_shared<platform::ScriptedPrompter>()) {
  const QString userFolder = folder_.path() + QStringLiteral("/user");
  const QString iniPath = folder_.path() + QStringLiteral("/Ganu.ini");
  // Pending settings must reach the file before it is copied, or the copy would lack them.
  like.services.settings->sync();
  QFile::copy(like.services.settings->path(), iniPath);
  settings = std::make_shared<platform::SettingsStore>(iniPath);
  // Written even when the first session has no such entry: its fallback is the user folder, which
  // differs here, and the two computers would no longer share data.
  settings->save(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), dataFolderOf(like));
  prepareWorkstationFolder(binFolder(), userFolder);

  // Copied whole first, then replaced where this computer differs; the clock stays shared, so a
  // date set by the test holds here too.
  session.services = like.services;
  session.services.prompter = prompter;
  session.services.settings = settings;
  session.services.userFolder = userFolder;
  session.services.workstationName = computerName;
  session.gComputerName = cutComputerName(computerName);
  session.gDbPwd = like.gDbPwd;
  session.gCompanyNo = like.gCompanyNo;
}

bool Workstation::open() {
  return run([&] {
    ResetConnections();
    return OpenCompanyDatabases(session.gCompanyNo);
  });
}

// Copies the settings documents are numbered, taxed and formatted with, then takes the user from
// the company file. False when the files don't open or userId doesn't match exactly one row.
bool Workstation::openAsDocumentClerk(const Session& like, const QString& userId) {
  Session& s = session;
  s.gDocNoPrefix = like.gDocNoPrefix;
  s.gDocNoDigits = like.gDocNoDigits;
  s.gPrtLevel = like.gPrtLevel;
  s.gSpecMark = like.gSpecMark;
  s.gAutoCm = like.gAutoCm;
  s.gTaxRateIn = like.gTaxRateIn;
  s.gTaxRateOut = like.gTaxRateOut;
  s.gDefTax = like.gDefTax;
  s.gQtyFmt = like.gQtyFmt;
  s.gPriceFmt = like.gPriceFmt;
  s.gAmtFmt = like.gAmtFmt;
  if (!open()) return false;
  const db::Recordset user = s.gConnCompany->query(
      QStringLiteral("SELECT 使用者編號, 使用者名稱, 密碼 FROM 密碼表 WHERE 使用者編號 = ?"), {userId});
  if (user.rowCount() != 1) return false;
  s.gUserId = user.value(0, 0).toString();
  s.gUserName = user.value(0, 1).toString();
  s.gUserPwdHash = user.value(0, 2).toString();
  return true;
}

// Through run(), so that this computer's connections are reset and not the first one's.
void Workstation::crash() {
  run([] { ResetConnections(); });
}

}  // namespace ganu::test
