#pragma once
#include <QString>
#include <QVariant>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"

// Rows written by column name: each value travels with the name of its column, so that no value can land in its
// neighbour's column, whatever order a table's columns have.

namespace db {

using NamedValues = std::vector<std::pair<QString, QVariant>>;

// The INSERT of one row into `table` with the named columns quoted, and its values in the same order. Throws
// std::invalid_argument for a row without a value: an INSERT needs one column at least.
struct NamedInsert {
  QString sql;
  Params params;
};
NamedInsert namedInsert(const QString& table, const NamedValues& values);

// Inserts one row by column name through anything that executes a statement with its values (a connection, a save
// transaction, a program's save run). Returns what its execute returns.
template <class Run>
auto insertRow(Run& run, const QString& table, const NamedValues& values) {
  const NamedInsert insert = namedInsert(table, values);
  return run.execute(insert.sql, insert.params);
}

}  // namespace db
