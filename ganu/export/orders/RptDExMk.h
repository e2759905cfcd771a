#pragma once
#include <QString>
#include <array>

#include "ganu/export/common/ExportText.h"
#include "platform/report/Report.h"

// "製造工作單列印": the manufacturing order's own report, in one language: the company name and the title, revision,
// number and the day of printing, customer with address, order and delivery dates and place, terms, other
// matters, the power supply over the column headings of every page, the outline lines (the item lines with their
// quantity and amount, or without prices the quantity alone with a wider description), and the signature footer
// with the maker's name.

namespace ganu::exporting::orders {

// The power line of the page header ("" when all four are empty).
QString powerLine(const std::array<QString, 4>& power);
// The report of the manufacturing order `record` (its lines with the entry row), with or without prices.
report::Report RptDExMk(const common::ExportRecord& record, bool withoutPrices);

}  // namespace ganu::exporting::orders
