#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/services/Clock.h"
#include "platform/services/Prompter.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "polt/core/Session.h"

namespace polt::test {

// A fresh production-program session for one test: a scripted prompter, a fixed clock (2024-01-15 10:30:00),
// a settings file, the program folder of the test binaries (which holds the delivered Polt.db) and a user folder
// in a temporary folder, the installation password "test-db-password" and cheap password hashes. No database
// is prepared until prepareDatabase().
class PoltTest : public ::testing::Test {
 protected:
  PoltTest();
  ~PoltTest() override;

  QString tempPath(const QString& relative = {}) const;
  // The default database place (the user folder's Polt.db).
  QString dbPath() const;
  // Copies the delivered database to the default place and runs the start-up, which must find it ready.
  void prepareDatabase();
  // A connection of the test's own on the default database.
  std::unique_ptr<db::Connection> open() const;
  // Adds a user through the users logic (cheap hash of `password`; an empty one stays empty).
  void addUser(const QString& id, const QString& name, const QString& password, int power);
  // The texts of the boxes shown so far.
  QStringList shownTexts() const;

  static const QString kDbPassword;
  QTemporaryDir temp;
  platform::Services services;
  std::shared_ptr<platform::ScriptedPrompter> prompter;
  std::shared_ptr<platform::FixedClock> clock;
  std::shared_ptr<platform::SettingsStore> settings;
  Session session;

 private:
  std::unique_ptr<platform::ServicesScope> servicesScope_;
  std::unique_ptr<SessionScope> sessionScope_;
};

}  // namespace polt::test
