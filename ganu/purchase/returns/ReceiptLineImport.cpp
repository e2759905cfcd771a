/*
 * Lists a supplier's goods-receipt lines and writes chosen lines into a return's grid. The two
 * functions share no state: the first only reads, from the trade and master connections, and the
 * second touches only the grid. Turning a listed ReceiptLine into a PurchaseReturnLine is left to
 * the caller.
 */
#include "ganu/purchase/returns/ReceiptLineImport.h"

#include <map>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/documents/PickGrid.h"
#include "platform/db/Connection.h"
#include "platform/errors/NumberedError.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::returns {

// The filter is bound twice: first for the empty test, which lets every receipt through, then as
// the text to find.
std::vector<ReceiptLine> ListReceiptLines(const QString& supplier, qint32 from, qint32 to, const QString& filter) {
  const Session& s = session();
  // instr, not LIKE: a filter holding "%" or "_" matches those characters only.
  const db::Recordset rows = s.gConnTrade->query(
      QStringLiteral("SELECT h.編號, h.日期, d.品號, d.品名, d.數量, d.單位, d.單價, d.小計, d.單號, d.項次 "
                     "FROM 進貨單明細 d JOIN 進貨單 h ON d.編號 = h.編號 "
                     "WHERE h.日期 BETWEEN ? AND ? AND h.廠商編號 = ? AND (? = '' OR instr(h.編號, ?) > 0) "
                     "ORDER BY h.日期 DESC, h.編號, d.項次"),
      {from, to, supplier, filter, filter});
  std::vector<ReceiptLine> out;
  // Each product's stock is read once, however many listed lines carry it.
  std::map<QString, std::optional<double>> stocks;
  const auto stockOf = [&](const QString& code) -> std::optional<double> {
    const auto known = stocks.find(code);
    if (known != stocks.end()) return known->second;
    const QVariant stock = s.gConnMaster->scalar(QStringLiteral("SELECT 庫存 FROM 產品 WHERE 編號 = ?"), {code});
    // A product that was not found is remembered as nullopt too, so it is not queried again.
    return stocks[code] = stock.isValid() ? std::optional<double>(NzNum(stock)) : std::nullopt;
  };
  for (const auto& r : rows.rows()) {
    ReceiptLine l;
    // The indexes follow the order of the SELECT list.
    l.receipt = NzStr(r[0]);
    l.date = qint32(text::readNumber(r[1]));
    l.code = NzStr(r[2]);
    l.name = NzStr(r[3]);
    l.received = text::readNumber(r[4]);
    l.unit = NzStr(r[5]);
    l.price = text::readNumber(r[6]);
    l.amount = text::readNumber(r[7]);
    l.link = NzStr(r[8]);
    l.lineNo = NzStr(r[9]);
    if (s.gTNewStock == 0) l.stock = stockOf(l.code);
    out.push_back(std::move(l));
  }
  return out;
}

int WriteReturnedLines(grid::FlexGrid& g, int row, const std::vector<PurchaseReturnLine>& lines) {
  // A row below 1 is raised to 1, which protects the caption row.
  const int first = std::max(1, row);
  // With row 5, three lines and a 6-row grid, end is 8 and 9 rows are needed: lines go to rows 5
  // to 7 and row 8 stays blank.
  const int end = first + int(lines.size());
  // Writing the grid's last row adds one blank row after it: the rows needed, before any cell changes.
  const int rows = std::max(g.Rows(), end + 1);
  if (rows > kMaxReturnRows)
    throw platform::NumberedError(6, QStringLiteral("溢位"));
  const int oldRows = g.Rows();
  if (rows > oldRows) {
    // New rows copy the height of the last existing row, read before the grid grows.
    const int height = g.RowHeight(oldRows - 1);
    g.setRows(rows);
    for (int r = oldRows; r < rows; ++r) g.setRowHeight(r, height);
  }
  int j = first;
  for (const PurchaseReturnLine& l : lines) {
    // The last trade cell is the stock left after the return: 10 in stock and 3 sent back shows 7.
    const QStringList cells =
        QStringList{QString::number(j)} +
        documents::tradeLineCells({l.code, l.name, l.unit, l.stock, l.quantity, l.price, l.amount, l.stock - l.quantity}) +
        QStringList{l.marks};
    for (int c = 0; c < cells.size(); ++c) g.setTextMatrix(j, c, cells[c]);
    ++j;
  }
  return j;
}

}  // namespace ganu::purchase::returns
