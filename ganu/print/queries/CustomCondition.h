#pragma once
#include <QString>
#include <optional>

#include "ganu/print/queries/QueryBuilder.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace ganu::queries {

// How long a search with a custom condition may run before it is stopped.
inline constexpr int kCustomConditionTimeLimitMs = 3000;

// Runs a search: the built statement followed by the sort clause, on the query's connection. A statement that
// carries a custom condition runs under restricted reading (only the query's own tables, nothing written, a time
// limit). Nothing to run shows "無查詢條件或錯誤!" titled "查詢錯誤"; a value that cannot be compared, a refused or
// failing statement and a run stopped at the time limit show their description with an empty title. Gives the
// rows, or nothing after a box.
std::optional<db::Recordset> runQuery(db::Connection& connection, const QueryContext& context,
                                      const BuiltQuery& built, const QString& orderClause,
                                      int timeLimitMs = kCustomConditionTimeLimitMs);

}  // namespace ganu::queries
