#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <utility>

#include "ganu/core/Session.h"
#include "platform/services/Prompter.h"
#include "platform/settings/Settings.h"

namespace ganu::test {

// Another computer over the same data folder as a test's session: the same program folder, clock, company and
// database password, but its own computer name, its own scripted prompter, and its own user folder (with its own
// scratch database) and settings store, as a second computer has. Its settings start as a copy of the first
// session's, with the data folder pinned to the first session's. Each step of this computer runs inside run(),
// which makes its session current for the step.
class Workstation {
 public:
  Workstation(const Session& like, const QString& computerName);

  template <class Step>
  decltype(auto) run(Step&& step) {
    SessionScope scope(session);
    return std::forward<Step>(step)();
  }

  // Opens the company's fourteen files as this computer; false after the missing-files message.
  bool open();
  // A computer saving documents as `like` does: its numbering, tax, formats and posting settings, the files open
  // and the user with login id `userId` signed in. False when the files or the user cannot be had.
  bool openAsDocumentClerk(const Session& like, const QString& userId);
  // Leaves without the exit path, as a crash or a killed process does: the connections go, nothing is deleted.
  void crash();

 private:
  QTemporaryDir folder_;  // before the session, whose settings store lives in it

 public:
  Session session;
  std::shared_ptr<platform::ScriptedPrompter> prompter;
  std::shared_ptr<platform::SettingsStore> settings;
};

}  // namespace ganu::test
