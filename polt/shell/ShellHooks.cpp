/*
 * Holds one process-wide set of replaceable functions, built from the real defaults on first use,
 * through which the shell ends the program, asks for a file and opens windows by button name. A
 * scope object swaps in another set and puts the earlier one back when it ends.
 */
#include "polt/shell/ShellHooks.h"

#include <QFileDialog>

#include "platform/errors/NumberedError.h"
#include "platform/services/Services.h"

namespace polt::shell {

namespace {

ShellHooks& current() {
  static ShellHooks hooks = defaultShellHooks();
  return hooks;
}

}  // namespace

ShellHooks defaultShellHooks() {
  ShellHooks h;
  h.endProgram = platform::endProgramNow;
  h.chooseFile = [](const QString& title, const QString& filter, const QString& startFolder) {
    return QFileDialog::getOpenFileName(nullptr, title, startFolder, filter);
  };
  return h;
}

ShellHooks& shellHooks() { return current(); }

bool hasOpener(const QString& name) {
  const auto found = current().openers.find(name);
  // A name registered with an empty function counts as having no opener, so openRegistered never
  // calls an empty std::function.
  return found != current().openers.end() && found->second;
}

void openRegistered(const QString& name) {
  if (hasOpener(name)) current().openers.at(name)();
}

// previous_ is copied before current() is overwritten. Nested scopes have to end in reverse order
// of their creation, or the wrong set is put back.
ShellHooksScope::ShellHooksScope(ShellHooks hooks) : previous_(current()) { current() = std::move(hooks); }
ShellHooksScope::~ShellHooksScope() { current() = std::move(previous_); }

QString programTitle() { return QStringLiteral("Polt"); }

QString errorBoxText(const std::exception& e, const QString& separator) {
  if (const auto* numbered = dynamic_cast<const platform::NumberedError*>(&e))
    return QString::number(numbered->number()) + separator + numbered->description();
  return QString::fromUtf8(e.what());
}

}  // namespace polt::shell
