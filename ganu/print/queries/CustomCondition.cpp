#include "ganu/print/queries/CustomCondition.h"

#include "ganu/core/ErrorText.h"
#include "platform/services/Services.h"

namespace ganu::queries {

QString customConditionFault(const QString& condition) {
  const QString unclosed = QStringLiteral("自訂查詢語法有未結束的引號或註解。");
  const int n = condition.size();
  for (int i = 0; i < n; ++i) {
    const QChar c = condition[i];
    if (c == QLatin1Char(';'))
      return QStringLiteral("自訂查詢語法只能是一個查詢條件，不可有「;」及其後的敘述。");
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
      // A quoted text or name; a doubled quote stands for itself inside it.
      const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
      int j = i + 1;
      for (;; ++j) {
        if (j >= n) return unclosed;
        if (condition[j] != close) continue;
        if (close != QLatin1Char(']') && j + 1 < n && condition[j + 1] == close) {
          ++j;
          continue;
        }
        break;
      }
      i = j;
    } else if (c == QLatin1Char('-') && i + 1 < n && condition[i + 1] == QLatin1Char('-')) {
      const int end = condition.indexOf(QLatin1Char('\n'), i);
      if (end < 0) break;  // the comment runs to the end; the builder closes it with a line break
      i = end;
    } else if (c == QLatin1Char('/') && i + 1 < n && condition[i + 1] == QLatin1Char('*')) {
      const int end = condition.indexOf(QStringLiteral("*/"), i + 2);
      if (end < 0) return unclosed;
      i = end + 1;
    }
  }
  return {};
}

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
    platform::inform(errorText(e).description, QString());
    return std::nullopt;
  }
}

}  // namespace ganu::queries
