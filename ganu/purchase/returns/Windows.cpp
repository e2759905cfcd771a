/*
 * Ties each window name to a function that creates the window, without a parent, only when it is
 * called; registering by itself therefore builds no window.
 */
#include "ganu/purchase/returns/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/purchase/returns/frmDIRtn.h"
#include "ganu/purchase/returns/frmDIRtnIm.h"
#include "ganu/purchase/returns/frmDIRtn_SET.h"

namespace ganu::purchase::returns {

void registerWindows() {
  registerWindow(QStringLiteral("frmDIRtn"), [] { return new frmDIRtn; });
  registerWindow(QStringLiteral("frmDIRtnIm"), [] { return new frmDIRtnIm; });
  registerWindow(QStringLiteral("frmDIRtn_SET"), [] { return new frmDIRtn_SET; });
}

}  // namespace ganu::purchase::returns
