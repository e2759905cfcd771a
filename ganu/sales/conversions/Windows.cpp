#include "ganu/sales/conversions/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/conversions/frmDDRtnDv.h"
#include "ganu/sales/conversions/frmDDvrFromEI.h"
#include "ganu/sales/conversions/frmDDvrFromEw.h"
#include "ganu/sales/conversions/frmDDvrOd.h"
#include "ganu/sales/conversions/frmDQuoteCD.h"
#include "ganu/sales/conversions/frmDcDvr.h"

namespace ganu::sales::conversions {

void registerWindows() {
  registerWindow(QStringLiteral("frmDcDvr"), [] { return new frmDcDvr; });
  registerWindow(QStringLiteral("frmDDvrOd"), [] { return new frmDDvrOd; });
  registerWindow(QStringLiteral("frmDDvrFromEI"), [] { return new frmDDvrFromEI; });
  registerWindow(QStringLiteral("frmDDvrFromEw"), [] { return new frmDDvrFromEw; });
  registerWindow(QStringLiteral("frmDQuoteCD"), [] { return new frmDQuoteCD; });
  registerWindow(QStringLiteral("frmDDRtnDv"), [] { return new frmDDRtnDv; });
}

}  // namespace ganu::sales::conversions
