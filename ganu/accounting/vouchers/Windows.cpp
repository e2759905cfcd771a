/*
 * Ties the two window names to factories that create a new window at each call, so nothing is
 * built at registration.
 */
#include "ganu/accounting/vouchers/Windows.h"

#include "ganu/accounting/vouchers/frmAccCkKey.h"
#include "ganu/accounting/vouchers/frmAccCkKeySET.h"
#include "ganu/core/WindowRegistry.h"

namespace ganu::vouchers {

void registerWindows() {
  registerWindow(QStringLiteral("frmAccCkKey"), [] { return new frmAccCkKey; });
  registerWindow(QStringLiteral("frmAccCkKeySET"), [] { return new frmAccCkKeySET; });
}

}  // namespace ganu::vouchers
