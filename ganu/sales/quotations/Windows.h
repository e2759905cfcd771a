#pragma once

namespace ganu::quotations {

// Registers the quotation windows under their names.
void registerWindows();

}  // namespace ganu::quotations
