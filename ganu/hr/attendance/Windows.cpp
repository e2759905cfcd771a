#include "ganu/hr/attendance/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/hr/attendance/frmAttHDaySet.h"
#include "ganu/hr/attendance/frmAttendance.h"

namespace ganu::attendance {

void registerWindows() {
  registerWindow(QStringLiteral("frmAttendance"), [] { return new frmAttendance; });
  // The main window opens the parameters after its own check of function 108: editable.
  registerWindow(QStringLiteral("frmAttHDaySet"), [] { return new frmAttHDaySet; });
}

}  // namespace ganu::attendance
