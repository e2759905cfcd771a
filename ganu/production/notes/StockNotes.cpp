/*
 * Reads stored notes back and turns them into stock moves. Two templates do the work for either a
 * plain connection or a save run, so both versions of storedNoteStock apply the same rules, and
 * the run version sees what the run has already written. Nothing here changes stock: the caller
 * writes the plan it gets.
 */
#include "ganu/production/notes/StockNotes.h"

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"

namespace ganu::production::notes {

namespace {

db::Connection& notesFile() { return openConnection(&Session::gConnAddDoc); }

// The lines of `number` read by `query` from the line table named `table` (quoted, or qualified by a run).
template <class Source>
std::vector<StockNoteLine> linesOf(Source& source, const QString& table, const QString& number) {
  // Columns are read by position below, in the order of StockNoteLine's members. The rowid settles
  // the order of lines with equal 項次.
  const db::Recordset rows = source.query(QStringLiteral("SELECT 項次, 品號, 品名, 庫存, 數量, 單位 FROM ") + table +
                                              QStringLiteral(" WHERE 編號 = ? ORDER BY 項次, rowid"),
                                          {number});
  std::vector<StockNoteLine> lines;
  for (int r = 0; r < rows.rowCount(); ++r)
    lines.push_back({int(rows.value(r, 0).toLongLong()), rows.value(r, 1).toString(), rows.value(r, 2).toString(),
                     rows.value(r, 3).toDouble(), rows.value(r, 4).toDouble(), rows.value(r, 5).toString()});
  return lines;
}

// What the note stored in `header` / `lines` (table names as linesOf takes them) moves with `sign`.
template <class Source>
StockPlan postedStock(Source& source, const QString& header, const QString& lines, const QString& number, Sign sign) {
  const QVariant posted = source.scalar(QStringLiteral("SELECT 狀況 FROM ") + header + QStringLiteral(" WHERE 編號 = ?"), {number});
  // Covers a note that is not stored and one whose 狀況 is null or 0: both give an empty plan, and
  // the lines are not read.
  if (posted.isNull() || posted.toLongLong() == 0) return {};
  return noteStockPlan(linesOf(source, lines, number), sign);
}

}  // namespace

StockPlan noteStockPlan(const std::vector<StockNoteLine>& lines, Sign sign) {
  StockPlan plan;
  // Lines are not merged here: a product on two lines with 3 and 2 is passed on twice, 5 in all.
  for (const StockNoteLine& line : lines)
    if (!line.code.isEmpty() && line.quantity != 0) plan.moveProduct(line.code, signedQuantity(sign, line.quantity));
  return plan;
}

StockPlan storedNoteStock(const StockNoteKind& kind, const QString& number, Sign sign) {
  return postedStock(notesFile(), db::quoteId(kind.displayName), db::quoteId(kind.lineTable), number, sign);
}

StockPlan storedNoteStock(SaveRun& run, const StockNoteKind& kind, const QString& number, Sign sign) {
  return postedStock(run, run.table(&Session::gConnAddDoc, kind.displayName),
                     run.table(&Session::gConnAddDoc, kind.lineTable), number, sign);
}

QString departmentName(const QString& code) {
  return openConnection(&Session::gConnMaster)
      .scalar(QStringLiteral("SELECT 名稱 FROM 部門 WHERE 編號 = ?"), {code})
      .toString();
}

std::vector<StockNoteLine> readStockNoteLines(const StockNoteKind& kind, const QString& number) {
  return linesOf(notesFile(), db::quoteId(kind.lineTable), number);
}

}  // namespace ganu::production::notes
