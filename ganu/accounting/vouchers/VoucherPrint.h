#pragma once
#include "platform/report/Report.h"

// The voucher printouts over the rows the print options dialog staged in this workstation's 列印 and 列印明細:
// RptAccCkKey "並列式" (one printed row per line, debit and credit amount columns) and RptAccCkKey2 "借貸分欄式"
// (debit lines on the left half, credit lines on the right), chosen by PrintSet / Prt53.

namespace ganu::vouchers {

// The staged vouchers in number order, each with its rows in 項次 order.
report::Table StagedVouchers();

// The layouts, with the company name, the current margins, the row rules (RptAccCkKey only, Prt55) and a page
// per voucher (Prt52).
report::Report RptAccCkKey(const report::Table& vouchers, bool rowRules, bool pagePerVoucher);
report::Report RptAccCkKey2(const report::Table& vouchers, bool pagePerVoucher);
// The layout the settings choose.
report::Report VoucherPrintout(const report::Table& vouchers);

}  // namespace ganu::vouchers
