/*
 * Finds the order, work-order and receipt lines that carry a delivery note's marks, and takes
 * those marks off or renames them. The plan functions only read, through the session's open
 * connections, and gather their results in a LinkRemovalPlan; applyLinkRemoval then writes that
 * plan through the SaveRun. Mark lists are searched with a broad SQL text match first and then
 * checked or cut by the shared mark functions, because a note number can be the beginning of a
 * longer one. RenameNoteMarks stands apart from the plan and works directly inside a run.
 */
#include "ganu/sales/delivery/LinkRemoval.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/documents/DocumentLines.h"
#include "ganu/records/LineMap.h"
#include "platform/grid/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::delivery {

namespace {

using documents::chooseSourceLine;
using documents::markedCandidates;
using documents::SourceCandidate;

// The mark with which an outsourced receipt names the notes made of it: its 批轉來源 after a whole conversion,
// a line's 單號 otherwise.
const QString kReceiptNoteMark = QStringLiteral("出貨");

// The fields of a deleted-line entry, each ended by a line feed.
QStringList fieldsOf(const QString& entry) { return entry.split(QLatin1Char('\n')); }

// The specification in a product name: after the first specification mark, up to the next one.
QString specificationOf(const QString& name) {
  // With "/" as the mark, "Bolt/M8/zinc" gives "M8" and "Bolt/M8" gives "M8" as well. A name
  // without the mark, or an empty mark setting, gives an empty text, which the work-order query
  // then matches only with lines whose 規格 is empty or NULL.
  const QString mark = session().gSpecMark;
  if (mark.isEmpty()) return {};
  const int start = name.indexOf(mark);
  if (start < 0) return {};
  const int from = start + int(mark.size());
  const int end = name.indexOf(mark, from);
  return end < 0 ? name.mid(from) : name.mid(from, end - from);
}

// The chooser of a deleted line (code, name, quantity, unit, row into blocks 0, 1, 3, 4, 5 of slot 0).
SourceLine choose(const QString& dialogName, const QStringList& deleted, const std::vector<SourceCandidate>& candidates) {
  // Reading the texts with value() lets a short entry show empty blocks instead of failing on a
  // missing index.
  return chooseSourceLine(dialogName, QStringLiteral("出貨單"),
                          {{0, deleted.value(0)}, {1, deleted.value(1)}, {3, deleted.value(2)},
                           {4, deleted.value(3)}, {5, deleted.value(4)}},
                          candidates);
}

}  // namespace

// Each entry adds at most one line to the result. Two entries may name the same source line; it
// then stands in the plan twice and loses one mark for each.
std::vector<SourceLine> planWorkOrderUnmarks(const QStringList& entries, const QString& customer, const QString& note) {
  std::vector<SourceLine> out;
  db::Connection& conn = *session().gConnAddDoc;
  for (const QString& entry : entries) {
    // 品號, 品名, 庫存, 數量, 單位, row
    const QStringList f = fieldsOf(entry);
    // The instr test is only a first filter and ignores case: for note 12 it also finds a list
    // holding 出貨123. A NULL 單號2 makes the comparison NULL, so such lines drop out by themselves.
    const db::Recordset rows = conn.query(
        QStringLiteral("SELECT h.編號, h.日期, d.品號, d.品名, d.規格, d.加工種類, d.數量, d.單位, d.項次, d.單號2 "
                       "FROM 託工單明細 d JOIN 託工單 h ON h.編號 = d.編號 "
                       "WHERE h.廠商編號 = ? AND d.品號 = ? AND IFNULL(d.規格, '') = ? AND instr(upper(d.單號2), upper(?)) > 0"),
        {customer, f.value(0), specificationOf(f.value(1)), QString(kWorkOrderMark + note)});
    // The numbers 9, 0 and 8 are the positions of 單號2, 編號 and 項次 in the SELECT above and must move
    // with it. The final 0 is the quantity: taking a mark off a work-order line changes no
    // delivered quantity.
    const std::vector<SourceCandidate> candidates = markedCandidates(rows, 9, 0, 8, kWorkOrderMark, note, 0);
    if (candidates.empty()) continue;
    if (candidates.size() == 1) {
      out.push_back(candidates.front().line);
      continue;
    }
    // Field 2, the stock, is skipped; the row number is field 5 in a work-order entry.
    out.push_back(choose(QStringLiteral("frmDvrDelEw"), {f.value(0), f.value(1), f.value(3), f.value(4), f.value(5)},
                         candidates));
  }
  return out;
}

std::vector<SourceLine> planOrderUnmarks(const QStringList& entries, const QString& customer, const QString& note) {
  std::vector<SourceLine> out;
  db::Connection& conn = *session().gConnSubTrade;
  for (const QString& entry : entries) {
    // 品號, 品名, 庫存, 數量, 單位, 單價, 單號, row
    const QStringList f = fieldsOf(entry);
    // An entry with 訂A100 is compared with 客戶單號 A100. When nothing remains, the first half of the
    // OR in the query is true and the customer's order number no longer narrows the search.
    QString customerOrder = f.value(6);
    customerOrder.remove(QStringLiteral("訂"));
    // This is the delivered quantity of the deleted line; it has to travel with the planned line,
    // because applyOrderUnmarks later subtracts it from 已交量.
    const double quantity = text::readNumber(f.value(3));
    const db::Recordset rows = conn.query(
        QStringLiteral("SELECT h.編號, h.客戶單號, h.日期, d.品號, d.品名, d.數量, d.單位, d.項次, d.單號 "
                       "FROM 訂貨單明細 d JOIN 訂貨單 h ON h.編號 = d.編號 "
                       "WHERE h.廠商編號 = ? AND d.品號 = ? AND instr(upper(d.單號), upper(?)) > 0 "
                       "AND (? = '' OR h.客戶單號 = ?)"),
        {customer, f.value(0), QString(kOrderMark + note), customerOrder, customerOrder});
    // Here the mark list 單號 is field 8, the order number field 0 and 項次 field 7 of the SELECT
    // above.
    const std::vector<SourceCandidate> candidates = markedCandidates(rows, 8, 0, 7, kOrderMark, note, quantity);
    if (candidates.empty()) continue;
    if (candidates.size() == 1) {
      out.push_back(candidates.front().line);
      continue;
    }
    // Order entries also hold the price and 單號, so their row number is field 7, not 5 as in
    // work-order entries.
    out.push_back(choose(QStringLiteral("frmDDvrDelOd"), {f.value(0), f.value(1), f.value(3), f.value(4), f.value(7)},
                         candidates));
  }
  return out;
}

// Orders and outsourced receipts live in the first file, work orders in the second. A link change
// that writes to another file needs that file added here.
std::vector<ConnectionMember> linkFiles() { return {&Session::gConnSubTrade, &Session::gConnAddDoc}; }

// The list is read again for each planned line, so when one line is planned twice the second pass
// cuts from what the first one left.
void applyWorkOrderUnmarks(SaveRun& run, const std::vector<SourceLine>& lines, const QString& customer, const QString& note) {
  const QString lineTable = run.table(&Session::gConnAddDoc, QStringLiteral("託工單明細"));
  const QString headerTable = run.table(&Session::gConnAddDoc, QStringLiteral("託工單"));
  for (const SourceLine& line : lines) {
    const QVariant list = run.scalar(
        QStringLiteral("SELECT d.單號2 FROM %1 d JOIN %2 h ON h.編號 = d.編號 WHERE d.編號 = ? AND d.項次 = ? AND h.廠商編號 = ?")
            .arg(lineTable, headerTable),
        {line.document, line.lineNo, customer});
    // The join finds nothing when the line is gone or its work order now belongs to another
    // customer, and such a line is passed over as well.
    if (!holdsMarkOf(NzStr(list), kWorkOrderMark, note)) continue;
    run.execute(QStringLiteral("UPDATE %1 SET 單號2 = ? WHERE 編號 = ? AND 項次 = ?").arg(lineTable),
                {cutOneMark(NzStr(list), kWorkOrderMark, note), line.document, line.lineNo});
  }
}

void applyOrderUnmarks(SaveRun& run, const std::vector<SourceLine>& lines, const QString& note) {
  const QString lineTable = run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單明細"));
  for (const SourceLine& line : lines) {
    const QVariant list = run.scalar(QStringLiteral("SELECT 單號 FROM %1 WHERE 編號 = ? AND 項次 = ?").arg(lineTable),
                                     {line.document, line.lineNo});
    if (!holdsMarkOf(NzStr(list), kOrderMark, note)) continue;
    // Mark and quantity change in one statement, so a line never loses one without the other. With
    // 已交量 30 and a planned quantity of 10, 20 remains; a NULL 已交量 counts as 0.
    run.execute(QStringLiteral("UPDATE %1 SET 單號 = ?, 已交量 = IFNULL(已交量, 0) - ? WHERE 編號 = ? AND 項次 = ?").arg(lineTable),
                {cutOneMark(NzStr(list), kOrderMark, note), line.quantity, line.document, line.lineNo});
  }
}

// Needs no plan and no chooser: since all marks of the note go, it does not matter which line a
// given delivery line meant.
void RemoveWorkOrderMarks(SaveRun& run, const QString& customer, const QString& note) {
  const QString orders = run.table(&Session::gConnAddDoc, QStringLiteral("託工單"));
  const QString lines = run.table(&Session::gConnAddDoc, QStringLiteral("託工單明細"));
  const db::Recordset found = run.query(
      QStringLiteral("SELECT l.編號, l.項次, l.單號2 FROM ") + lines + QStringLiteral(" AS l JOIN ") + orders +
          QStringLiteral(" AS h ON h.編號 = l.編號 WHERE h.廠商編號 = ? AND instr(upper(l.單號2), upper(?)) > 0"),
      {customer, QString(kWorkOrderMark + note)});
  for (const auto& row : found.rows()) {
    const QString list = NzStr(row[2]);
    // cutMark takes off all the note's marks, where cutOneMark takes a single one for a single
    // deleted line. An unchanged list means that the SQL match hit only a longer number, such as
    // 123 for note 12.
    const QString rest = cutMark(list, kWorkOrderMark, note);
    if (rest == list) continue;  // another note's number that begins with this one
    run.execute(QStringLiteral("UPDATE ") + lines + QStringLiteral(" SET 單號2 = ? WHERE 編號 = ? AND 項次 = ?"),
                {rest, row[0], row[1]});
  }
}

// The two header links hold a single mark and are compared and replaced whole; the three line
// columns hold lists, so each list is read, rewritten by renameMark and stored again.
void RenameNoteMarks(SaveRun& run, const QString& from, const QString& to) {
  // Each row names a file, a line table, its list column and the mark used there. The mark is a
  // reference, which is sound because the three constants outlive the call.
  const struct {
    ConnectionMember file;
    const char* table;
    const char* column;
    const QString& mark;
  } sources[] = {{&Session::gConnSubTrade, "訂貨單明細", "單號", kOrderMark},
                 {&Session::gConnAddDoc, "託工單明細", "單號2", kWorkOrderMark},
                 {&Session::gConnSubTrade, "委入單明細", "單號", kReceiptNoteMark}};
  // The whole conversions' links name the note alone.
  run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單")) +
                  QStringLiteral(" SET 批轉單號 = ? WHERE 批轉單號 = ?"),
              {QString(kOrderMark + to), QString(kOrderMark + from)});
  run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnSubTrade, QStringLiteral("委入單")) +
                  QStringLiteral(" SET 批轉來源 = ? WHERE 批轉來源 = ?"),
              {QString(kReceiptNoteMark + to), QString(kReceiptNoteMark + from)});
  for (const auto& source : sources) {
    const QString lines = run.table(source.file, QString::fromUtf8(source.table));
    const QString column = db::quoteId(QString::fromUtf8(source.column));
    // rowid lets one loop serve all three tables and writes back to exactly the row that was read,
    // whatever its document and line number.
    const db::Recordset found =
        run.query(QStringLiteral("SELECT rowid, ") + column + QStringLiteral(" FROM ") + lines +
                      QStringLiteral(" WHERE instr(upper(") + column + QStringLiteral("), upper(?)) > 0"),
                  {QString(source.mark + from)});
    for (const auto& row : found.rows()) {
      const QString list = NzStr(row[1]);
      const QString renamed = renameMark(list, source.mark, from, to);
      if (renamed == list) continue;  // another note's number that begins with this one
      run.execute(QStringLiteral("UPDATE ") + lines + QStringLiteral(" SET ") + column + QStringLiteral(" = ? WHERE rowid = ?"),
                  {renamed, row[0]});
    }
  }
}

// The receipt lines are handled apart from the two header links because their 單號 can hold marks of
// other notes, which must stay.
void RemoveLinksToNote(SaveRun& run, const QString& note) {
  documents::unlinkSources(run, &Session::gConnSubTrade, QStringLiteral("訂貨單"), QStringLiteral("批轉單號"),
                           kOrderMark + note);
  documents::unlinkSources(run, &Session::gConnSubTrade, QStringLiteral("委入單"), QStringLiteral("批轉來源"),
                           kReceiptNoteMark + note);
  const QString receiptLines = run.table(&Session::gConnSubTrade, QStringLiteral("委入單明細"));
  const db::Recordset marked = run.query(QStringLiteral("SELECT rowid, 單號 FROM ") + receiptLines +
                                             QStringLiteral(" WHERE instr(upper(單號), upper(?)) > 0"),
                                         {QString(kReceiptNoteMark + note)});
  for (const auto& row : marked.rows()) {
    const QString list = NzStr(row[1]);
    const QString rest = cutMark(list, kReceiptNoteMark, note);
    if (rest == list) continue;  // another note's number that begins with this one
    // A list with nothing left is stored as NULL rather than as an empty text.
    run.execute(QStringLiteral("UPDATE ") + receiptLines + QStringLiteral(" SET 單號 = ? WHERE rowid = ?"),
                {rest.isEmpty() ? QVariant() : QVariant(rest), row[0]});
  }
}

// 訂SA100 resets the lines of order A100, while 訂CP7 resets the lines of the orders whose 客戶單號 is
// P7.
void ResetOrderDelivered(SaveRun& run, const QString& sourceLink) {
  // The length test also protects the reading of the second character below; a bare 訂 names no
  // order.
  if (!sourceLink.startsWith(QStringLiteral("訂")) || sourceLink.size() < 2) return;
  const QString lineTable = run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單明細"));
  const QString rest = sourceLink.mid(2);
  // The note delivered the product lines only: the tax line and lines without a product keep what they hold.
  const QString productLines = QStringLiteral(" AND IFNULL(品號, '') <> '' AND 品號 <> ?");
  const QString taxLine = QStringLiteral("SalesTax");
  if (sourceLink.at(1) == QLatin1Char('S')) {
    run.execute(QStringLiteral("UPDATE %1 SET 已交量 = 0 WHERE 編號 = ?").arg(lineTable) + productLines, {rest, taxLine});
    return;
  }
  const QString headerTable = run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單"));
  run.execute(QStringLiteral("UPDATE %1 SET 已交量 = 0 WHERE 編號 IN (SELECT 編號 FROM %2 WHERE 客戶單號 = ?)")
                      .arg(lineTable, headerTable) +
                  productLines,
              {rest, taxLine});
}

// A list whose switch is off is not even looked up, so it raises no question. noteDeleted stays
// false, which keeps the conversion links of a note that lives on.
LinkRemovalPlan planSaveRemoval(const records::DeletedLines& deletedWorkOrderLines,
                                const records::DeletedLines& deletedOrderLines, bool workOrders, bool orders,
                                const QString& customer, const QString& note) {
  LinkRemovalPlan plan;
  plan.customer = customer;
  plan.note = note;
  if (workOrders) plan.workOrders = planWorkOrderUnmarks(deletedWorkOrderLines.entries(), customer, note);
  if (orders) plan.orders = planOrderUnmarks(deletedOrderLines.entries(), customer, note);
  return plan;
}

LinkRemovalPlan planDeleteRemoval(const grid::FlexGrid& lines, const documents::LineColumns& columns, bool workOrders,
                                  bool orders, const QString& sourceLink, const QString& customer, const QString& note) {
  LinkRemovalPlan plan;
  plan.customer = customer;
  plan.note = note;
  plan.noteDeleted = true;
  // The reset sets 已交量 to 0 as a whole. If the lines were planned as well, their quantities would
  // be subtracted again from that 0.
  if (!sourceLink.isEmpty()) {
    plan.resetLink = sourceLink;
    return plan;
  }
  // Only a flag is kept, because the lines are found inside the run by customer and note.
  plan.allWorkOrderMarks = workOrders;
  if (orders) {
    QStringList entries;
    // Row 0 and the last row are left out: a grid with Rows 5 gives entries for rows 1, 2 and 3.
    // With Rows 2 or less there are none.
    for (int row = 1; row <= lines.Rows() - 2; ++row) entries << documents::orderEntry(lines, columns, row);
    plan.orders = planOrderUnmarks(entries, customer, note);
  }
  return plan;
}

// The reset may follow the removal of the links because it finds the order through the note's own
// link text, not through the order's 批轉單號 that has just been cleared. A part that is not planned
// is skipped, so an empty plan writes nothing.
void applyLinkRemoval(SaveRun& run, const LinkRemovalPlan& plan) {
  if (plan.noteDeleted) RemoveLinksToNote(run, plan.note);
  if (!plan.resetLink.isEmpty()) ResetOrderDelivered(run, plan.resetLink);
  if (plan.allWorkOrderMarks) RemoveWorkOrderMarks(run, plan.customer, plan.note);
  // Only the files of planned changes are in the run: nothing to take back touches no file.
  if (!plan.workOrders.empty()) applyWorkOrderUnmarks(run, plan.workOrders, plan.customer, plan.note);
  if (!plan.orders.empty()) applyOrderUnmarks(run, plan.orders, plan.note);
}

}  // namespace ganu::sales::delivery
