/*
 * Files each calendar window under its name, with a factory that makes a new, parentless instance
 * on every call.
 */
#include "ganu/hr/calendar/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/hr/calendar/frmAttDate.h"
#include "ganu/hr/calendar/frmAttpYear.h"

namespace ganu::calendar {

void registerWindows() {
  registerWindow(QStringLiteral("frmAttDate"), [] { return new frmAttDate; });
  registerWindow(QStringLiteral("frmAttpYear"), [] { return new frmAttpYear; });
}

}  // namespace ganu::calendar
