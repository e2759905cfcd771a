/*
 * Pairs two form names with functions that build a new, parentless window at each call, so
 * registering constructs no window.
 */
#include "ganu/purchase/orders/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/purchase/orders/frmDBuy.h"
#include "ganu/purchase/orders/frmDBuy_SET.h"

namespace ganu::purchase::orders {

void registerWindows() {
  registerWindow(QStringLiteral("frmDBuy"), [] { return new frmDBuy; });
  registerWindow(QStringLiteral("frmDBuy_SET"), [] { return new frmDBuy_SET; });
}

}  // namespace ganu::purchase::orders
