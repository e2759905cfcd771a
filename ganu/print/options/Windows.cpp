#include "ganu/print/options/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/print/options/frmPrintSel.h"

namespace ganu::print {

void registerWindows() {
  records::setPrintOptionsDialog([](const records::PrintRequest& request) { return print::askPrintOptions(request); });
  // The printer setup of the main window: a dialog of its own (the main window deletes what it closes), starting
  // with the kind and title of the one dialog's last use.
  registerWindow(QStringLiteral("frmPrintSel"), [] {
    auto* setup = new frmPrintSel;
    setup->DfPrPage = printSel().DfPrPage;
    setup->PrKg = printSel().PrKg;
    setup->PrHand = printSel().PrHand;
    return setup;
  });
}

}  // namespace ganu::print
