#pragma once
#include <QString>
#include <memory>
#include <utility>

#include "ganu/core/Session.h"
#include "platform/services/Prompter.h"

namespace ganu::test {

// Another computer over the same data folder as a test's session: the same program and user folders, settings,
// clock, company and database password, but its own computer name and its own scripted prompter. Each step of
// this computer runs inside run(), which makes its session current for the step.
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
  // Leaves without the exit path, as a crash or a killed process does: the connections go, nothing is deleted.
  void crash();

  Session session;
  std::shared_ptr<platform::ScriptedPrompter> prompter;
};

}  // namespace ganu::test
