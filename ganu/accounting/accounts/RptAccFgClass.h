#pragma once
#include <vector>

#include "ganu/accounting/accounts/Chart.h"
#include "platform/report/Report.h"

namespace ganu::accounts {

// The chart list "會計科目列表": three code/name column pairs per row, the company name and today's date in the page
// header, the current print margins.
report::Report RptAccFgClass(const std::vector<ChartPrintRow>& rows);

}  // namespace ganu::accounts
