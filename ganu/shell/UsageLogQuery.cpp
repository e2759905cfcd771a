/*
 * Builds the usage-log search as one SQL text that gains a condition for each optional filter
 * field that is filled in, then runs it on the log connection, newest entries first.
 */
#include "ganu/shell/UsageLogQuery.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"

namespace ganu::shell {

namespace {

QString startOfDay(const QDate& day) {
  return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

}  // namespace

db::Recordset queryUsageLog(const UsageLogFilter& filter) {
  QString sql =
      QStringLiteral("SELECT 日期 AS 日期時間, 使用者, 使用功能, 使用項目, 備註 FROM ALRec WHERE 日期 BETWEEN ? AND ?");
  // Each "?" takes the next value, so params must grow in the same order as the SQL text. The
  // upper bound is the start of the day after filter.to: 5 March gives 6 March 00:00:00, which
  // takes in the whole of 5 March.
  db::Params params{startOfDay(filter.from), startOfDay(filter.to.addDays(1))};
  if (!filter.user.isEmpty()) {
    sql += QStringLiteral(" AND 使用者 = ?");
    params.emplace_back(filter.user);
  }
  if (!filter.function.isEmpty()) {
    sql += QStringLiteral(" AND 使用功能 LIKE ? ESCAPE '\\'");
    params.emplace_back(LikeContainsPattern(filter.function));
  }
  if (!filter.action.isEmpty()) {
    sql += QStringLiteral(" AND 使用項目 = ?");
    params.emplace_back(filter.action);
  }
  sql += QStringLiteral(" ORDER BY 日期 DESC");
  return openConnection(&Session::gConnLog).query(sql, params);
}

// The first seven are the rights columns of the user printout, in the same order.
const QStringList& usageLogActions() {
  static const QStringList actions = {QStringLiteral("執行"), QStringLiteral("新增"), QStringLiteral("修改"),
                                      QStringLiteral("刪除"), QStringLiteral("查詢"), QStringLiteral("列印"),
                                      QStringLiteral("設定"), QStringLiteral("存檔")};
  return actions;
}

}  // namespace ganu::shell
