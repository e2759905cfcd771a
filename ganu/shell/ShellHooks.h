#pragma once
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/crypto/PasswordHash.h"

// What the shell needs of the world outside its windows: ending the process, the display mode, starting other
// programs, opening the help, the installation's configuration. The program installs the real ones (the defaults
// below); tests replace them to watch what would happen.

namespace ganu::shell {

struct ShellHooks {
  // Ends the program at once (no further close handling of any window runs).
  std::function<void()> endProgram;
  // Switches the display mode for the running session. Linux offers no switch: the request is only recorded.
  std::function<void(int width, int height)> setDisplayResolution;
  // The screen's size in pixels and its logical pixels per inch, as the login records them.
  std::function<QSize()> screenSize;
  std::function<double()> logicalDpi;
  // Starts a program with an argument list, without a shell and without waiting; false when it cannot start.
  std::function<bool(const QString& program, const QStringList& arguments)> startProgram;
  // Opens a document (the help) with the desktop's viewer; false when it cannot.
  std::function<bool(const QString& path)> openDocument;
  // The database password of the installation's configuration.
  std::function<QString()> databasePassword;
  // The support contact text shown when the program ends after the third failed login.
  std::function<QString()> supportContactText;
  // Makes the named printer the default again at exit; the print options dialog registers it.
  std::function<void(const QString& printerName)> restoreDefaultPrinter;
  // The cost of the password hash written for the first administrator.
  crypto::HashCost hashCost = crypto::HashCost::Interactive;
};

// The program's hooks; the defaults act on the real system.
ShellHooks& shellHooks();
ShellHooks defaultShellHooks();

// Puts other hooks in place for the lifetime of the scope (tests), then restores the previous ones.
class ShellHooksScope {
 public:
  explicit ShellHooksScope(ShellHooks hooks);
  ~ShellHooksScope();
  ShellHooksScope(const ShellHooksScope&) = delete;
  ShellHooksScope& operator=(const ShellHooksScope&) = delete;

 private:
  ShellHooks previous_;
};

}  // namespace ganu::shell
