/*
 * Ties the names frmDCusOrder and frmDCusOrder_SET to factories, so that callers can open either
 * window by name without its class.
 */
#include "ganu/sales/orders/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/orders/frmDCusOrder.h"
#include "ganu/sales/orders/frmDCusOrder_SET.h"

namespace ganu::sales::orders {

void registerWindows() {
  registerWindow(QStringLiteral("frmDCusOrder"), [] { return new frmDCusOrder; });
  registerWindow(QStringLiteral("frmDCusOrder_SET"), [] { return new frmDCusOrder_SET; });
}

}  // namespace ganu::sales::orders
