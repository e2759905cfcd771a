/*
 * Makes the production windows available by name, each created anew when its factory runs, and
 * registers the order conversion with them, so one call to registerWindows sets up the whole
 * manufacturing part.
 */
#include "ganu/production/manufacturing/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/production/manufacturing/OrderConversion.h"
#include "ganu/production/manufacturing/frmMarkg.h"
#include "ganu/production/manufacturing/frmMks.h"
#include "ganu/production/manufacturing/frmMksSET.h"

namespace ganu::production::manufacturing {

void registerWindows() {
  registerWindow(QStringLiteral("frmMarkg"), [] { return new frmMarkg; });
  registerWindow(QStringLiteral("frmMks"), [] { return new frmMks; });
  registerWindow(QStringLiteral("frmMksSET"), [] { return new frmMksSET; });
  registerOrderConversion();
}

}  // namespace ganu::production::manufacturing
