/*
 * Ties four window names to factories that create a new window at each call. The lambdas capture
 * nothing; a return window's kind comes from the ReturnKind accessor its factory calls.
 */
#include "ganu/sales/returns/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/returns/ReturnWindow.h"
#include "ganu/sales/returns/frmDBRtn_SET.h"
#include "ganu/sales/returns/frmDDRtn_SET.h"

namespace ganu::sales::returns {

void registerWindows() {
  registerWindow(QStringLiteral("frmDDRtn"), [] { return new ReturnWindow(ReturnKind::sales()); });
  registerWindow(QStringLiteral("frmDDRtn_SET"), [] { return new frmDDRtn_SET; });
  registerWindow(QStringLiteral("frmDBRtn"), [] { return new ReturnWindow(ReturnKind::defective()); });
  registerWindow(QStringLiteral("frmDBRtn_SET"), [] { return new frmDBRtn_SET; });
}

}  // namespace ganu::sales::returns
