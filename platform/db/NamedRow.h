#pragma once
#include <QByteArray>
#include <QByteArrayView>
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

// Whether a column of the declared type `declared` (as CREATE TABLE gives it) holds numbers: INTEGER or REAL
// affinity ("INTEGER", "REAL", "DOUBLE" ...). A column declared NUMERIC (or DECIMAL, BOOLEAN ...) is one the files
// keep for a number or a free text, such as a delivered quantity counted in a second unit: it takes what it is given.
bool declaresNumberColumn(QByteArrayView declared);

// Which columns of one table hold numbers (declaresNumberColumn), as the schema SQLite keeps for the connection
// says. A column or table it does not find (a view, a misspelt name) is no number column: the write itself then
// fails.
class ColumnKinds {
 public:
  // `table` as SQL names it: 出貨單, "出貨單" or "main"."出貨單".
  ColumnKinds(Connection& connection, const QString& table);
  bool isNumber(const QString& column) const;

 private:
  sqlite3* db_;
  QByteArray schema_;  // empty: every schema, in SQLite's search order
  QByteArray table_;
};

// The value a column is given for `value`. A text bound to a number column is converted as the files' database
// always converted it: a text that is one number (blanks around it, digit groups: " 1,200 ") is stored as that
// number; any other text ("abc", "12abc", "", "1e400") fails the write with a database error
// (SQLITE_MISMATCH) before anything is written, since SQLite itself would keep the text. Other values are
// bound as they are. A figure beyond text::kLargestFigure, given or read from a text, fails the write alike,
// naming the column.
QVariant valueForColumn(const QVariant& value, bool numberColumn, const QString& column);
// The values of one row of `table`, each as valueForColumn gives it for its column.
NamedValues valuesForColumns(Connection& connection, const QString& table, NamedValues values);

// The INSERT of one row into `table` with the named columns quoted, and its values in the same order. Throws
// std::invalid_argument for a row without a value: an INSERT needs one column at least.
struct NamedInsert {
  QString sql;
  Params params;
};
NamedInsert namedInsert(const QString& table, const NamedValues& values);

// The connection a run writes through: a connection itself, a save transaction, a program's save run.
inline Connection& connectionOf(Connection& connection) { return connection; }
template <class Run>
Connection& connectionOf(Run& run) {
  return run.connection();
}

// Inserts one row by column name through anything that executes a statement with its values (a connection, a save
// transaction, a program's save run), each value as its column takes it (valueForColumn). Returns what its
// execute returns.
template <class Run>
auto insertRow(Run& run, const QString& table, const NamedValues& values) {
  const NamedInsert insert = namedInsert(table, valuesForColumns(connectionOf(run), table, values));
  return run.execute(insert.sql, insert.params);
}

}  // namespace db
