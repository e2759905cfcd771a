#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

// Which jobs the scheduling grid lists and in which order. A query travels and is stored (setting MRPSQL) as the
// chosen conditions, never as statement text: the statement is built afresh from them each time, with every value
// bound as a parameter and only the job table's own columns named.

namespace polt {

// One condition on a column of Mark: op is "=", ">", "<", "contains" or "between" (value to value2). Text
// columns compare as text, the number columns as numbers, DvrDate by its day ("yyyy/MM/dd" or a ROC text).
struct JobCondition {
  QString column;
  QString op;
  QString value;
  QString value2;
  bool operator==(const JobCondition&) const = default;
};

struct JobQuery {
  std::vector<JobCondition> conditions;  // up to four
  bool joinWithOr = false;
  // The start condition: startColumn at least startValue; empty: none.
  QString startColumn;
  QString startValue;
  // The sort column; empty: the table's stored order.
  QString sortColumn;
  bool operator==(const JobQuery&) const = default;

  // The quick product search: product code and/or name containing the typed texts (empty ones are left out).
  static JobQuery productSearch(const QString& code, const QString& name, bool joinWithOr);
  // The stored form (a JSON text) and back. A text that is not a stored query (an older statement text, damage)
  // gives none; the caller then lists the whole table.
  QString storedText() const;
  static std::optional<JobQuery> fromStoredText(const QString& text);
};

// The WHERE and ORDER BY of a query over Mark, with its parameters. Conditions on names that are no column of
// Mark, or with operators other than the five, are dropped.
struct BuiltJobQuery {
  QString where;    // "" or " WHERE ..."
  QString orderBy;  // " ORDER BY ..."
  db::Params params;
};
BuiltJobQuery buildJobQuery(const JobQuery& query);

// Whether a typed value can stand in a condition on `column`: any text for the text columns, one number for the
// number columns, a day for DvrDate (ROC text, six or seven ROC digits, or yyyy/MM/dd).
bool conditionValueReadable(const QString& column, const QString& value);

// The query the grid lists when its window opens without one handed over: the stored MRPSQL, else the whole table.
JobQuery storedJobQuery();
void storeJobQuery(const JobQuery& query);

}  // namespace polt
