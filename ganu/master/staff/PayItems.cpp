/*
 * Builds the pay-item list of an employee and stores it again. Listing the types comes first,
 * filling then lays the stored rows over them, and writing replaces the stored rows by the whole
 * list; the item name is what ties a type to its stored row.
 */
#include "ganu/master/staff/PayItems.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/text/Numbers.h"

namespace ganu::staff {

namespace {

// The first letter of the code selects the types and the caller supplies the sign; NOCASE lets a
// code such as "a01" count under "A".
void listTypes(db::Connection& other, const QString& initial, const QString& sign, std::vector<PayItem>& items) {
  const db::Recordset r = other.query(
      QStringLiteral("SELECT 薪資科目, 類別, 計稅 FROM 薪資科目 WHERE substr(代碼, 1, 1) = ? COLLATE NOCASE "
                     "ORDER BY 代碼"),
      {initial});
  for (int i = 0; i < r.rowCount(); ++i) {
    if (r.value(i, 0).isNull()) continue;
    items.push_back({r.value(i, 0).toString(), NzStr(r.value(i, 1)), NzNum(r.value(i, 2)) != 0, sign, {}});
  }
}

}  // namespace

std::vector<PayItem> listPayItemTypes(db::Connection& other) {
  std::vector<PayItem> items;
  listTypes(other, QStringLiteral("A"), QStringLiteral("+"), items);
  listTypes(other, QStringLiteral("B"), QStringLiteral("-"), items);
  return items;
}

// The stored rows are read once and searched for each item; if a name is stored twice, the row
// read first wins.
void fillStoredPayItems(std::vector<PayItem>& items, db::Connection& master, const QString& code) {
  const db::Recordset r =
      master.query(QStringLiteral("SELECT 薪資科目, 類別, 計稅, 加扣, 金額 FROM 員工薪資 WHERE 編號 = ?"), {code});
  for (PayItem& item : items) {
    for (int i = 0; i < r.rowCount(); ++i) {
      if (NzStr(r.value(i, 0)) != item.name) continue;
      item.category = NzStr(r.value(i, 1));
      item.taxable = NzNum(r.value(i, 2)) != 0;
      item.sign = NzStr(r.value(i, 3));
      item.amount = text::numberText(NzNum(r.value(i, 4)));
      break;
    }
  }
}

// The delete and the inserts share the caller's run. Since everything stored goes first, an item
// missing from the list loses its row: pass the full list, not only the changed items.
void writePayItems(SaveRun& run, const QString& code, const std::vector<PayItem>& items) {
  const QString table = run.table(&Session::gConnMaster, QStringLiteral("員工薪資"));
  run.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {code});
  for (const PayItem& item : items)
    insertRow(run, table,
              {{QStringLiteral("編號"), code},
               {QStringLiteral("薪資科目"), item.name},
               {QStringLiteral("類別"), item.category},
               {QStringLiteral("計稅"), item.taxable ? 1 : 0},
               {QStringLiteral("加扣"), item.sign},
               {QStringLiteral("金額"), text::readNumber(item.amount)}});
}

}  // namespace ganu::staff
