/*
 * Lists the open work-order and delivery lines a receipt can import, and writes chosen rows into
 * the receipt's grid. Both listings select the same columns in the same order, so readSources can
 * read either result by position, and nameParties then fills in the party name to show. The
 * work-order listing goes on to add up what receipts have already brought in, a step that needs
 * the party name first.
 */
#include "ganu/purchase/outsourcing/ReceiptImports.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

namespace {

// The columns both listings read, in this order, from a header table h and its line table d.
const QString kSourceColumns = QStringLiteral(
    "h.廠商編號, h.廠商名稱, h.編號, h.日期, d.品號, d.品名, d.規格, d.加工種類, d.數量, d.單位, d.單價, d.小計, "
    "d.已交量, d.預交日, d.%1, d.明細備註, d.項次");

// The indexes follow kSourceColumns, so a column added there in the middle shifts those after it.
// r[14] is the one that differs: 單號1 for work orders, 單號 for deliveries.
std::vector<ImportSource> readSources(const db::Recordset& rows) {
  std::vector<ImportSource> out;
  for (const auto& r : rows.rows()) {
    ImportSource s;
    s.partyCode = NzStr(r[0]);
    s.storedName = NzStr(r[1]);
    s.document = NzStr(r[2]);
    s.date = qint64(NzNum(r[3]));
    s.code = NzStr(r[4]);
    s.name = NzStr(r[5]);
    s.specification = NzStr(r[6]);
    s.process = NzStr(r[7]);
    s.quantity = NzNum(r[8]);
    s.unit = NzStr(r[9]);
    s.price = NzNum(r[10]);
    s.amount = NzNum(r[11]);
    s.delivered = NzNum(r[12]);
    s.due = qint64(NzNum(r[13]));
    s.marks = NzStr(r[14]);
    s.note = NzStr(r[15]);
    s.lineNo = text::clampToInt<int>(NzNum(r[16]));
    out.push_back(std::move(s));
  }
  return out;
}

// The party name is looked up once per run of equal codes: the customer's short name, the document's own name, or
// "不詳"; the lines before the first code (no code at all) show none.
void nameParties(std::vector<ImportSource>& sources) {
  // Relies on equal codes standing together: the work orders are sorted by 廠商編號 and the deliveries
  // belong to one processor. Codes A, A, B cost two lookups, whereas A, B, A would cost three.
  QString previousCode, name;
  for (ImportSource& s : sources) {
    if (s.partyCode != previousCode) {
      name = GetShortNameByCode(s.partyCode, QStringLiteral("客戶"));
      if (name.isEmpty()) name = s.storedName;
      if (name.isEmpty()) name = QStringLiteral("不詳");
      previousCode = s.partyCode;
    }
    s.partyName = name;
  }
}

}  // namespace

// A work-order line counts as open while its 單號1 is empty or begins with "委入分"; a line with any
// other mark is left out, as are orders whose 狀況 is 0.
std::vector<ImportSource> ListOpenWorkOrderLines() {
  const db::Recordset rows = openConnection(&Session::gConnAddDoc)
                                 .query(QStringLiteral("SELECT ") + kSourceColumns.arg(QStringLiteral("單號1")) +
                                        QStringLiteral(" FROM 託工單 h JOIN 託工單明細 d ON d.編號 = h.編號 "
                                                       "WHERE (d.單號1 IS NULL OR d.單號1 = '' OR substr(d.單號1, 1, 3) = "
                                                       "'委入分') AND h.狀況 <> 0 ORDER BY h.廠商編號, h.編號, d.項次"));
  std::vector<ImportSource> sources = readSources(rows);
  nameParties(sources);
  // Must follow nameParties, because the receipt lines are matched by partyName, among other
  // values.
  for (ImportSource& s : sources)
    s.received = SumReceivedForWorkOrderLine(s.marks, s.code, s.specification, s.process, s.quantity, s.partyName);
  return sources;
}

// A line is open while something is left to deliver: 100 ordered with 40 delivered is listed, 100
// with 100 is not. NULL quantities count as 0, and an empty processor finds the deliveries that
// have no 廠商編號.
std::vector<ImportSource> ListOpenDeliveryLines(const QString& processor) {
  const db::Recordset rows =
      openConnection(&Session::gConnSubTrade)
          .query(QStringLiteral("SELECT ") + kSourceColumns.arg(QStringLiteral("單號")) +
                     QStringLiteral(" FROM 委出單 h JOIN 委出單明細 d ON d.編號 = h.編號 "
                                    "WHERE IFNULL(h.廠商編號, '') = ? AND IFNULL(d.數量, 0) - IFNULL(d.已交量, 0) > 0 "
                                    "ORDER BY h.編號, d.項次"),
                 {processor});
  std::vector<ImportSource> sources = readSources(rows);
  nameParties(sources);
  return sources;
}

double SumReceivedForWorkOrderLine(const QString& marks, const QString& code, const QString& specification,
                                   const QString& process, double quantity, const QString& customerName) {
  if (marks.isEmpty()) return 0;
  QString numbers = marks;
  // Reduces the marks to bare receipt numbers, wherever the marks stand: "委入分A1,A2" becomes
  // "A1,A2", which gives two queries below.
  numbers.remove(QStringLiteral("委入")).remove(QStringLiteral("分"));
  db::Connection& receipts = openConnection(&Session::gConnSubTrade);
  double total = 0;
  for (const QString& receipt : numbers.split(QLatin1Char(','))) {
    // The receipt line is found by its values, not by a reference to the work order: product,
    // specification, process, ordered quantity, and the customer name expected in 明細備註. If one of
    // them differs, the line is not counted. SUM over no match is NULL, which NzNum adds as 0.
    const db::Recordset sum = receipts.query(
        QStringLiteral("SELECT SUM(已交量) FROM 委入單明細 WHERE 編號 = ? AND 品號 = ? AND IFNULL(規格, '') = ? "
                       "AND IFNULL(加工種類, '') = ? AND 數量 = ? AND IFNULL(明細備註, '') = ?"),
        {receipt, code, specification, process, quantity, customerName});
    if (!sum.isEmpty()) total += NzNum(sum.value(0, 0));
  }
  return total;
}

int WriteReceiptRows(grid::FlexGrid& receipt, int row, const std::vector<ReceiptRow>& rows) {
  // Row 0 holds the headings, so writing starts at row 1 at the earliest.
  int w = std::max(1, row);
  for (const ReceiptRow& r : rows) {
    while (w >= receipt.Rows() - 1) receipt.setRows(receipt.Rows() + 1);
    // The grid has just grown until at least one row follows this one. Three rows written from row
    // 2 of a 3-row grid fill rows 2 to 4, leave 6 rows, and return 5.
    receipt.setTextMatrix(w, 0, QString::number(w));
    // Only the columns named in the row are set; on a row already in use, the others keep their
    // text.
    for (const auto& [col, text] : r.cells) receipt.setTextMatrix(w, col, text);
    ++w;
  }
  return w;
}

}  // namespace ganu::purchase::outsourcing
