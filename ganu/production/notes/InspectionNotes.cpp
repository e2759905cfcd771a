#include "ganu/production/notes/InspectionNotes.h"

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/grid/NumberFormat.h"

namespace ganu::production {

double defectValue(double price, double defective) { return price * defective; }

QString inspectionRatioText(double sampled, double defective, const QString& quantityFormat) {
  return grid::formatNumber(sampled == 0 ? 0.0 : 100.0 * defective / sampled, quantityFormat);
}

void writeInspectionLines(SaveRun& run, const QString& number, const std::vector<InspectionLine>& lines) {
  const QString table = run.table(&Session::gConnAddDoc, QStringLiteral("驗貨單明細"));
  run.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {number});
  db::Statement insert =
      run.prepare(QStringLiteral("INSERT INTO ") + table +
                  QStringLiteral(" (編號, 項次, 品號, 品名, 單價, 驗貨量, 單位, 抽驗量, 不良量, 不良小計, 狀況) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  for (const InspectionLine& l : lines) {
    if (l.code.isEmpty()) continue;
    const QVariant values[] = {number,   l.lineNo,  l.code,      l.name,          l.price,  l.inspected,
                               l.unit,   l.sampled, l.defective, l.defectValue,   l.verdict};
    insert.reset();
    for (int i = 0; i < 11; ++i) insert.bind(i + 1, values[i]);
    insert.run();
  }
}

std::vector<InspectionLine> readInspectionLines(const QString& number) {
  const db::Recordset rows = openConnection(&Session::gConnAddDoc)
                                 .query(QStringLiteral("SELECT 項次, 品號, 品名, 單價, 驗貨量, 單位, 抽驗量, 不良量, 不良小計, 狀況 "
                                                       "FROM 驗貨單明細 WHERE 編號 = ? ORDER BY 項次, rowid"),
                                        {number});
  std::vector<InspectionLine> lines;
  for (int r = 0; r < rows.rowCount(); ++r) {
    InspectionLine l;
    l.lineNo = int(rows.value(r, 0).toLongLong());
    l.code = rows.value(r, 1).toString();
    l.name = rows.value(r, 2).toString();
    l.price = rows.value(r, 3).toDouble();
    l.inspected = rows.value(r, 4).toDouble();
    l.unit = rows.value(r, 5).toString();
    l.sampled = rows.value(r, 6).toDouble();
    l.defective = rows.value(r, 7).toDouble();
    l.defectValue = rows.value(r, 8).toDouble();
    l.verdict = rows.value(r, 9).toString();
    lines.push_back(std::move(l));
  }
  return lines;
}

}  // namespace ganu::production
