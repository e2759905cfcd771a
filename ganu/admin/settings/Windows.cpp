/*
 * Makes five settings windows available by name: registerWindows hands the window registry a
 * factory for each, and no window is built here.
 */
#include "ganu/admin/settings/Windows.h"

#include "ganu/admin/settings/frmDateNote.h"
#include "ganu/admin/settings/frmExchangeRate.h"
#include "ganu/admin/settings/frmSET.h"
#include "ganu/admin/settings/frmSet2.h"
#include "ganu/admin/settings/frmSetIO.h"
#include "ganu/core/WindowRegistry.h"

namespace ganu::admin::settings {

// Lookups use the exact name given here; each factory makes a fresh window without a parent.
void registerWindows() {
  registerWindow(QStringLiteral("frmSET"), [] { return new frmSET; });
  registerWindow(QStringLiteral("frmExchangeRate"), [] { return new frmExchangeRate; });
  registerWindow(QStringLiteral("frmSet2"), [] { return new frmSet2; });
  registerWindow(QStringLiteral("frmSetIO"), [] { return new frmSetIO; });
  registerWindow(QStringLiteral("frmDateNote"), [] { return new frmDateNote; });
}

}  // namespace ganu::admin::settings
