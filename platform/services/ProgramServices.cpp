#include "platform/services/ProgramServices.h"

#include <QCoreApplication>

#include "platform/settings/Settings.h"

namespace platform {

Services programServices(const QString& programTitle, std::shared_ptr<Prompter> prompter) {
  Services s;
  s.prompter = std::move(prompter);
  s.clock = std::make_shared<SystemClock>();
  s.settings = std::make_shared<SettingsStore>(SettingsStore::defaultPath(programTitle));
  s.workstationName = machineName();
  s.programFolder = defaultProgramFolder();
  s.userFolder = defaultUserFolder();
  s.processEvents = [] { QCoreApplication::processEvents(); };
  return s;
}

}  // namespace platform
