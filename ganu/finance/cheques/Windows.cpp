/*
 * Ties the names of the cheque windows to functions that create them; no window is built until its
 * function is called.
 */
#include "ganu/finance/cheques/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/cheques/frmFBill.h"
#include "ganu/finance/cheques/frmFBillCk.h"
#include "ganu/finance/cheques/frmFBillPr.h"
#include "ganu/finance/cheques/frmFBillSet.h"
#include "ganu/finance/cheques/frmMainNRck.h"

namespace ganu::finance::cheques {

void registerWindows() {
  registerWindow(QStringLiteral("frmFBill"), [] { return new frmFBill; });
  registerWindow(QStringLiteral("frmFBillCk"), [] { return new frmFBillCk; });
  registerWindow(QStringLiteral("frmFBillPr"), [] { return new frmFBillPr; });
  registerWindow(QStringLiteral("frmMainNRck"), [] { return new frmMainNRck; });
  // False opens it as the register's settings key does; the register passes true when picking a
  // cheque number.
  registerWindow(QStringLiteral("frmFBillSet"), [] { return new frmFBillSet(false); });
}

}  // namespace ganu::finance::cheques
