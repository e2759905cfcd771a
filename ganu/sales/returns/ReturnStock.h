#pragma once
#include <QString>

#include <vector>

#include "ganu/core/StockPosting.h"
#include "ganu/sales/returns/SalesReturn.h"

namespace ganu::sales::returns {

struct ReturnKind;

// The stock a return's lines move with `sign`: a sales return moves 庫存 line by line as UpdateStock does (a line
// whose name holds the specification mark moves that variant in 產品規格); a defective-goods return moves the
// defective quantity 不堪品量 of the line's product, whatever the name says. The tax line ("SalesTax") and a line
// without a code move nothing. A line moves by the return's own stock box alone, whatever the delivery it names
// did, so that its edit and delete take back what its save moved. Returns record no component rows.
StockPlan PlanReturnStock(const ReturnKind& kind, const std::vector<SalesReturnLine>& lines, Sign sign);

// What the stored return `number` moved, with `sign`, read from its stored lines by the same rule: nothing when
// no such return is stored or its stock box 狀況 is not ticked.
StockPlan StoredReturnStock(const ReturnKind& kind, const QString& number, Sign sign);

}  // namespace ganu::sales::returns
