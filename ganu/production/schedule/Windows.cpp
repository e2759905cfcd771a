/*
 * Registers a factory for each window of the schedule under its class name, so a window is built,
 * without a parent, only when its factory is called.
 */
#include "ganu/production/schedule/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/production/schedule/frmDEwkAm.h"
#include "ganu/production/schedule/frmDEwkSc.h"
#include "ganu/production/schedule/frmDEwkScAsk.h"

namespace ganu::production::schedule {

void registerWindows() {
  registerWindow(QStringLiteral("frmDEwkSc"), [] { return new frmDEwkSc; });
  registerWindow(QStringLiteral("frmDEwkScAsk"), [] { return new frmDEwkScAsk; });
  registerWindow(QStringLiteral("frmDEwkAm"), [] { return new frmDEwkAm; });
}

}  // namespace ganu::production::schedule
