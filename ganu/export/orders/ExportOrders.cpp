/*
 * Stores, deletes and reads the export orders, and stores and deletes the manufacturing orders.
 * Both writers go through writeExportDocument, which finds the line table by adding 明細 to the
 * header table's name. The writing functions work inside the caller's SaveRun and do not finish
 * it, so their statements belong to whatever else the caller does in that run.
 * storedExportOrderLines takes no run and reads through openConnection.
 */
#include "ganu/export/orders/ExportOrders.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/documents/ConversionGuards.h"

namespace ganu::exporting::orders {

using namespace ganu::exporting::common;

// The setting key begins with ExOrder but the two 設定 rows with ExOd; the manufacturing order uses
// ExMk for all three.
ExportNumbering readExportOrderNumbering() {
  return readExportNumbering(QStringLiteral("ExOrderANum"), QStringLiteral("ExOdANumTxt"), QStringLiteral("ExOdANumS"));
}

ExportNumbering readExportMkNumbering() {
  return readExportNumbering(QStringLiteral("ExMkANum"), QStringLiteral("ExMkANumTxt"), QStringLiteral("ExMkANumS"));
}

namespace {

// The header row with its lines numbered 1, 2, 3 ...; `name2` whether the line table keeps 品名2.
void writeExportDocument(SaveRun& run, const QString& table, bool name2, const QString& number,
                         const ExportOrderHeader& header, const std::vector<ExportOrderLine>& lines) {
  // The number is put in front of the caller's columns, so the header must not name 編號 itself.
  NamedValues row{{QStringLiteral("編號"), number}};
  row.insert(row.end(), header.begin(), header.end());
  // The header goes first, so a number already taken fails here before any line is inserted.
  insertRow(run, run.table(&Session::gConnExport, table), row);
  const QString lineTable = run.table(&Session::gConnExport, table + QStringLiteral("明細"));
  int lineNo = 0;
  for (const ExportOrderLine& l : lines) {
    // A null note is stored as a database null, while an empty but non-null one is stored as empty
    // text.
    NamedValues line{{QStringLiteral("編號"), number},
                     {QStringLiteral("項目"), l.item},
                     {QStringLiteral("類型"), l.type},
                     {QStringLiteral("品號"), l.code},
                     {QStringLiteral("品名"), l.name},
                     {QStringLiteral("數量"), l.quantity},
                     {QStringLiteral("單位"), l.unit},
                     {QStringLiteral("單價"), l.price},
                     {QStringLiteral("小計"), l.amount},
                     {QStringLiteral("明細備註"), l.note.isNull() ? QVariant() : QVariant(l.note)},
                     {QStringLiteral("項次"), ++lineNo}};
    // Named only for the export order, as 製造單明細 does not keep this column.
    if (name2) line.emplace_back(QStringLiteral("品名2"), l.name2);
    insertRow(run, lineTable, line);
  }
}

}  // namespace

void writeExportOrder(SaveRun& run, const QString& number, const ExportOrderHeader& header,
                      const std::vector<ExportOrderLine>& lines) {
  writeExportDocument(run, kExportOrderName, true, number, header, lines);
}

void writeManufacturingOrder(SaveRun& run, const QString& number, const ExportOrderHeader& header,
                             const std::vector<ExportOrderLine>& lines) {
  writeExportDocument(run, kExportMkName, false, number, header, lines);
}

void deleteManufacturingOrder(SaveRun& run, const QString& number) {
  // Lines go before their header, so that no line is left without one between the two statements.
  // A number that is not stored deletes nothing and raises no error here.
  for (const QString& table : {QStringLiteral("製造單明細"), QStringLiteral("製造單")})
    run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnExport, table) + QStringLiteral(" WHERE 編號 = ?"),
                {number});
}

void deleteExportOrder(SaveRun& run, const QString& number) {
  run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnExport, QStringLiteral("出訂單明細")) +
                  QStringLiteral(" WHERE 編號 = ?"),
              {number});
  run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnExport, QStringLiteral("出訂單")) +
                  QStringLiteral(" WHERE 編號 = ?"),
              {number});
  // The link is the mark followed by the number: deleting order A001 clears the 批轉單號 of quotations
  // that hold "訂A001".
  documents::unlinkSources(run, &Session::gConnExport, QStringLiteral("出報單"), QStringLiteral("批轉單號"),
                           kOrderMark + number);
}

std::vector<ExportOrderLine> storedExportOrderLines(const QString& number) {
  // The rowid decides between lines with the same 項次, which keeps their order stable.
  const db::Recordset rows = openConnection(&Session::gConnExport)
                                 .query(QStringLiteral("SELECT 項目, 類型, 品號, 品名, 品名2, 單位, 明細備註, 數量, 單價, 小計 "
                                                       "FROM 出訂單明細 WHERE 編號 = ? ORDER BY 項次, rowid"),
                                        {number});
  std::vector<ExportOrderLine> lines;
  // Values are matched by position alone: the SELECT list must follow the member order of
  // ExportOrderLine, seven texts and then three numbers. Two swapped texts would still compile.
  for (const auto& r : rows.rows())
    lines.push_back({NzStr(r[0]), NzStr(r[1]), NzStr(r[2]), NzStr(r[3]), NzStr(r[4]), NzStr(r[5]), NzStr(r[6]),
                     NzNum(r[7]), NzNum(r[8]), NzNum(r[9])});
  return lines;
}

}  // namespace ganu::exporting::orders
