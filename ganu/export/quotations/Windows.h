#pragma once

namespace ganu::exporting::quotations {

// Registers the export quotation's windows under their names.
void registerQuotationWindows();

}  // namespace ganu::exporting::quotations
