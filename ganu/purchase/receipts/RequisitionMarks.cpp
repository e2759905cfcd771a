/*
 * Keeps purchase-requisition lines in step with the receipts that take from them; a mark in 單號 and
 * its quantity in 已交量 change in the same UPDATE. Marking starts from the link records of the
 * receipt lines. Unmarking is split: planReqUnmarks searches and may ask the user before the run,
 * and applyReqUnmarks then reads each planned line again inside it. Renaming touches the marks
 * alone.
 */
#include "ganu/purchase/receipts/RequisitionMarks.h"

#include <map>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::receipts {

namespace {

// Separates the fields of link records and also of the removed-line entries, which are built
// elsewhere, so it cannot be changed here alone.
const QChar kFieldSeparator = QLatin1Char('\n');
const QString kLines = QStringLiteral("請採單明細");

// How many marks of the receipt the list of a candidate line holds (its row among the search's rows: 編號 0,
// 項次 8, 單號 9).
int marksOfReceipt(const db::Recordset& rows, const documents::SourceLine& line, const QString& receiptNo) {
  for (const auto& row : rows.rows()) {
    if (!text::codesEqual(NzStr(row[0]), line.document) ||
        text::clampToInt<int>(text::readNumber(row[8])) != line.lineNo)
      continue;
    int n = 0;
    // Counts entries instead of stopping at the first, because several lines of one receipt can
    // take from the same requisition line.
    for (const QString& entry : NzStr(row[9]).split(QLatin1Char(',')))
      if (documents::isMarkOf(entry, kReceiptMark, receiptNo)) ++n;
    return n;
  }
  return 0;
}

}  // namespace

// The field order must match parseRequisitionLink, which reads by position.
QString requisitionLinkText(const RequisitionLink& l) {
  return QStringList{kRequisitionLink, l.requisition, l.code, l.specification, l.use, text::numberText(l.ordered),
                     text::numberText(l.delivered)}
      .join(kFieldSeparator);
}

std::optional<RequisitionLink> parseRequisitionLink(const QString& text) {
  const QStringList f = text.split(kFieldSeparator);
  // The size test comes first because the fields are indexed directly. An empty text splits into
  // one field and so yields nothing; fields after the seventh are ignored.
  if (f.size() < 7 || f[0] != kRequisitionLink) return std::nullopt;
  return RequisitionLink{f[1], f[2], f[3], f[4], text::readNumber(f[5]), text::readNumber(f[6])};
}

bool marksRequisitions(const std::vector<LinkedLine>& lines) {
  // The first non-empty link decides for the whole receipt; lines without one are skipped. Only
  // the prefix is tested here, the full form later for each line.
  for (const LinkedLine& line : lines)
    if (!line.link.isEmpty()) return line.link.startsWith(kRequisitionLink);
  return false;
}

std::vector<int> MarkReqLines(SaveRun& run, const std::vector<LinkedLine>& lines, const QString& receiptNo,
                              double doneRatio) {
  std::vector<int> marked;
  // planSave asks the same question to decide whether the run takes the additional-documents file,
  // so both must use the same test.
  if (!marksRequisitions(lines)) return marked;
  const QString table = run.table(&Session::gConnAddDoc, kLines);
  for (const LinkedLine& line : lines) {
    const std::optional<RequisitionLink> link = parseRequisitionLink(line.link);
    if (!link) continue;
    // Lines equal in all five are told apart by their row: only the first one found is marked.
    const db::Recordset found = run.query(
        QStringLiteral("SELECT rowid, 單號 FROM ") + table +
            QStringLiteral(" WHERE 編號 = ? AND 品號 = ? AND IFNULL(規格, '') = ? AND IFNULL(用途, '') = ? AND 數量 = ? "
                           "ORDER BY 項次 LIMIT 1"),
        {link->requisition, link->code, link->specification, link->use, link->ordered});
    if (found.isEmpty()) continue;
    // Judged by the total in the link record, not by the stored 已交量: with 100 ordered and a ratio
    // of 0.95, 97 is full and 90 is partial.
    const bool full = link->delivered >= link->ordered * doneRatio;
    // Adds only what this receipt line takes, not the link's total; a NULL 已交量 counts as 0.
    run.execute(QStringLiteral("UPDATE ") + table +
                    QStringLiteral(" SET 單號 = ?, 已交量 = IFNULL(已交量, 0) + ? WHERE rowid = ?"),
                {documents::appendMark(NzStr(found.value(0, 1)), kReceiptMark, receiptNo, full), line.quantity,
                 found.value(0, 0)});
    marked.push_back(line.row);
  }
  return marked;
}

RequisitionUnmarks planReqUnmarks(const QStringList& entries, const QString& supplierCode, const QString& receiptNo) {
  RequisitionUnmarks plan;
  plan.receipt = receiptNo;
  // Requisition lines store the supplier's short name, so the code is translated before the
  // search.
  plan.supplier = GetShortNameByCode(supplierCode, QStringLiteral("廠商"));
  db::Connection& conn = *session().gConnAddDoc;
  std::map<QString, int> taken;  // the marks planned so far per requisition line
  for (const QString& entry : entries) {
    // 品號, 品名, 庫存, 數量, 單位, row
    const QStringList f = entry.split(kFieldSeparator);
    // The instr test is a coarse filter: a search for receipt 12 also finds 進貨123. Such a line
    // counts no mark of its own for 12 and drops out below, as 0 >= 0.
    const db::Recordset rows = conn.query(
        QStringLiteral("SELECT h.編號, h.日期, d.品號, d.品名, d.規格, d.用途, d.數量, d.單位, d.項次, d.單號 "
                       "FROM 請採單明細 d JOIN 請採單 h ON h.編號 = d.編號 "
                       "WHERE d.廠商 = ? AND d.品號 = ? AND instr(upper(d.單號), upper(?)) > 0 ORDER BY h.編號, d.項次"),
        {plan.supplier, f.value(0), QString(kReceiptMark + receiptNo)});
    // The indexes 9, 0 and 8 are 單號, 編號 and 項次 in the query above; marksOfReceipt relies on the
    // same positions.
    std::vector<documents::SourceCandidate> candidates =
        documents::markedCandidates(rows, 9, 0, 8, kReceiptMark, receiptNo, text::readNumber(f.value(3)));
    // A line whose marks of this receipt earlier entries take already is no candidate any more.
    std::erase_if(candidates, [&](const documents::SourceCandidate& c) {
      return taken[text::codeKey(c.line.document) + QLatin1Char('\n') + QString::number(c.line.lineNo)] >=
             marksOfReceipt(rows, c.line, receiptNo);
    });
    if (candidates.empty()) continue;
    std::vector<std::pair<int, QString>> removed;
    // value() gives an empty string for a field that is absent, so a short entry still fills six
    // blocks.
    for (int block = 0; block < 6; ++block) removed.push_back({block, f.value(block)});
    const documents::SourceLine chosen =
        documents::chooseSourceLine(QStringLiteral("frmDvrDelEw"), QStringLiteral("進貨單"), removed, candidates);
    // Uses the same key as the filter above. A line with two marks thus serves two entries; at the
    // third, 2 >= 2 removes it.
    ++taken[text::codeKey(chosen.document) + QLatin1Char('\n') + QString::number(chosen.lineNo)];
    plan.lines.push_back(chosen);
  }
  return plan;
}

void applyReqUnmarks(SaveRun& run, const RequisitionUnmarks& plan) {
  // Returns before the table is asked for, because planSave and planDelete add the file on behalf
  // of this plan only when it is not empty.
  if (plan.empty()) return;
  const QString table = run.table(&Session::gConnAddDoc, kLines);
  for (const documents::SourceLine& line : plan.lines) {
    // Read again for each planned line, so when the same requisition line is planned twice, the
    // second pass cuts its mark from the list the first one left.
    const db::Recordset found =
        run.query(QStringLiteral("SELECT rowid, 單號 FROM ") + table +
                      QStringLiteral(" WHERE 編號 = ? AND 項次 = ? AND 廠商 = ? LIMIT 1"),
                  {line.document, line.lineNo, plan.supplier});
    if (found.isEmpty()) continue;
    const QString list = NzStr(found.value(0, 1));
    if (!documents::holdsMarkOf(list, kReceiptMark, plan.receipt)) continue;
    run.execute(QStringLiteral("UPDATE ") + table +
                    QStringLiteral(" SET 單號 = ?, 已交量 = IFNULL(已交量, 0) - ? WHERE rowid = ?"),
                {documents::cutOneMark(list, kReceiptMark, plan.receipt), line.quantity, found.value(0, 0)});
  }
}

void RenameReceiptMarks(SaveRun& run, const QString& from, const QString& to) {
  const QString table = run.table(&Session::gConnAddDoc, kLines);
  // Finds marks regardless of case and supplier; 已交量 stays as it is, since a new receipt number
  // moves no goods.
  const db::Recordset found = run.query(QStringLiteral("SELECT rowid, 單號 FROM ") + table +
                                            QStringLiteral(" WHERE instr(upper(單號), upper(?)) > 0"),
                                        {QString(kReceiptMark + from)});
  for (const auto& row : found.rows()) {
    const QString list = NzStr(row[1]);
    const QString renamed = documents::renameMark(list, kReceiptMark, from, to);
    if (renamed == list) continue;  // another receipt's number that begins with this one
    run.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET 單號 = ? WHERE rowid = ?"), {renamed, row[0]});
  }
}

}  // namespace ganu::purchase::receipts
