#include "ganu/dialogs/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/frmPhrase.h"

namespace ganu::dialogs {

void registerWindows() {
  // The phrase editor of the settings menu; the other dialogs here are opened by the windows that use them.
  registerWindow(QStringLiteral("frmPhrase"), [] { return new frmPhrase; });
}

}  // namespace ganu::dialogs
