/*
 * Ties the names of the outsourced-document windows to the functions that create them.
 */
#include "ganu/purchase/outsourcing/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/purchase/outsourcing/frmDEntDvr.h"
#include "ganu/purchase/outsourcing/frmDEntDvr_SET.h"
#include "ganu/purchase/outsourcing/frmDEntIFromED.h"
#include "ganu/purchase/outsourcing/frmDEntIFromWk.h"
#include "ganu/purchase/outsourcing/frmDEntImp.h"
#include "ganu/purchase/outsourcing/frmDEntImpDelEd.h"
#include "ganu/purchase/outsourcing/frmDEntImp_SET.h"

namespace ganu::purchase::outsourcing {

// No window is built here; each entry hands over a function that makes a new window without a
// parent when called. The conversion dialog frmDEntDvrDc has no entry, since it cannot be built
// without the lines of a delivery and frmDEntDvr creates it directly.
void registerWindows() {
  registerWindow(QStringLiteral("frmDEntDvr"), [] { return new frmDEntDvr; });
  registerWindow(QStringLiteral("frmDEntDvr_SET"), [] { return new frmDEntDvr_SET; });
  registerWindow(QStringLiteral("frmDEntImp"), [] { return new frmDEntImp; });
  registerWindow(QStringLiteral("frmDEntImp_SET"), [] { return new frmDEntImp_SET; });
  registerWindow(QStringLiteral("frmDEntImpDelEd"), [] { return new frmDEntImpDelEd; });
  registerWindow(QStringLiteral("frmDEntIFromWk"), [] { return new frmDEntIFromWk; });
  registerWindow(QStringLiteral("frmDEntIFromED"), [] { return new frmDEntIFromED; });
}

}  // namespace ganu::purchase::outsourcing
