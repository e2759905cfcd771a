/*
 * Ties each window name to a function that creates the window, so code such as the requisition
 * import can open one by name without its class.
 */
#include "ganu/purchase/receipts/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/purchase/receipts/frmDIMP.h"
#include "ganu/purchase/receipts/frmDIMP_SET.h"
#include "ganu/purchase/receipts/frmDImpFromDc.h"

namespace ganu::purchase::receipts {

void registerWindows() {
  registerWindow(QStringLiteral("frmDIMP"), [] { return new frmDIMP; });
  registerWindow(QStringLiteral("frmDIMP_SET"), [] { return new frmDIMP_SET; });
  registerWindow(QStringLiteral("frmDImpFromDc"), [] { return new frmDImpFromDc; });
}

}  // namespace ganu::purchase::receipts
