/*
 * Builds the surroundings of one test: services and a session that point into a temporary folder
 * are filled in first and then put in force by two scope objects, which the destructor ends again.
 * prepareDatabase() is a separate step, and open() and addUser() need it to have run.
 */
#include "tests/polt/support/PoltFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "polt/core/Startup.h"
#include "polt/core/Users.h"

namespace polt::test {

const QString PoltTest::kDbPassword = QStringLiteral("test-db-password");

PoltTest::PoltTest() {
  prompter = std::make_shared<platform::ScriptedPrompter>();
  clock = std::make_shared<platform::FixedClock>(QDateTime(QDate(2024, 1, 15), QTime(10, 30)));
  settings = std::make_shared<platform::SettingsStore>(temp.filePath(QStringLiteral("config/Polt.ini")));
  services.prompter = prompter;
  services.clock = clock;
  services.settings = settings;
  services.workstationName = QStringLiteral("PC-TEST");
  services.programFolder = QCoreApplication::applicationDirPath();
  services.userFolder = temp.filePath(QStringLiteral("user"));
  QDir().mkpath(services.userFolder);
  servicesScope_ = std::make_unique<platform::ServicesScope>(services);
  session.dbPassword = kDbPassword;
  session.hashCost = crypto::HashCost::Minimal;
  sessionScope_ = std::make_unique<SessionScope>(session);
}

PoltTest::~PoltTest() {
  // Ended in the reverse order of their creation, so the session never outlasts the services it
  // was set up under.
  sessionScope_.reset();
  servicesScope_.reset();
}

QString PoltTest::tempPath(const QString& relative) const { return temp.filePath(relative); }

QString PoltTest::dbPath() const { return services.userFolder + QStringLiteral("/Polt.db"); }

void PoltTest::prepareDatabase() {
  startUp();
  // A failure here ends only this function, but when it is called from SetUp() GoogleTest then
  // skips the test body. The texts shown so far are printed as the reason.
  ASSERT_TRUE(session.databaseReady) << shownTexts().join(QLatin1Char('\n')).toStdString();
  // Drops start-up messages, so tests count only their own.
  prompter->clear();
}

std::unique_ptr<db::Connection> PoltTest::open() const { return db::Connection::open(dbPath()); }

void PoltTest::addUser(const QString& id, const QString& name, const QString& password, int power) {
  auto connection = open();
  // The qualifier is needed: plain addUser would find this member function and not the one in
  // polt.
  polt::addUser(*connection, {id, name, password, power, QStringLiteral("0")}, crypto::HashCost::Minimal);
}

QStringList PoltTest::shownTexts() const {
  QStringList texts;
  for (const auto& s : prompter->shown) texts << s.text;
  return texts;
}

}  // namespace polt::test
