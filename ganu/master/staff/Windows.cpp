#include "ganu/master/staff/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/master/staff/frmPark.h"
#include "ganu/master/staff/frmStuf.h"
#include "ganu/master/staff/frmStufSel.h"
#include "ganu/master/staff/frmTargets.h"

namespace ganu::staff {

void registerWindows() {
  registerWindow(QStringLiteral("frmStuf"), [] { return new frmStuf; });
  // The main window's command opens the editor; the pickers of other windows make instances of their own.
  registerWindow(QStringLiteral("frmPark"), [] { return new frmPark(0); });
  registerWindow(QStringLiteral("frmStufGm"), [] { return new frmStufGm; });
  registerWindow(QStringLiteral("frmParkGm"), [] { return new frmParkGm; });
  registerWindow(QStringLiteral("frmStufSel"), [] { return new frmStufSel; });
}

}  // namespace ganu::staff
