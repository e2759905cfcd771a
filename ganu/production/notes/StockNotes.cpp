#include "ganu/production/notes/StockNotes.h"

#include "ganu/core/Session.h"

namespace ganu::production::notes {

namespace {

db::Connection& notesFile() { return openConnection(&Session::gConnAddDoc); }

}  // namespace

StockPlan noteStockPlan(const std::vector<StockNoteLine>& lines, Sign sign) {
  StockPlan plan;
  for (const StockNoteLine& line : lines)
    if (!line.code.isEmpty() && line.quantity != 0) plan.moveProduct(line.code, signedQuantity(sign, line.quantity));
  return plan;
}

StockPlan storedNoteStock(const StockNoteKind& kind, const QString& number, Sign sign) {
  const QVariant posted = notesFile().scalar(
      QStringLiteral("SELECT 狀況 FROM ") + db::quoteId(kind.displayName) + QStringLiteral(" WHERE 編號 = ?"), {number});
  if (posted.isNull() || posted.toLongLong() == 0) return {};
  return noteStockPlan(readStockNoteLines(kind, number), sign);
}

StockPlan noteStockPlan(const StockNoteKind& kind, const StockNote& note) {
  return note.posted ? noteStockPlan(note.lines, kind.sign) : StockPlan{};
}

QString departmentName(const QString& code) {
  return openConnection(&Session::gConnMaster)
      .scalar(QStringLiteral("SELECT 名稱 FROM 部門 WHERE 編號 = ?"), {code})
      .toString();
}

std::vector<StockNoteLine> readStockNoteLines(const StockNoteKind& kind, const QString& number) {
  const db::Recordset rows = notesFile().query(QStringLiteral("SELECT 項次, 品號, 品名, 庫存, 數量, 單位 FROM ") +
                                                   db::quoteId(kind.lineTable) +
                                                   QStringLiteral(" WHERE 編號 = ? ORDER BY 項次, rowid"),
                                               {number});
  std::vector<StockNoteLine> lines;
  for (int r = 0; r < rows.rowCount(); ++r)
    lines.push_back({int(rows.value(r, 0).toLongLong()), rows.value(r, 1).toString(), rows.value(r, 2).toString(),
                     rows.value(r, 3).toDouble(), rows.value(r, 4).toDouble(), rows.value(r, 5).toString()});
  return lines;
}

}  // namespace ganu::production::notes
