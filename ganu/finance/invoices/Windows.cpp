/*
 * Registers a factory for the invoice window and gives the document dialogs their number picker;
 * both must be in place before a window asks for them.
 */
#include "ganu/finance/invoices/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/finance/invoices/frmAcPyN.h"
#include "ganu/finance/invoices/frmAcPyNSet.h"

namespace ganu::finance::invoices {

void registerWindows() {
  registerWindow(QStringLiteral("frmAcPyN"), [] { return new frmAcPyN; });
  documents::documentDialogs().pickInvoiceNumber = [](QWidget* parent) { return pickInvoiceNumber(parent); };
}

}  // namespace ganu::finance::invoices
