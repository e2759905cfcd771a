#include "ganu/production/workorders/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/production/workorders/frmDEwk.h"
#include "ganu/production/workorders/frmDEwkEFc.h"
#include "ganu/production/workorders/frmDEwk_SET.h"

namespace ganu::production::workorders {

void registerWindows() {
  registerWindow(QStringLiteral("frmDEwk"), [] { return new frmDEwk; });
  registerWindow(QStringLiteral("frmDEwk_SET"), [] { return new frmDEwk_SET; });
  registerWindow(QStringLiteral("frmDEwkEFc"), [] { return new frmDEwkEFc; });
}

}  // namespace ganu::production::workorders
