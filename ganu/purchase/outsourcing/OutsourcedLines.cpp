/*
 * Reads the process choices through the production connection and a routing step's unit price
 * through the master connection, keeping nothing between calls.
 */
#include "ganu/purchase/outsourcing/OutsourcedLines.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"

namespace ganu::purchase::outsourcing {

QString processTypeList() {
  QString list;
  db::Connection& production = openConnection(&Session::gConnProd);
  if (production.tableExists(QStringLiteral("加工項目"))) {
    const db::Recordset items = production.query(QStringLiteral("SELECT 名稱 FROM 加工項目 ORDER BY 編號"));
    for (const auto& item : items.rows()) list += NzStr(item[0]) + QLatin1Char('|');
  }
  // The window constructor chops exactly these two characters for a kind without a blank entry;
  // without the table they are the whole list.
  return list + QStringLiteral(" |");
}

double processPrice(const QString& code, const QString& process) {
  // Of several matching steps the lowest 項次 wins, then the lowest rowid.
  const db::Recordset step = openConnection(&Session::gConnMaster)
                                 .query(QStringLiteral("SELECT 價格, 數量 FROM 產品加工流程 WHERE 編號 = ? AND 加工流程 = ? "
                                                       "ORDER BY 項次, rowid LIMIT 1"),
                                        {code, process});
  if (step.isEmpty()) return 0;
  const double quantity = NzNum(step.value(0, 1));
  // A 價格 of 150 for 數量 100 gives 1.5.
  return quantity == 0 ? 0 : NzNum(step.value(0, 0)) / quantity;
}

}  // namespace ganu::purchase::outsourcing
