#pragma once

namespace ganu::finance::invoices {

// Registers the invoice window under the name the main window's command opens, and the number stock as the pick of
// invoice numbers that the document windows offer.
void registerWindows();

}  // namespace ganu::finance::invoices
