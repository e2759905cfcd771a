/*
 * Ties the two window names to functions that create a new window at each call, so registering
 * builds no window itself.
 */
#include "ganu/purchase/requisitions/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/purchase/requisitions/frmDCmp.h"
#include "ganu/purchase/requisitions/frmDCmp_SET.h"

namespace ganu::purchase::requisitions {

void registerWindows() {
  registerWindow(QStringLiteral("frmDCmp"), [] { return new frmDCmp; });
  registerWindow(QStringLiteral("frmDCmp_SET"), [] { return new frmDCmp_SET; });
}

}  // namespace ganu::purchase::requisitions
