/*
 * Keeps the one pointer behind services(), and answers questions about the computer, the folders
 * and the end of the program. The pointer owns nothing, so a Services object must outlive the
 * scope that installs it.
 */
#include "platform/services/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <cstdlib>

namespace platform {

namespace {
Services* current = nullptr;
}

Services& services() {
  if (!current) throw std::logic_error("no services installed");
  return *current;
}

bool hasServices() { return current != nullptr; }

// Scopes nest as a stack: each puts back the pointer it replaced, so they must end in reverse
// order.
ServicesScope::ServicesScope(Services& s) : previous_(current) { current = &s; }
ServicesScope::~ServicesScope() { current = previous_; }

QString machineName() { return QSysInfo::machineHostName(); }

void endProgramNow() {
  // exit() only asks the loop to end, so here the caller goes on running after this function
  // returns.
  if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0) {
    QCoreApplication::exit(0);
  } else {
    std::exit(0);
  }
}

QString defaultProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString defaultUserFolder() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
  return QDir::cleanPath(base + QStringLiteral("/Ganu"));
}

}  // namespace platform
