#include "ganu/sales/returns/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/returns/ReturnSettingsDialog.h"
#include "ganu/sales/returns/ReturnWindow.h"

namespace ganu::returns {

void registerWindows() {
  for (const ReturnKind* kind : {&ReturnKind::sales(), &ReturnKind::defective()}) {
    registerWindow(kind->windowName, [kind] { return new ReturnWindow(*kind); });
    registerWindow(kind->windowName + QStringLiteral("_SET"), [kind] { return new ReturnSettingsDialog(*kind); });
  }
}

}  // namespace ganu::returns
