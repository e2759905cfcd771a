/*
 * Turns the result of a query into one text per row, in result order; a query that finds no row
 * gives an empty list.
 */
#include "tests/support/RowTexts.h"

#include "ganu/core/InputFilters.h"

namespace ganu::test {

QStringList rowTexts(db::Connection& connection, const QString& sql, const db::Params& params, QChar separator) {
  QStringList out;
  const db::Recordset rows = connection.query(sql, params);
  for (const auto& row : rows.rows()) {
    QStringList cells;
    for (const QVariant& v : row) cells << NzStr(v);
    out << cells.join(separator);
  }
  return out;
}

}  // namespace ganu::test
