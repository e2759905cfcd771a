#pragma once
#include <QString>
#include <optional>

#include "ganu/master/partners/PartnerSide.h"
#include "platform/report/Report.h"

class QWidget;

// The partner card: one customer (42 printed columns) or supplier (41) with each value in a labelled box under
// the company name, the card title and the print date. RptCus / RptCuFac are the A4 layouts (print modes 2 and
// 3), RptCus2 / RptCuFac2 the half pages (modes 0 and 1), whose top, left and bottom margins come from the print
// options.

namespace ganu::partners {

// The printed columns of a partner, named as the card shows them, with their printed forms (days, percent,
// money, dates, 是/否); no row when the code is not stored.
std::optional<report::Table> partnerCardRow(const PartnerSide& side, const QString& code);
// The card of the print mode for a row of partnerCardRow.
report::Report buildPartnerCard(const PartnerSide& side, const report::Table& row, int printMode);
// The print key of the partner editors: the print options (A4 preview offered), then the card of the code by
// the chosen mode. False when the options were cancelled or the code is not stored (nothing is shown then).
bool printPartnerCard(const PartnerSide& side, const QString& code, QWidget* parent);

}  // namespace ganu::partners
