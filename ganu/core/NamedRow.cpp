/*
 * Builds INSERT and UPDATE statements from pairs of column name and value and runs them inside a
 * save run. A single row goes straight to the db layer. A series goes through RowInserter, which
 * takes its statement and columns from the first row and holds each later row to them; insertRows
 * is a plain loop over it.
 */
#include "ganu/core/NamedRow.h"

#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "platform/db/Statement.h"

namespace ganu {

void insertRow(SaveRun& run, const QString& table, const NamedValues& values) {
  if (values.empty()) throw RuntimeError(5, QStringLiteral("insertRow: ") + table + QStringLiteral(" without a value"));
  db::insertRow(run, table, values);
}

void RowInserter::insert(const NamedValues::value_type* row, size_t count) {
  if (!statement_) {
    if (count == 0) throw RuntimeError(5, QStringLiteral("insertRows: ") + table_ + QStringLiteral(" without a value"));
    statement_.emplace(run_.prepare(db::namedInsert(table_, NamedValues(row, row + count)).sql));
    columns_.reserve(count);
    numberColumns_.reserve(count);
    // The column kinds are read once, with the first row; later rows use the stored flags.
    const db::ColumnKinds kinds(run_.connection(), table_);
    for (size_t i = 0; i < count; ++i) {
      columns_.push_back(row[i].first);
      numberColumns_.push_back(kinds.isNumber(row[i].first));
    }
  }
  // Must come before the loops below, which index columns_ by the row's own count and would run
  // past its end for a longer row.
  if (count != columns_.size())
    throw RuntimeError(5, QStringLiteral("insertRows: ") + table_ + QStringLiteral(" rows of other columns"));
  for (size_t i = 0; i < count; ++i)
    // A name from the same literal as the first row's shares its text: equal without comparing.
    if ((row[i].first.constData() != columns_[i].constData() || row[i].first.size() != columns_[i].size()) &&
        row[i].first != columns_[i])
      throw RuntimeError(5, QStringLiteral("insertRows: ") + table_ + QStringLiteral(" rows of other columns"));
  // Statement parameters count from 1, so row[0] binds to parameter 1.
  for (size_t i = 0; i < count; ++i)
    statement_->bind(int(i) + 1, db::valueForColumn(row[i].second, numberColumns_[i], columns_[i]));
  statement_->run();
  // Makes the statement ready for the next row's values.
  statement_->reset();
}

void insertRows(SaveRun& run, const QString& table, const std::vector<NamedValues>& rows) {
  RowInserter inserter(run, table);
  for (const NamedValues& row : rows) inserter.insert(row);
}

int updateRow(SaveRun& run, const QString& table, const NamedValues& values, const QString& keyColumn,
              const QVariant& key) {
  QString sets;
  db::Params params;
  params.reserve(values.size() + 1);
  for (const auto& [column, value] : db::valuesForColumns(run.connection(), table, values)) {
    if (!sets.isEmpty()) sets += QStringLiteral(", ");
    sets += db::quoteId(column) + QStringLiteral(" = ?");
    params.push_back(value);
  }
  // The key goes last because its "?" follows those of the SET list: with two values, parameters 1
  // and 2 are set and 3 selects the row.
  params.push_back(key);
  return run.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets + QStringLiteral(" WHERE ") +
                         db::quoteId(keyColumn) + QStringLiteral(" = ?"),
                     params);
}

}  // namespace ganu
