/*
 * Ties each window name to a function that makes a new window when it is called, not at
 * registration.
 */
#include "ganu/master/companies/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/master/companies/frmComp.h"
#include "ganu/master/companies/frmCompSET.h"

namespace ganu::companies {

void registerWindows() {
  registerWindow(QStringLiteral("frmComp"), [] { return new frmComp; });
  registerWindow(QStringLiteral("frmCompSET"), [] { return new frmCompSET; });
}

}  // namespace ganu::companies
