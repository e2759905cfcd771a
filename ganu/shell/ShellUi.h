#pragma once
#include <QStringList>

#include "ganu/core/Session.h"

namespace ganu::shell {

// Installs what the common services need of the windows: the list of open windows (for closing them before exit,
// re-login and compaction), the progress window frmDaly and the busy pointer.
void installShellUi(Session& s);

// Registers the windows this folder builds with the command map (the about box).
void registerShellWindows();

// The windows that the closing of the other windows leaves alone: the main window, the backup window and the
// data-folder window.
const QStringList& windowsKeptOpen();

}  // namespace ganu::shell
