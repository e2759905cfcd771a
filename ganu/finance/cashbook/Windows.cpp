/*
 * Pairs each window name with a lambda, so registration hands over a way to create the window, and
 * each call makes a new, parentless one.
 */
#include "ganu/finance/cashbook/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/cashbook/frmAcDay.h"
#include "ganu/finance/cashbook/frmAcDayPR.h"

namespace ganu::finance::cashbook {

void registerWindows() {
  registerWindow(QStringLiteral("frmAcDayRm"), [] { return new frmAcDayRm; });
  registerWindow(QStringLiteral("frmAcDayPm"), [] { return new frmAcDayPm; });
  registerWindow(QStringLiteral("frmAcDayPR"), [] { return new frmAcDayPR; });
}

}  // namespace ganu::finance::cashbook
