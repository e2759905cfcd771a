#include "ganu/sales/conversions/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/conversions/frmDcDvr.h"

namespace ganu::conversions {

void registerWindows() {
  registerWindow(QStringLiteral("frmDcDvr"), [] { return new frmDcDvr; });
}

}  // namespace ganu::conversions
