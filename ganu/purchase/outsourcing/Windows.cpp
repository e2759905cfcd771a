#include "ganu/purchase/outsourcing/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/purchase/outsourcing/frmDEntDvr.h"
#include "ganu/purchase/outsourcing/frmDEntDvr_SET.h"

namespace ganu::outsourcing {

void registerWindows() {
  registerWindow(QStringLiteral("frmDEntDvr"), [] { return new frmDEntDvr; });
  registerWindow(QStringLiteral("frmDEntDvr_SET"), [] { return new frmDEntDvr_SET; });
}

}  // namespace ganu::outsourcing
