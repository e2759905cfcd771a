/*
 * Takes requisition lines into a goods receipt in two steps: a query lists the open ones, then the
 * chosen ones are written into the grid. The receive field joins the steps: the query presets it,
 * and the writer derives quantity, amount, new stock and the link record from it. That hidden
 * record is what the save later reads to mark the requisition line.
 */
#include "ganu/purchase/receipts/RequisitionImport.h"

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/documents/DocumentLines.h"
#include "ganu/purchase/receipts/RequisitionMarks.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::receipts {

std::vector<OpenReqLine> ListOpenReqLines(const QString& supplier) {
  // The supplier is bound twice: an empty name makes the first test true and so switches the
  // filter off. The LIKE test looks only at the start of the mark list.
  const db::Recordset rows = session().gConnAddDoc->query(
      QStringLiteral("SELECT d.廠商, h.編號, h.日期, d.品號, d.品名, d.規格, d.用途, d.數量, d.單位, d.單價, d.小計, "
                     "d.已交量, d.單號, d.明細備註 FROM 請採單 h JOIN 請採單明細 d ON h.編號 = d.編號 "
                     "WHERE (d.單號 IS NULL OR d.單號 = '' OR d.單號 LIKE '分%') AND (? = '' OR d.廠商 = ?) "
                     "ORDER BY h.編號, d.項次"),
      {supplier, supplier});
  std::vector<OpenReqLine> out;
  for (const auto& r : rows.rows()) {
    OpenReqLine l;
    l.supplier = NzStr(r[0]);
    l.requisition = NzStr(r[1]);
    l.date = qint32(text::readNumber(r[2]));
    l.code = NzStr(r[3]);
    l.name = NzStr(r[4]);
    l.specification = NzStr(r[5]);
    l.use = NzStr(r[6]);
    l.ordered = text::readNumber(r[7]);
    l.unit = NzStr(r[8]);
    l.price = text::readNumber(r[9]);
    l.amount = text::readNumber(r[10]);
    l.delivered = text::readNumber(r[11]);
    l.marks = NzStr(r[12]);
    l.note = NzStr(r[13]);
    // With 100 ordered and 40 delivered, 60 is preset.
    l.receive = l.ordered - l.delivered;
    out.push_back(std::move(l));
  }
  return out;
}

int WriteReqLinesToReceipt(grid::FlexGrid& g, int row, const std::vector<OpenReqLine>& lines, bool specInName,
                           int rowHeight) {
  const Session& s = session();
  const documents::LineColumns c;  // the receipt grid's columns, the link record last
  // Every stock is read before a cell changes: a failing read leaves the grid as it was.
  std::vector<double> stocks;
  for (const OpenReqLine& l : lines) stocks.push_back(GetProductStock(l.code));
  int j = std::max(1, row);
  for (size_t i = 0; i < lines.size(); ++i) {
    const OpenReqLine& l = lines[i];
    // Keeps a blank row below the target: with 5 rows and j = 4, one row is added, so row 4 is
    // filled and row 5 stays empty.
    while (j >= g.Rows() - 1) {
      g.setRows(g.Rows() + 1);
      g.setRowHeight(g.Rows() - 1, rowHeight);
    }
    QString name = l.name;
    if (!l.specification.isEmpty()) name += (specInName ? s.gSpecMark : QStringLiteral(" ")) + l.specification;
    const double stock = stocks[i];
    g.setTextMatrix(j, c.lineNo, QString::number(j));
    g.setTextMatrix(j, c.code, l.code);
    g.setTextMatrix(j, c.name, name);
    g.setTextMatrix(j, c.stock, text::numberText(stock));
    g.setTextMatrix(j, c.quantity, grid::formatNumber(l.receive, s.gQtyFmt));
    g.setTextMatrix(j, c.unit, l.unit);
    g.setTextMatrix(j, c.price, grid::formatNumber(l.price, s.gPriceFmt));
    // Computed from the quantity received now, since the requisition's own 小計 need not match it:
    // 60 at 2.5 gives 150.
    g.setTextMatrix(j, c.amount, grid::formatNumber(l.receive * l.price, s.gPriceFmt));
    // Under any other setting the cell keeps what it held.
    if (s.gTNewStock == 0) g.setTextMatrix(j, c.newStock, grid::formatNumber(l.receive + stock, s.gQtyFmt));
    // The last field is the total including this receipt, 40 + 60 = 100 in the example, which
    // MarkReqLines compares with the ordered quantity.
    g.setTextMatrix(j, c.record,
                    requisitionLinkText({l.requisition, l.code, l.specification, l.use, l.ordered,
                                         l.delivered + l.receive}));
    ++j;
  }
  return j;
}

}  // namespace ganu::purchase::receipts
