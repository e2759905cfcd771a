#pragma once
#include "platform/report/Report.h"

// The payslip printout RptSalary over the payslips the print options dialog staged in this workstation's 列印 and
// 列印明細: a page per payslip with its header, totals and side-by-side lines.

namespace ganu::payroll {

// The staged payslips in number order, each with its lines in 項次 order.
report::Table StagedPayslips();
// The report with the company's title, the current margins and a page break after every payslip.
report::Report RptSalary(const report::Table& payslips);

}  // namespace ganu::payroll
