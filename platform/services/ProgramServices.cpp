/*
 * Fills a Services value with the real implementations, and judges by environment variables
 * whether windows can be shown. Building the value installs nothing: services() gives it out only
 * once a ServicesScope has made it current.
 */
#include "platform/services/ProgramServices.h"

#include <QCoreApplication>
#include <cstdio>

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

bool displayAvailable(const char* program) {
  // An empty variable counts as unset. No connection is tried, so true means only that a display
  // or platform is named, not that it answers.
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return true;
  std::fprintf(stderr,
               "%s: no graphical display is available (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
               "Start %s from a desktop session, or set QT_QPA_PLATFORM=offscreen for a run without windows.\n",
               program, program);
  return false;
}

}  // namespace platform
