/*
 * Gives the window registry a name and a creating function for each stock window. Registering
 * creates no window; each call of a function makes a new one and returns it as a bare pointer,
 * without naming a parent.
 */
#include "ganu/stock/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/stock/frmDBad.h"
#include "ganu/stock/frmDateStock.h"
#include "ganu/stock/frmPRTNoQsp.h"
#include "ganu/stock/frmPRT_Us.h"
#include "ganu/stock/frmStkv.h"
#include "ganu/stock/frmStkvSET.h"

namespace ganu::stock {

void registerWindows() {
  registerWindow(QStringLiteral("frmPRTNoQsp"), [] { return new frmPRTNoQsp; });
  registerWindow(QStringLiteral("frmDateStock"), [] { return new frmDateStock; });
  registerWindow(QStringLiteral("frmPRT_Us"), [] { return new frmPRT_Us; });
  registerWindow(QStringLiteral("frmStkv"), [] { return new frmStkv; });
  registerWindow(QStringLiteral("frmStkvSET"), [] { return new frmStkvSET; });
  registerWindow(QStringLiteral("frmDBad"), [] { return new frmDBad; });
}

}  // namespace ganu::stock
