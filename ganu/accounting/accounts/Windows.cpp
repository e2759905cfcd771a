/*
 * Ties two window names to factories; each call builds a new window without a parent, and a name
 * must match its opener's text.
 */
#include "ganu/accounting/accounts/Windows.h"

#include "ganu/accounting/accounts/frmAccFgClassSel.h"
#include "ganu/accounting/accounts/frmAccFgClassSet.h"
#include "ganu/core/WindowRegistry.h"

namespace ganu::accounts {

void registerWindows() {
  registerWindow(QStringLiteral("frmAccFgClassSet"), [] { return new frmAccFgClassSet; });
  registerWindow(QStringLiteral("frmAccFgClassSel"), [] { return new frmAccFgClassSel; });
}

}  // namespace ganu::accounts
