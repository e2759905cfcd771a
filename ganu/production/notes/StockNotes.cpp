#include "ganu/production/notes/StockNotes.h"

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"

namespace ganu::production {

namespace {

db::Connection& notesFile() { return openConnection(&Session::gConnAddDoc); }

}  // namespace

double stockAfterNote(const StockNoteKind& kind, double stock, double quantity) {
  return stock + signedQuantity(kind.sign, quantity);
}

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

void writeStockNoteLines(SaveRun& run, const StockNoteKind& kind, const QString& number,
                         const std::vector<StockNoteLine>& lines) {
  const QString table = run.table(&Session::gConnAddDoc, kind.lineTable);
  run.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {number});
  db::Statement insert = run.prepare(QStringLiteral("INSERT INTO ") + table +
                                     QStringLiteral(" (編號, 項次, 品號, 品名, 庫存, 數量, 單位) VALUES (?, ?, ?, ?, ?, ?, ?)"));
  for (const StockNoteLine& l : lines) {
    if (l.code.isEmpty()) continue;
    const QVariant values[] = {number, l.lineNo, l.code, l.name, l.stock, l.quantity, l.unit};
    insert.reset();
    for (int i = 0; i < 7; ++i) insert.bind(i + 1, values[i]);
    insert.run();
  }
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

}  // namespace ganu::production
