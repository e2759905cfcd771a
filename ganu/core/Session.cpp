/*
 * Keeps one pointer to the current session, which SessionScope swaps in and restores and session()
 * reads, throwing when none is installed; BusyCursor works through that session's services.
 */
#include "ganu/core/Session.h"

#include <QCoreApplication>

#include "platform/services/Clock.h"
#include "platform/services/ProgramServices.h"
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

// The earlier session is remembered before the body replaces it, so scopes may nest but must end
// in reverse order.
SessionScope::SessionScope(Session& s) : previous_(current), services_(s.services) { current = &s; }
SessionScope::~SessionScope() { current = previous_; }

// A name of 16 characters stays whole; one of 17 becomes 14 plus "..", again 16.
QString cutComputerName(const QString& name) {
  if (name.size() <= 16) return name;
  return name.left(14) + QStringLiteral("..");
}

void installProgramServices(Session& s, std::shared_ptr<platform::Prompter> prompter) {
  s.services = platform::programServices(QStringLiteral("Ganu"), std::move(prompter));
  // Reads the services assigned just above, so the order matters.
  s.gComputerName = cutComputerName(s.services.workstationName);
}

BusyCursor::BusyCursor() { session().services.setBusyCursor(true); }
BusyCursor::~BusyCursor() { session().services.setBusyCursor(false); }

}  // namespace ganu
