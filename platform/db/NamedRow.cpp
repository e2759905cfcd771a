#include "platform/db/NamedRow.h"

namespace db {

NamedInsert namedInsert(const QString& table, const NamedValues& values) {
  if (values.empty()) throw std::invalid_argument("an inserted row needs one value at least");
  NamedInsert insert;
  QString columns;
  QString marks;
  insert.params.reserve(values.size());
  for (const auto& [column, value] : values) {
    if (!columns.isEmpty()) {
      columns += QStringLiteral(", ");
      marks += QStringLiteral(", ");
    }
    columns += quoteId(column);
    marks += QLatin1Char('?');
    insert.params.push_back(value);
  }
  insert.sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") +
               marks + QLatin1Char(')');
  return insert;
}

}  // namespace db
