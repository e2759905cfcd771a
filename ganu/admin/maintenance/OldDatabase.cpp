/*
 * Reads values from old rows and keeps whole tables in memory. OldRow's readers go through at(),
 * so a missing column throws while a null value reads as "" or 0.
 */
#include "ganu/admin/maintenance/OldDatabase.h"

#include "platform/db/Error.h"
#include "platform/text/Numbers.h"

namespace ganu::admin::maintenance {

const QVariant& OldRow::at(const QString& column) const {
  const auto it = values.find(column);
  if (it == values.end()) throw db::Error(3265, QStringLiteral("在集合中找不到項目 %1。").arg(column));
  return it->second;
}

QString OldRow::text(const QString& column) const {
  const QVariant& v = at(column);
  return v.isNull() ? QString() : v.toString();
}

double OldRow::number(const QString& column) const {
  const QVariant& v = at(column);
  if (v.isNull()) return 0;
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (ok) return d;
  // Reached only for values QVariant cannot convert itself.
  return text::readNumber(v.toString());
}

QStringList MemoryDatabase::tables() { return order_; }

std::vector<OldRow> MemoryDatabase::rows(const QString& table) {
  const auto it = tables_.find(table);
  if (it == tables_.end()) throw db::Error(3078, QStringLiteral("找不到輸入資料表或查詢 '%1'。").arg(table));
  return it->second;
}

void MemoryDatabase::add(const QString& table, std::map<QString, QVariant> row) {
  addTable(table);
  tables_[table].push_back(OldRow{std::move(row)});
}

void MemoryDatabase::addTable(const QString& table) {
  // The map sorts by name, so order_ keeps the order of adding; this test stops a table from being
  // listed twice.
  if (!tables_.count(table)) {
    tables_[table];
    order_ << table;
  }
}

}  // namespace ganu::admin::maintenance
