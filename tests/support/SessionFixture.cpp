/*
 * Builds the session a test runs in, with its services and folders under a temporary directory.
 * The constructor makes the services first, hands them to the session, and enters the SessionScope
 * last, over a filled session.
 */
#include "tests/support/SessionFixture.h"

#include <QCoreApplication>
#include <QDir>

namespace ganu::test {

QString binFolder() { return QCoreApplication::applicationDirPath(); }

SessionTest::SessionTest() {
  prompter = std::make_shared<platform::ScriptedPrompter>();
  clock = std::make_shared<platform::FixedClock>(QDateTime(QDate(2024, 1, 15), QTime(10, 30)));
  QDir(temp.path()).mkpath(QStringLiteral("program"));
  QDir(temp.path()).mkpath(QStringLiteral("user"));
  QDir(temp.path()).mkpath(QStringLiteral("config"));
  settings = std::make_shared<platform::SettingsStore>(tempPath(QStringLiteral("config/Ganu.ini")));
  session.services.prompter = prompter;
  session.services.clock = clock;
  session.services.settings = settings;
  session.services.workstationName = QStringLiteral("PC-ONE");
  session.services.programFolder = tempPath(QStringLiteral("program"));
  session.services.userFolder = tempPath(QStringLiteral("user"));
  session.gComputerName = QStringLiteral("PC-ONE");
  scope_ = std::make_unique<SessionScope>(session);
}

// Members go in reverse order of declaration: scope_ ends first, while the session still exists,
// and the temporary folder goes last.
SessionTest::~SessionTest() = default;

// An empty path gives the root without a trailing slash.
QString SessionTest::tempPath(const QString& relative) const {
  return relative.isEmpty() ? temp.path() : temp.path() + QLatin1Char('/') + relative;
}

// Moves the clock the session already shares, so no service has to be replaced.
void SessionTest::setToday(const QDate& date, const QTime& time) { clock->set(QDateTime(date, time)); }

}  // namespace ganu::test
