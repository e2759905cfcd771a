#include "ganu/core/WindowRegistry.h"

#include <map>

namespace ganu {

namespace {
std::map<QString, WindowFactory>& factories() {
  static std::map<QString, WindowFactory> registered;
  return registered;
}
}  // namespace

void registerWindow(const QString& windowName, WindowFactory factory) {
  factories()[windowName] = std::move(factory);
}

void unregisterWindow(const QString& windowName) { factories().erase(windowName); }

bool isWindowRegistered(const QString& windowName) { return factories().count(windowName) > 0; }

WindowFactory windowFactory(const QString& windowName) {
  auto it = factories().find(windowName);
  return it == factories().end() ? WindowFactory{} : it->second;
}

}  // namespace ganu
