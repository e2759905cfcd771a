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
  like.services.settings->sync();
  QFile::copy(like.services.settings->path(), iniPath);
  settings = std::make_shared<platform::SettingsStore>(iniPath);
  settings->save(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), dataFolderOf(like));
  prepareWorkstationFolder(binFolder(), userFolder);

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

void Workstation::crash() {
  run([] { ResetConnections(); });
}

}  // namespace ganu::test
