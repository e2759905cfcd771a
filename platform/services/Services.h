#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "platform/services/Clock.h"
#include "platform/services/Prompter.h"

namespace platform {

class SettingsStore;

// The services a program reaches through one accessor, so that tests can put scripted ones in their place.
struct Services {
  std::shared_ptr<Prompter> prompter;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<SettingsStore> settings;
  // The computer's name as the operating system gives it (edit locks tell workstations apart by it).
  QString workstationName;
  // Read-only files delivered beside the executable (template databases, images).
  QString programFolder;
  // The writable per-user folder: the workstation's scratch database and the default data folder.
  QString userFolder;
  // Lets the event loop run during long jobs (progress windows repaint); no-op in tests.
  std::function<void()> processEvents = [] {};
  // The busy (hourglass) mouse pointer on or off. A program that sets its pointer itself installs none (the
  // default does nothing).
  std::function<void(bool)> setBusyCursor = [](bool) {};
};

// The current services; the program installs them at start-up, tests per test.
Services& services();
bool hasServices();

// Makes `s` the current services for the lifetime of the scope, then restores the previous ones.
class ServicesScope {
 public:
  explicit ServicesScope(Services& s);
  ~ServicesScope();
  ServicesScope(const ServicesScope&) = delete;
  ServicesScope& operator=(const ServicesScope&) = delete;

 private:
  Services* previous_;
};

// Shortcuts for the common calls.
inline Prompter& prompter() { return *services().prompter; }
// A notice with only OK (the information icon): the most common box of the program.
inline void inform(const QString& text, const QString& title) {
  prompter().message(text, title, Icon::Information, Buttons::Ok);
}
inline const Clock& clock() { return *services().clock; }

// The computer's host name as the operating system gives it.
QString machineName();

// Ends the program at once, without the closing handlers of its windows: inside the event loop the loop ends and
// main() returns; before it runs the process ends here.
void endProgramNow();

// Default folders on this system.
QString defaultProgramFolder();  // the folder of the running executable
QString defaultUserFolder();     // $XDG_DATA_HOME/Ganu (or ~/.local/share/Ganu)

}  // namespace platform
