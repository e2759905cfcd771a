#include "ganu/core/Session.h"

#include <QCoreApplication>

#include "platform/services/Clock.h"
#include "platform/settings/Settings.h"

namespace ganu {

namespace {
Session* current = nullptr;
}

Session& session() {
  if (!current) throw std::logic_error("no session installed");
  return *current;
}

bool hasSession() { return current != nullptr; }

SessionScope::SessionScope(Session& s) : previous_(current), services_(s.services) { current = &s; }
SessionScope::~SessionScope() { current = previous_; }

QString cutComputerName(const QString& name) {
  if (name.size() <= 16) return name;
  return name.left(14) + QStringLiteral("..");
}

void installProgramServices(Session& s, std::shared_ptr<platform::Prompter> prompter) {
  s.services.prompter = std::move(prompter);
  s.services.clock = std::make_shared<platform::SystemClock>();
  s.services.settings =
      std::make_shared<platform::SettingsStore>(platform::SettingsStore::defaultPath(QStringLiteral("Ganu")));
  s.services.workstationName = platform::machineName();
  s.services.programFolder = platform::defaultProgramFolder();
  s.services.userFolder = platform::defaultUserFolder();
  s.services.processEvents = [] { QCoreApplication::processEvents(); };
  s.gComputerName = cutComputerName(s.services.workstationName);
}

BusyCursor::BusyCursor() { session().ui.setBusyCursor(true); }
BusyCursor::~BusyCursor() { session().ui.setBusyCursor(false); }

}  // namespace ganu
