#pragma once

namespace ganu::sales::quotations {

// Registers the quotation windows under their names.
void registerWindows();

}  // namespace ganu::sales::quotations
