#pragma once
// SQLite's plan of a statement, one step a line, as EXPLAIN QUERY PLAN tells it: for tests that a query finds its
// rows through an index rather than reading a whole table.
#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"

namespace ganu::test {

inline QString queryPlan(db::Connection& c, const QString& sql, const db::Params& params) {
  const db::Recordset plan = c.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params);
  QStringList steps;
  for (int i = 0; i < plan.rowCount(); ++i) steps << plan.value(i, 3).toString();
  return steps.join(QLatin1Char('\n'));
}

}  // namespace ganu::test
