/*
 * Ties four window names, two document windows and their settings dialogs, to functions that
 * create a new instance at each call, so registering builds no window itself.
 */
#include "ganu/export/orders/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/export/orders/frmDExMk.h"
#include "ganu/export/orders/OrderKinds.h"
#include "ganu/export/orders/frmDExOrder.h"

namespace ganu::exporting::orders {

using namespace ganu::exporting::common;

void registerOrderWindows() {
  registerWindow(QStringLiteral("frmDExOrder"), [] { return new frmDExOrder; });
  registerWindow(QStringLiteral("frmDExMk"), [] { return new frmDExMk; });
  registerWindow(QStringLiteral("frmDExOrder_SET"), [] { return newExportOrderSettings(); });
  registerWindow(QStringLiteral("frmDExMk_SET"), [] { return newExportMkSettings(); });
}

}  // namespace ganu::exporting::orders
