#pragma once
#include <vector>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/LineSource.h"

// The quotation's stock analysis: its traded lines against the stock recorded on them, level 1 only (stock mode
// 0), shown in the shortage table whether anything is short or not. Neither the quotation nor any stock changes.

namespace ganu::sales::quotations {

// The analysis rows of the lines, in line order: the tax line, lines without a code and specification lines
// (the name holds gSpecMark) are skipped; A3 the line's stock, A4 its quantity, A5 minus its new stock when that
// is below 0, A8 the product's class (empty when 產品 has none), path "1" + the row number. A level setting above 9
// fails before any line is read, one below 1 at the first line taken (RuntimeError 9).
std::vector<AnalysisRow> quotationStockRows(const LineSource& lines);

// AnalyzeQuotationStock: the rows written into 產品分析 (only once every line was read) and the shortage table
// shown with "僅增減交易產品，不增減組成件", no document kind and no save buttons. No line taken: nothing written,
// nothing shown. A failure is shown as "number description" titled "錯誤" and leaves 產品分析 as it was. Returns
// the rows written.
int AnalyzeQuotationStock(const LineSource& lines);

}  // namespace ganu::sales::quotations
