#pragma once

namespace ganu::print::staging {

// Registers the stagings with the print options dialog (its OK runs the one of the kind being printed) and the
// layout editors under the names the dialog's buttons and the cheque window open.
void registerWindows();

}  // namespace ganu::print::staging
