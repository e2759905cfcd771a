#include "tests/support/Workstations.h"

#include "ganu/core/Databases.h"

namespace ganu::test {

Workstation::Workstation(const Session& like, const QString& computerName)
    : prompter(std::make_shared<platform::ScriptedPrompter>()) {
  session.services = like.services;
  session.services.prompter = prompter;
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
