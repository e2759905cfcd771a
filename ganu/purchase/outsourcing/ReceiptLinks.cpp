/*
 * Ties receipt lines to the work-order and delivery lines they were taken from, by means of a list
 * of marks kept on each source line. An imported line carries a text record from sourceLinkText,
 * which MarkSourceLines parses at the save to find the source line and add the mark. Taking marks
 * back has two steps: planSourceUnmarks reads on plain connections and may ask the user, then
 * applySourceUnmarks looks each planned line up again inside the run and writes. Renaming a
 * receipt and giving a converted delivery its quantities back also write through the run, so they
 * belong to the same save or delete.
 */
#include "ganu/purchase/outsourcing/ReceiptLinks.h"

#include <map>

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

namespace {

// Separates the fields of a link record and the parts of the map keys below; sourceLinkText and
// parseSourceLink have to agree on it.
const QChar kFieldSeparator = QLatin1Char('\n');
const QString kWorkOrderKind = QStringLiteral("託工");
const QString kDeliveryKind = QStringLiteral("委出");
const QString kWorkOrderLines = QStringLiteral("託工單明細");
const QString kDeliveryLines = QStringLiteral("委出單明細");

QString key(const documents::SourceLine& line) {
  return text::codeKey(line.document) + kFieldSeparator + QString::number(line.lineNo);
}

// How many marks of the receipt the list holds.
int marksIn(const QString& list, const documents::MarkForms& forms, const QString& receiptNo) {
  int n = 0;
  // Entries are counted, not just looked for, because a receipt can stand more than once in one
  // list: for receipt R1 the delivery list "委R1,分委R1,委R2" gives 2.
  for (const QString& entry : list.split(QLatin1Char(',')))
    if (documents::isMarkOf(entry, forms, receiptNo)) ++n;
  return n;
}

// The candidates of a search (document 0, line number `lineColumn`, list `listColumn`) that still hold a mark of
// the receipt once the marks planned before are counted.
std::vector<documents::SourceCandidate> openCandidates(const db::Recordset& rows, int listColumn, int lineColumn,
                                                       const documents::MarkForms& forms, const QString& receiptNo,
                                                       double quantity, std::map<QString, int>& taken) {
  return documents::markedCandidates(rows, listColumn, 0, lineColumn, forms, receiptNo, quantity,
                                     [&](const documents::SourceCandidate& c, const QString& list) {
                                       // A line not planned yet starts at 0. With two marks of the
                                       // receipt it can be planned twice (0 < 2, 1 < 2) and drops
                                       // out the third time (2 < 2). The caller raises the count
                                       // once it has settled on a line.
                                       return taken[key(c.line)] < marksIn(list, forms, receiptNo);
                                     });
}

}  // namespace

// parseSourceLink reads these eight fields by index, so a field added or moved here must move
// there too.
QString sourceLinkText(const SourceLink& l) {
  return QStringList{l.kind == SourceLink::Kind::WorkOrder ? kWorkOrderKind : kDeliveryKind,
                     l.document,
                     l.code,
                     l.specification,
                     l.process,
                     text::numberText(l.ordered),
                     text::numberText(l.received),
                     QString::number(l.lineNo)}
      .join(kFieldSeparator);
}

std::optional<SourceLink> parseSourceLink(const QString& text) {
  const QStringList f = text.split(kFieldSeparator);
  // The size test guards the indexes up to 7. An empty text splits into one empty field and so
  // yields nothing; fields after the eighth are ignored.
  if (f.size() < 8 || (f[0] != kWorkOrderKind && f[0] != kDeliveryKind)) return std::nullopt;
  SourceLink l;
  l.kind = f[0] == kWorkOrderKind ? SourceLink::Kind::WorkOrder : SourceLink::Kind::Delivery;
  l.document = f[1];
  l.code = f[2];
  l.specification = f[3];
  l.process = f[4];
  l.ordered = text::readNumber(f[5]);
  l.received = text::readNumber(f[6]);
  // Clamped, not cast, since converting a floating-point value outside the range of int is
  // undefined.
  l.lineNo = text::clampToInt<int>(text::readNumber(f[7]));
  return l;
}

MarkedRows MarkSourceLines(SaveRun& run, const std::vector<documents::LinkedLine>& lines, const QString& receiptNo,
                           double fullShare) {
  MarkedRows marked;
  for (const documents::LinkedLine& line : lines) {
    const std::optional<SourceLink> link = parseSourceLink(line.link);
    if (!link) continue;
    const bool workOrder = link->kind == SourceLink::Kind::WorkOrder;
    // The line itself, by its document and number: a twin line of the same product stays unmarked.
    const QString table = workOrder ? run.table(&Session::gConnAddDoc, kWorkOrderLines)
                                    : run.table(&Session::gConnSubTrade, kDeliveryLines);
    const QString listColumn = workOrder ? QStringLiteral("單號1") : QStringLiteral("單號");
    // The list is read afresh for every receipt line, so two lines taking from the same source
    // line add their marks one after the other and neither overwrites the other's.
    const db::Recordset found = run.query(QStringLiteral("SELECT rowid, ") + listColumn + QStringLiteral(" FROM ") + table +
                                              QStringLiteral(" WHERE 編號 = ? AND 項次 = ? AND 品號 = ? LIMIT 1"),
                                          {link->document, link->lineNo, link->code});
    // Document, line number and product must all still match. Otherwise nothing is written and the
    // row stays out of the result, which tells the caller that this line was not marked.
    if (found.isEmpty()) continue;
    const QString list = NzStr(found.value(0, 1));
    if (workOrder) {
      // The received total comes from the link record, not from the database. With 100 ordered and
      // a share of 0.75, 75 received gets the full mark and 74 the partial one.
      const bool full = link->received >= link->ordered * fullShare;
      run.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET 單號1 = ? WHERE rowid = ?"),
                  {documents::appendMark(list, kWorkOrderMark, receiptNo, full), found.value(0, 0)});
      marked.workOrders.push_back(line.row);
    } else {
      const bool full = link->received >= link->ordered;
      // Only this receipt line's quantity is added; the record's total also holds what came in
      // earlier and would count it twice. Without IFNULL a first receipt would leave NULL, as NULL
      // plus a number is NULL.
      run.execute(QStringLiteral("UPDATE ") + table +
                      QStringLiteral(" SET 單號 = ?, 已交量 = IFNULL(已交量, 0) + ? WHERE rowid = ?"),
                  {documents::appendMark(list, kDeliveryMark, receiptNo, full), line.quantity, found.value(0, 0)});
      marked.deliveries.push_back(line.row);
    }
  }
  return marked;
}

// Writes nothing, so the user can still back out. A plan without lines is a normal result and
// differs from nullopt, which tells the caller to stop.
std::optional<SourceUnmarks> planSourceUnmarks(const std::vector<RemovedLine>& removed, bool workOrders,
                                               bool deliveries, const QString& supplierCode, const QString& receiptNo) {
  SourceUnmarks plan;
  plan.receipt = receiptNo;
  // The lists in the database still show marks that an earlier removed line has spoken for. If a
  // source line holds one mark, the first removed line raises its count to 1 and the second finds
  // 1 < 1 false and goes on to another candidate. Each kind has its own map, as a work order and a
  // delivery might share a number.
  std::map<QString, int> takenWork, takenDelivery;  // the marks planned so far per source line
  const QString mark = QStringLiteral("%委%");  // a first cut; openCandidates keeps the receipt's own marks
  for (const RemovedLine& r : removed) {
    if (workOrders) {
      const db::Recordset rows = openConnection(&Session::gConnAddDoc)
                                     .query(QStringLiteral("SELECT 編號, 項次, 單號1 FROM 託工單明細 WHERE 品號 = ? AND "
                                                           "IFNULL(規格, '') = ? AND IFNULL(加工種類, '') = ? AND 數量 = ? "
                                                           "AND 單號1 LIKE ? ORDER BY 編號, 項次"),
                                            {r.code, r.specification, r.process, r.quantity, mark});
      // The indexes follow the SELECT above: the list is column 2, the line number column 1.
      // Changing the selected columns means changing these too.
      const auto candidates = openCandidates(rows, 2, 1, kWorkOrderMark, receiptNo, r.quantity, takenWork);
      // The first candidate by document and line number is taken without a question. Finding none
      // is no error; the removed line then takes nothing back here.
      if (!candidates.empty()) {
        ++takenWork[key(candidates.front().line)];
        plan.workOrderLines.push_back(candidates.front().line);
      }
    }
    if (deliveries) {
      const db::Recordset rows = openConnection(&Session::gConnSubTrade)
                                     .query(QStringLiteral("SELECT h.編號, h.日期, d.品號, d.品名, d.數量, d.單位, d.項次, d.單號 "
                                                           "FROM 委出單 h JOIN 委出單明細 d ON d.編號 = h.編號 "
                                                           "WHERE h.廠商編號 = ? AND d.品號 = ? AND IFNULL(d.規格, '') = ? "
                                                           "AND IFNULL(d.加工種類, '') = ? AND IFNULL(d.已交量, 0) >= ? "
                                                           "AND d.單號 LIKE ? ORDER BY h.編號, d.項次"),
                                            {supplierCode, r.code, r.specification, r.process, r.quantity, mark});
      // Here the list is column 7 and the line number column 6 of the SELECT.
      const auto candidates = openCandidates(rows, 7, 6, kDeliveryMark, receiptNo, r.quantity, takenDelivery);
      if (candidates.empty()) continue;
      const std::vector<std::pair<int, QString>> shown = {
          {0, r.code}, {1, r.name}, {2, r.specification}, {3, r.process}, {4, text::numberText(r.quantity)},
          {5, r.unit}, {7, QString::number(r.row)}};
      const std::optional<documents::SourceLine> chosen = documents::chooseSourceLineOrDecline(
          QStringLiteral("frmDEntImpDelEd"), QStringLiteral("委出單"), shown, candidates);
      // Declining one question drops the whole plan, lines already chosen included, so a removal
      // is never taken back in part.
      if (!chosen) return std::nullopt;
      // Counted on the line chosen, which need not be the first candidate.
      ++takenDelivery[key(*chosen)];
      plan.deliveryLines.push_back(*chosen);
    }
  }
  return plan;
}

void applySourceUnmarks(SaveRun& run, const SourceUnmarks& plan) {
  if (plan.empty()) return;
  const auto unmark = [&](const QString& table, const QString& listColumn, const documents::MarkForms& forms,
                          const documents::SourceLine& line, bool quantity) {
    const db::Recordset found = run.query(QStringLiteral("SELECT rowid, ") + listColumn + QStringLiteral(" FROM ") + table +
                                              QStringLiteral(" WHERE 編號 = ? AND 項次 = ? LIMIT 1"),
                                          {line.document, line.lineNo});
    // The plan was made before the run, so the line may have gone since; it is then passed over.
    if (found.isEmpty()) return;
    const QString list = NzStr(found.value(0, 1));
    // Without its mark the line must keep its quantity too, or a delivery whose mark was already
    // taken back would lose the quantity a second time.
    if (!documents::holdsMarkOf(list, forms, plan.receipt)) return;
    // Mark and quantity change in one statement, so they cannot drift apart. A work-order line
    // passes 0, which leaves a stored 已交量 as it is.
    run.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + listColumn +
                    QStringLiteral(" = ?, 已交量 = IFNULL(已交量, 0) - ? WHERE rowid = ?"),
                {documents::cutOneMark(list, forms, plan.receipt), quantity ? line.quantity : 0.0, found.value(0, 0)});
  };
  for (const documents::SourceLine& line : plan.workOrderLines)
    unmark(run.table(&Session::gConnAddDoc, kWorkOrderLines), QStringLiteral("單號1"), kWorkOrderMark, line, false);
  for (const documents::SourceLine& line : plan.deliveryLines)
    unmark(run.table(&Session::gConnSubTrade, kDeliveryLines), QStringLiteral("單號"), kDeliveryMark, line, true);
}

void RenameReceiptLinks(SaveRun& run, const QString& from, const QString& to) {
  const auto rename = [&](const QString& table, const QString& listColumn, const documents::MarkForms& forms) {
    // A wide first cut, ignoring case: searching for A1 also finds a list with "委A10". renameMark
    // then decides entry by entry. A NULL list does not match.
    const db::Recordset found = run.query(QStringLiteral("SELECT rowid, ") + listColumn + QStringLiteral(" FROM ") + table +
                                              QStringLiteral(" WHERE instr(upper(") + listColumn +
                                              QStringLiteral("), upper(?)) > 0"),
                                          {from});
    for (const auto& row : found.rows()) {
      const QString list = NzStr(row[1]);
      const QString renamed = documents::renameMark(list, forms, from, to);
      if (renamed == list) continue;  // another receipt's number that holds this one
      run.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + listColumn +
                      QStringLiteral(" = ? WHERE rowid = ?"),
                  {renamed, row[0]});
    }
  };
  rename(run.table(&Session::gConnAddDoc, kWorkOrderLines), QStringLiteral("單號1"), kWorkOrderMark);
  rename(run.table(&Session::gConnSubTrade, kDeliveryLines), QStringLiteral("單號"), kDeliveryMark);
  // The links of a work order and a delivery converted whole into the receipt name it alone.
  run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnAddDoc, QStringLiteral("託工單")) +
                  QStringLiteral(" SET 批轉單號 = ? WHERE 批轉單號 = ?"),
              {QString(kWorkOrderMark.full + to), QString(kWorkOrderMark.full + from)});
  run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnSubTrade, QStringLiteral("委出單")) +
                  QStringLiteral(" SET 批轉單號 = ? WHERE 批轉單號 = ?"),
              {QString(kDeliveryMark.full + to), QString(kDeliveryMark.full + from)});
}

void GiveBackConvertedDelivery(SaveRun& run, const QString& source, const QString& receiptNo,
                               const std::vector<RemovedLine>& receiptLines) {
  // A receipt later converted into notes has "出貨" in its 批轉來源 and would end here, so for such a
  // receipt the link has to come from deliveryMadeInto.
  if (!source.startsWith(kDeliveryMark.full)) return;
  const QString delivery = source.mid(kDeliveryMark.full.size());
  const QString lines = run.table(&Session::gConnSubTrade, kDeliveryLines);
  std::map<QString, int> used;  // the delivery lines given back so far per product, specification and process
  for (const RemovedLine& t : receiptLines) {
    const QString what = text::codeKey(t.code) + kFieldSeparator + t.specification + kFieldSeparator + t.process;
    // Twin lines are paired by position: the first receipt line of a product, specification and
    // process takes OFFSET 0, the second OFFSET 1. The receipt's lines must therefore come in line
    // order. The count rises even when nothing is found, so a third line against two delivery
    // lines asks for OFFSET 2 and is skipped.
    const db::Recordset target = run.query(
        QStringLiteral("SELECT rowid FROM ") + lines +
            QStringLiteral(" WHERE 編號 = ? AND 品號 = ? AND IFNULL(規格, '') = ? AND IFNULL(加工種類, '') = ? "
                           "ORDER BY 項次 LIMIT 1 OFFSET ?"),
        {delivery, t.code, t.specification, t.process, used[what]++});
    if (target.isEmpty()) continue;
    // Floored at 0: with 5 delivered, giving back 8 leaves 0 and not -3.
    run.execute(QStringLiteral("UPDATE ") + lines + QStringLiteral(" SET 已交量 = MAX(0, IFNULL(已交量, 0) - ?) WHERE rowid = ?"),
                {t.quantity, target.value(0, 0)});
  }
  run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnSubTrade, QStringLiteral("委出單")) +
                  QStringLiteral(" SET 批轉單號 = NULL WHERE 編號 = ? AND 批轉單號 = ?"),
              {delivery, QString(kDeliveryMark.full + receiptNo)});
}

QString deliveryMadeInto(const QString& source, const QString& receiptNo) {
  if (source.startsWith(kDeliveryMark.full)) return source;
  if (source.isEmpty()) return {};
  // Searches the link that GiveBackConvertedDelivery empties, so it has to be asked before that.
  const QVariant delivery = openConnection(&Session::gConnSubTrade)
                                .scalar(QStringLiteral("SELECT 編號 FROM 委出單 WHERE 批轉單號 = ? ORDER BY 編號 LIMIT 1"),
                                        {QString(kDeliveryMark.full + receiptNo)});
  // Built in the form of a 批轉來源 naming a delivery, so the caller can pass either result on in the
  // same way.
  return delivery.isNull() ? QString() : kDeliveryMark.full + NzStr(delivery);
}

}  // namespace ganu::purchase::outsourcing
