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

namespace ganu::exporting {

// The manufacturing order as the window shows it.
struct MkPrintHeader {
  QString number, customerCode, customerName, maker, place, other, revision, terms, date, dueDate, currency;
  std::array<QString, 4> power;  // 電壓, Hz, 相, 線
};

// The power line of the page header ("" when all four are empty).
QString powerLine(const std::array<QString, 4>& power);
// The report of the lines `lines` (the entry row included), with or without prices.
report::Report RptDExMk(const MkPrintHeader& header, const std::vector<OutlineLine>& lines, bool withoutPrices);

}  // namespace ganu::exporting
