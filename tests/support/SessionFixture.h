#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "ganu/core/Session.h"
#include "platform/services/Clock.h"
#include "platform/services/Prompter.h"
#include "platform/settings/Settings.h"

namespace ganu::test {

// The folder of the test programs, which also holds the delivered databases and the programs a test starts.
// Found at run time, so that no build path is compiled into the tests and a clone in another folder reuses the
// compiler cache.
QString binFolder();

// A fresh session for one test: a scripted prompter, a fixed clock (2024-01-15 10:30:00 unless a test sets
// another), a workstation name, and a settings file, program folder and user folder in a temporary folder.
// No database is opened; DataFolderTest adds them.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest();
  ~SessionTest() override;

  // Root of this test's temporary files.
  QString tempPath(const QString& relative = {}) const;
  void setToday(const QDate& date, const QTime& time = QTime(10, 30));

  QTemporaryDir temp;
  Session session;
  std::shared_ptr<platform::ScriptedPrompter> prompter;
  std::shared_ptr<platform::FixedClock> clock;
  std::shared_ptr<platform::SettingsStore> settings;

 private:
  std::unique_ptr<SessionScope> scope_;
};

}  // namespace ganu::test
