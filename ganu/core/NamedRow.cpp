#include "ganu/core/NamedRow.h"

#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveRun.h"
#include "platform/db/Connection.h"

namespace ganu {

void insertRow(SaveRun& run, const QString& table, const NamedValues& values) {
  if (values.empty()) throw RuntimeError(5, QStringLiteral("insertRow: ") + table + QStringLiteral(" without a value"));
  QString columns;
  QString marks;
  db::Params params;
  params.reserve(values.size());
  for (const auto& [column, value] : values) {
    if (!columns.isEmpty()) {
      columns += QStringLiteral(", ");
      marks += QStringLiteral(", ");
    }
    columns += db::quoteId(column);
    marks += QLatin1Char('?');
    params.push_back(value);
  }
  run.execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") +
                  marks + QLatin1Char(')'),
              params);
}

}  // namespace ganu
