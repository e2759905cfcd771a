/*
 * Ties each quotation window's name to a function that creates it, so that each call gives a new
 * window.
 */
#include "ganu/sales/quotations/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/quotations/frmDQuote.h"
#include "ganu/sales/quotations/frmDQuote_SET.h"

namespace ganu::sales::quotations {

void registerWindows() {
  registerWindow(QStringLiteral("frmDQuote"), [] { return new frmDQuote; });
  registerWindow(QStringLiteral("frmDQuote_SET"), [] { return new frmDQuote_SET; });
}

}  // namespace ganu::sales::quotations
