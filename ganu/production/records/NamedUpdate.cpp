/*
 * Builds one UPDATE statement from column and value pairs, with names quoted into the text and
 * values bound as parameters.
 */
#include "ganu/production/records/NamedUpdate.h"

#include "ganu/core/SaveRun.h"
#include "platform/db/Connection.h"

namespace ganu::production {

int updateRow(SaveRun& run, const QString& table, const NamedValues& values, const QString& keyColumn, const QVariant& key) {
  QString sets;
  db::Params params;
  // One more than the values, for the key. An empty value list would leave SET without a column
  // and the statement invalid.
  params.reserve(values.size() + 1);
  for (const auto& [column, value] : values) {
    if (!sets.isEmpty()) sets += QStringLiteral(", ");
    sets += db::quoteId(column) + QStringLiteral(" = ?");
    params.push_back(value);
  }
  params.push_back(key);
  return run.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets + QStringLiteral(" WHERE ") +
                         db::quoteId(keyColumn) + QStringLiteral(" = ?"),
                     params);
}

}  // namespace ganu::production
