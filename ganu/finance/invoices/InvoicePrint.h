#pragma once
#include <QString>

#include "platform/report/Report.h"

class QWidget;

// The two printed forms of the uniform invoices, over the print copy the print options dialog staged in the
// workstation's scratch file: the cash-register roll `RptAcPyN` and the computer-printed ruled form `RptAcPyN2`.
// Each invoice prints on a page of its own.

namespace ganu::finance::invoices {

// The staged invoices, one parent row per invoice in number order with its lines as children (by 項次). The
// cash-register form's item text 品項 is built as `itemText` says (0 code and name, 1 name, else code).
report::Table stagedInvoices(int itemText);

report::Report RptAcPyN(const report::Table& invoices);
report::Report RptAcPyN2(const report::Table& invoices);
// The form the print settings chose (PrintSet/Prt81, Prt82), built from the staged copy and output by the print
// mode.
void printStagedInvoices(QWidget* parent);

}  // namespace ganu::finance::invoices
