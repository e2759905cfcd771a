#include "ganu/export/orders/ExportOrders.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/documents/ConversionGuards.h"

namespace ganu::exporting {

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
  QStringList columns{QStringLiteral("編號")};
  db::Params values{number};
  for (const auto& [column, value] : header) {
    columns << db::quoteId(column);
    values.push_back(value);
  }
  const QString marks = QStringLiteral("?,").repeated(int(values.size())).chopped(1);
  run.execute(QStringLiteral("INSERT INTO ") + run.table(&Session::gConnExport, table) + QStringLiteral(" (") +
                  columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + marks + QLatin1Char(')'),
              values);
  const QString insertLine =
      QStringLiteral("INSERT INTO ") + run.table(&Session::gConnExport, table + QStringLiteral("明細")) +
      (name2 ? QStringLiteral(" (編號, 項目, 類型, 品號, 品名, 數量, 單位, 單價, 小計, 明細備註, 項次, 品名2) "
                              "VALUES (?,?,?,?,?,?,?,?,?,?,?,?)")
             : QStringLiteral(" (編號, 項目, 類型, 品號, 品名, 數量, 單位, 單價, 小計, 明細備註, 項次) "
                              "VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
  int lineNo = 0;
  for (const ExportOrderLine& l : lines) {
    db::Params line{number, l.item, l.type, l.code, l.name, l.quantity, l.unit, l.price, l.amount,
                    l.note.isNull() ? QVariant() : QVariant(l.note), ++lineNo};
    if (name2) line.push_back(l.name2);
    run.execute(insertLine, line);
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
  documents::unlinkSources(run, &Session::gConnExport, QStringLiteral("出報單"), QStringLiteral("批轉單號"),
                           kOrderMark + number);
}

std::vector<ExportOrderLine> storedExportOrderLines(const QString& number) {
  const db::Recordset rows = openConnection(&Session::gConnExport)
                                 .query(QStringLiteral("SELECT 項目, 類型, 品號, 品名, 品名2, 單位, 明細備註, 數量, 單價, 小計 "
                                                       "FROM 出訂單明細 WHERE 編號 = ? ORDER BY 項次, rowid"),
                                        {number});
  std::vector<ExportOrderLine> lines;
  for (const auto& r : rows.rows())
    lines.push_back({NzStr(r[0]), NzStr(r[1]), NzStr(r[2]), NzStr(r[3]), NzStr(r[4]), NzStr(r[5]), NzStr(r[6]),
                     NzNum(r[7]), NzNum(r[8]), NzNum(r[9])});
  return lines;
}

}  // namespace ganu::exporting
