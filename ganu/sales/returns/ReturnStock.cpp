#include "ganu/sales/returns/ReturnStock.h"

#include "ganu/core/Session.h"
#include "ganu/core/InputFilters.h"
#include "ganu/sales/returns/ReturnKind.h"
#include "platform/db/Connection.h"

namespace ganu::sales::returns {

StockPlan PlanReturnStock(const ReturnKind& kind, const LineSource& lines, Sign sign) {
  StockPlan plan;
  for (int i = 0; i < lines.lineCount(); ++i) {
    const DocLine line = lines.line(i);
    if (!kind.defectiveStock)
      UpdateStock(plan, sign, line.quantity, line.code, line.name);
    else if (IsStockLine(line))
      plan.moveDefective(line.code, signedQuantity(sign, line.quantity));
  }
  return plan;
}

StockPlan StoredReturnStock(const ReturnKind& kind, const QString& number, Sign sign) {
  db::Connection& trade = *session().gConnTrade;
  const QVariant posted = trade.scalar(
      QStringLiteral("SELECT 狀況 FROM ") + db::quoteId(kind.table) + QStringLiteral(" WHERE 編號 = ? LIMIT 1"), {number});
  if (NzNum(posted) == 0) return {};
  const db::Recordset stored = trade.query(QStringLiteral("SELECT 品號, 品名, 數量 FROM ") +
                                               db::quoteId(kind.table + QStringLiteral("明細")) +
                                               QStringLiteral(" WHERE 編號 = ? ORDER BY 項次"),
                                           {number});
  PlainLines lines;
  for (const auto& row : stored.rows()) {
    DocLine line;
    line.code = NzStr(row[0]);
    line.name = NzStr(row[1]);
    line.quantity = NzNum(row[2]);
    lines.lines.push_back(line);
  }
  return PlanReturnStock(kind, lines, sign);
}

}  // namespace ganu::sales::returns
