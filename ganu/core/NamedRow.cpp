#include "ganu/core/NamedRow.h"

#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveRun.h"
#include "platform/db/Statement.h"

namespace ganu {

void insertRow(SaveRun& run, const QString& table, const NamedValues& values) {
  if (values.empty()) throw RuntimeError(5, QStringLiteral("insertRow: ") + table + QStringLiteral(" without a value"));
  db::insertRow(run, table, values);
}

void insertRows(SaveRun& run, const QString& table, const std::vector<NamedValues>& rows) {
  if (rows.empty()) return;
  const NamedValues& first = rows.front();
  if (first.empty()) throw RuntimeError(5, QStringLiteral("insertRows: ") + table + QStringLiteral(" without a value"));
  db::Statement insert = run.prepare(db::namedInsert(table, first).sql);
  for (const NamedValues& row : rows) {
    if (row.size() != first.size())
      throw RuntimeError(5, QStringLiteral("insertRows: ") + table + QStringLiteral(" rows of other columns"));
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i].first != first[i].first)
        throw RuntimeError(5, QStringLiteral("insertRows: ") + table + QStringLiteral(" rows of other columns"));
      insert.bind(int(i) + 1, row[i].second);
    }
    insert.run();
    insert.reset();
  }
}

}  // namespace ganu
