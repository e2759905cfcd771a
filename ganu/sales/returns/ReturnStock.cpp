/*
 * Turns a return's lines into a plan of stock movements. The stored variant reads the lines back
 * from the database and hands them to the same planner, so saving and taking back follow one rule.
 */
#include "ganu/sales/returns/ReturnStock.h"

#include "ganu/core/Session.h"
#include "ganu/core/InputFilters.h"
#include "ganu/sales/returns/ReturnKind.h"
#include "platform/db/Connection.h"

namespace ganu::sales::returns {

StockPlan PlanReturnStock(const ReturnKind& kind, const std::vector<SalesReturnLine>& lines, Sign sign) {
  StockPlan plan;
  for (const SalesReturnLine& line : lines) {
    // UpdateStock receives the sign, quantity and name separately; the defective branch tests the
    // code itself and passes a quantity already signed.
    if (!kind.defectiveStock)
      UpdateStock(plan, sign, line.quantity, line.code, line.name);
    else if (IsStockCode(line.code))
      plan.moveDefective(line.code, signedQuantity(sign, line.quantity));
  }
  return plan;
}

StockPlan StoredReturnStock(const ReturnKind& kind, const QString& number, Sign sign) {
  db::Connection& trade = *session().gConnTrade;
  const QVariant posted = trade.scalar(
      QStringLiteral("SELECT 狀況 FROM ") + db::quoteId(kind.table) + QStringLiteral(" WHERE 編號 = ? LIMIT 1"), {number});
  // One test covers a number with no stored row and an unticked box; the lines are then not
  // queried.
  if (NzNum(posted) == 0) return {};
  const db::Recordset stored = trade.query(QStringLiteral("SELECT 品號, 品名, 數量 FROM ") +
                                               db::quoteId(kind.table + QStringLiteral("明細")) +
                                               QStringLiteral(" WHERE 編號 = ? ORDER BY 項次"),
                                           {number});
  std::vector<SalesReturnLine> lines;
  lines.reserve(stored.rows().size());
  // The indexes 0, 1, 2 follow the SELECT order above, so change both together.
  for (const auto& row : stored.rows()) {
    SalesReturnLine line;
    line.code = NzStr(row[0]);
    line.name = NzStr(row[1]);
    line.quantity = NzNum(row[2]);
    lines.push_back(std::move(line));
  }
  return PlanReturnStock(kind, lines, sign);
}

}  // namespace ganu::sales::returns
