#include "ganu/sales/delivery/Windows.h"

#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/delivery/LineChoosers.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "ganu/sales/delivery/frmDDvrNoQ.h"
#include "ganu/sales/delivery/frmDDvr_SET.h"

namespace ganu::sales::delivery {

void registerWindows() {
  registerWindow(QStringLiteral("frmDDvr"), [] { return new frmDDvr; });
  registerWindow(QStringLiteral("frmDDvr_SET"), [] { return new frmDDvr_SET; });
  registerWindow(QStringLiteral("frmDDvrNoQ"), [] { return new frmDDvrNoQ; });
  registerWindow(QStringLiteral("frmDvrDelEw"), [] { return new frmDvrDelEw; });
  registerWindow(QStringLiteral("frmDDvrDelOd"), [] { return new frmDDvrDelOd; });
  // The saves' shortage question and the analysis buttons show the shortage dialog through the common services.
  setShortageDialog(makeShortageDialog());
}

}  // namespace ganu::sales::delivery
