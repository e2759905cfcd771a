#include "ganu/core/Session.h"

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

}  // namespace ganu
