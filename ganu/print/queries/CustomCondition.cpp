/*
 * Runs a built search and turns a refusal or a standard exception into a message box and an empty
 * optional. Build errors and empty statements are turned away before the connection is used.
 */
#include "ganu/print/queries/CustomCondition.h"

#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"

namespace ganu::queries {

namespace {

db::Recordset run(db::Connection& connection, const BuiltQuery& built, const QString& orderClause) {
  return connection.query(built.statement.text + orderClause, built.statement.params);
}

}  // namespace

std::optional<db::Recordset> runQuery(db::Connection& connection, const QueryContext& context,
                                      const BuiltQuery& built, const QString& orderClause, int timeLimitMs) {
  if (!built.error.isEmpty()) {
    platform::inform(built.error, QString());
    return std::nullopt;
  }
  if (built.statement.isEmpty()) {
    platform::inform(QStringLiteral("無查詢條件或錯誤!"), QStringLiteral("查詢錯誤"));
    return std::nullopt;
  }
  try {
    if (!built.hasCustomCondition) return run(connection, built, orderClause);
    // The restriction lasts until the end of this scope. The inner handler stands within it
    // because timedOut() must be asked while the object still exists; database errors with another
    // cause are rethrown to the outer handler, which shows their description.
    db::Connection::RestrictedReading restriction(connection, context.statementTables(), timeLimitMs);
    try {
      return run(connection, built, orderClause);
    } catch (const db::Error&) {
      if (!restriction.timedOut()) throw;
      platform::inform(QStringLiteral("查詢超過 %1 秒仍未完成，已停止。請修改自訂查詢語法後再查詢。")
                           .arg(timeLimitMs / 1000.0),
                       QString());
      return std::nullopt;
    }
  } catch (const std::exception& e) {
    platform::showDescription(e);
    return std::nullopt;
  }
}

}  // namespace ganu::queries
