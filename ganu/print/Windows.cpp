#include "ganu/print/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/print/frmPrintSel.h"

namespace ganu::print {

void registerWindows() {
  records::setPrintOptionsDialog([](const records::PrintRequest& request) { return print::askPrintOptions(request); });
  // The printer setup of the main window shows the one dialog, modeless, with the kind and title of its last use.
  registerWindow(QStringLiteral("frmPrintSel"), [] { return &printSel(); });
}

}  // namespace ganu::print
