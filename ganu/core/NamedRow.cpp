#include "ganu/core/NamedRow.h"

#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveRun.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

namespace ganu {

namespace {

QString insertText(const QString& table, const NamedValues& values) {
  if (values.empty()) throw RuntimeError(5, QStringLiteral("insertRow: ") + table + QStringLiteral(" without a value"));
  QString columns;
  QString marks;
  for (const auto& value : values) {
    if (!columns.isEmpty()) {
      columns += QStringLiteral(", ");
      marks += QStringLiteral(", ");
    }
    columns += db::quoteId(value.first);
    marks += QLatin1Char('?');
  }
  return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") + marks +
         QLatin1Char(')');
}

}  // namespace

void insertRow(SaveRun& run, const QString& table, const NamedValues& values) {
  const QString sql = insertText(table, values);
  db::Params params;
  params.reserve(values.size());
  for (const auto& value : values) params.push_back(value.second);
  run.execute(sql, params);
}

void insertRows(SaveRun& run, const QString& table, const std::vector<NamedValues>& rows) {
  if (rows.empty()) return;
  const NamedValues& first = rows.front();
  db::Statement insert = run.prepare(insertText(table, first));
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
