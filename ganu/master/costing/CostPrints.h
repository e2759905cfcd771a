#pragma once
#include <QString>

#include "platform/report/Report.h"

namespace grid {
class FlexGrid;
}

// The prints of the product cost analysis: the analysis grid exactly as shown (the titles, the product, its
// components and the totals row, the visible columns from column 1 on), nothing recomputed.
//   RptPrt_Ms   the process-cost analysis: up to 15 columns laid out from the grid, landscape;
//   RptPrt_Ms2  the material analysis: product, 類別, 庫存, 組量, 單價, 小計;
//   RptPrt_Ms3  the same with 廠商 and 備註, landscape.

namespace ganu::costing {

// The print rows: SNu (the grid row) and P001 to P015, the texts of the first 15 visible columns from column 1
// on ("" where a row has fewer). With prices hidden the price columns print empty: in the process-cost analysis
// every column after column 4, in the material analysis columns 5 and 6.
report::Table costPrintRows(const grid::FlexGrid& g, bool material, bool pricesHidden);

// RptPrt_Ms laid out from the grid's visible columns; the title names the product.
report::Report buildCostReport(const grid::FlexGrid& g, const report::Table& rows, const QString& code,
                               const QString& name);
// RptPrt_Ms2 (withSuppliers false) or RptPrt_Ms3.
report::Report buildMaterialReport(const grid::FlexGrid& g, const report::Table& rows, bool withSuppliers,
                                   bool pricesHidden, const QString& code, const QString& name);

}  // namespace ganu::costing
