#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// What the production program's windows need of the world outside them: ending the program, the file chooser,
// and the windows of other folders that the panel's buttons open. The program installs the real ones; tests
// replace them to watch what would happen.

namespace polt::shell {

struct ShellHooks {
  // Ends the program at once (no closing handler of any window runs).
  std::function<void()> endProgram;
  // The platform's file-open dialog: the chosen file's full path, or the empty text when cancelled.
  std::function<QString(const QString& title, const QString& filter, const QString& startFolder)> chooseFile;
  // Openers of the windows that other folders build, by the name of the panel button that opens them
  // ("Command5" the shop floor, "Command11" the abnormality form, ...). A button without one does nothing.
  std::map<QString, std::function<void()>> openers;
};

ShellHooks& shellHooks();
ShellHooks defaultShellHooks();

// Whether an opener is registered under `name`; openRegistered runs it, and does nothing without one.
bool hasOpener(const QString& name);
void openRegistered(const QString& name);

class ShellHooksScope {
 public:
  explicit ShellHooksScope(ShellHooks hooks);
  ~ShellHooksScope();
  ShellHooksScope(const ShellHooksScope&) = delete;
  ShellHooksScope& operator=(const ShellHooksScope&) = delete;

 private:
  ShellHooks previous_;
};

// The program's title, the title of the boxes that name none of their own.
QString programTitle();

// "number description" of a failure, or "numberdescription" with an empty separator.
QString errorBoxText(const std::exception& e, const QString& separator = QStringLiteral(" "));

}  // namespace polt::shell
