/*
 * Supplies the work-order import with its lines, the quantity already shipped of each, and the
 * text that ties a taken line to its source. The marks in 單號2 are first reduced to note numbers by
 * markedNotes, and SumShippedQty adds up what those notes hold. These functions read and compute
 * but store nothing.
 */
#include "ganu/sales/delivery/WorkOrderImport.h"

#include <QStringList>
#include <algorithm>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::delivery {

namespace {

// The delivery notes a work-order line's marks name, each once, in their order.
QStringList markedNotes(const QString& marks) {
  QStringList notes;
  // "分出貨A1,出貨A1,出貨A2" gives A1 and A2. An entry with neither prefix is kept whole as a number, and
  // one that is a bare prefix is dropped. The break keeps a second prefix from being cut off the
  // same entry.
  for (QString entry : marks.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    for (const QString& mark : {QStringLiteral("分出貨"), QStringLiteral("出貨")})
      if (entry.startsWith(mark)) {
        entry = entry.mid(mark.size());
        break;
      }
    if (!entry.isEmpty() && !text::holdsCode(notes, entry)) notes << entry;
  }
  return notes;
}

}  // namespace

// A 單號2 beginning "出" excludes the line, while one beginning "分出貨" lets it through, so partly
// shipped lines come back for their remainder. An empty 狀況 counts as 0.
std::vector<WorkOrderLine> ListOpenWorkOrderLines(const QString& customer) {
  // The customer travels as a bound value; with none every work order qualifies.
  const db::Recordset rows = openConnection(&Session::gConnAddDoc).query(
      QStringLiteral("SELECT h.編號, h.廠商名稱, h.日期, d.品號, d.品名, d.規格, d.加工種類, d.數量, d.單位, d.單價, "
                     "d.已交量, d.預交日, d.單號2, d.明細備註 FROM 託工單明細 d JOIN 託工單 h ON h.編號 = d.編號 "
                     "WHERE (IFNULL(d.單號1, '') LIKE '委入%' OR IFNULL(h.狀況, 0) = 0) "
                     "AND IFNULL(d.單號2, '') NOT LIKE '出%' AND IFNULL(d.已交量, 0) > 0 "
                     "AND (? = '' OR h.廠商編號 = ?)"),
      {customer, customer});
  std::vector<WorkOrderLine> lines;
  for (const auto& r : rows.rows())
    lines.push_back({NzStr(r[0]), NzStr(r[1]), qint32(NzNum(r[2])), NzStr(r[3]), NzStr(r[4]), NzStr(r[5]), NzStr(r[6]),
                     NzNum(r[7]), NzStr(r[8]), NzNum(r[9]), NzNum(r[10]), qint32(NzNum(r[11])), NzStr(r[12]),
                     NzStr(r[13])});
  return lines;
}

double SumShippedQty(const QString& marks, const QString& itemName) {
  const QStringList notes = markedNotes(marks);
  // Nothing to sum, and the IN list below would be empty.
  if (notes.isEmpty()) return 0;
  // One statement over every note the marks name (each once).
  db::Params params{itemName};
  for (const QString& note : notes) params.push_back(note);
  // Three notes give "?,?,?". The item name is bound first because its placeholder stands before
  // the list.
  const QString placeholders = QStringList(notes.size(), QStringLiteral("?")).join(QLatin1Char(','));
  return NzNum(openConnection(&Session::gConnTrade)
                   .scalar(QStringLiteral("SELECT SUM(數量) FROM 出貨單明細 WHERE 品名 = ? COLLATE BINARY AND 編號 IN (") +
                               placeholders + QStringLiteral(")"),
                           params));
}

// Completed 100 and shipped 30 propose 70; shipped 120 proposes 0.
double proposedShipment(double completed, double shipped) { return std::max(0.0, completed - shipped); }

// An empty specification or process still takes its place between the line feeds, so the fields
// after it do not shift.
QString workOrderLinkRecord(const WorkOrderLine& line, double shippedInTotal) {
  return QStringList{QStringLiteral("託工"), line.orderNo, line.code, line.spec, line.process,
                     text::numberText(line.quantity), text::numberText(shippedInTotal)}
      .join(QLatin1Char('\n'));
}

}  // namespace ganu::sales::delivery
