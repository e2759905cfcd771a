#include "ganu/sales/delivery/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "ganu/sales/delivery/frmDDvr_SET.h"

namespace ganu::delivery {

void registerWindows() {
  registerWindow(QStringLiteral("frmDDvr"), [] { return new frmDDvr; });
  registerWindow(QStringLiteral("frmDDvr_SET"), [] { return new frmDDvr_SET; });
}

}  // namespace ganu::delivery
