#pragma once

namespace ganu::exporting {

// Registers the export quotation's windows under their names.
void registerQuotationWindows();

}  // namespace ganu::exporting
