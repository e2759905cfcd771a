#pragma once
#include <QStringList>


namespace ganu {
struct Session;
}

namespace ganu::shell {

// Installs what the common services need of the windows: the list of open windows (for closing them before exit,
// re-login and compaction), the progress window frmDaly and the busy pointer.
void installShellUi(Session& s);

// Registers the windows the shell itself needs (the about box); the tests of the shell start from these.
void registerShellWindows();
// Registers every window of this folder that the commands open by name: the shell's own and the users, usage
// log and bulletin windows.
void registerWindows();

// The windows that the closing of the other windows leaves alone: the main window, the backup window and the
// data-folder window.
const QStringList& windowsKeptOpen();

}  // namespace ganu::shell
