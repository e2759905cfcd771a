#pragma once
#include "platform/report/Report.h"

// The set-up of the statement registers' reports when they are created, before the register sets its titles,
// binds its data and outputs: the preview position of both statements, the detail columns of the statement with
// user-laid-out columns, and the sender block of the mailing cover page. The reports themselves are the
// registers' designs; these routines change only the controls named here.

namespace ganu::print::reports {

// RptFCKPac: its preview window opens 650 twips from the top and 250 from the left of the screen.
void setUpStatementReport(report::Report& report);

// RptFCKPacPrt: the preview position, then the eleven columns (headings Lab201..Lab211 in StockGroup_Header,
// cells Text201..Text211 in StockDetail) from Settings/PrSetPrt1 (shown when "1"), PrSetPrt2 (captions),
// PrSetPrt3 (widths) and PrSetPrt4 (font size): shown columns side by side from 0, the last one 40 in and 40
// narrower. A list short of the columns it needs stops the set-up with error 9, naming the setting.
void setUpStatementColumns(report::Report& report);

// RptFCKMailPage: the sender block Label1..Label4 of Section1 from the login company: name; postcode, a blank and
// address; "電話:" and telephone; "傳真:" and fax.
void setUpMailingCover(report::Report& report);

}  // namespace ganu::print::reports
