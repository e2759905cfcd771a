#pragma once
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/NamedRow.h"
#include "platform/db/Statement.h"

// Rows written by column name: each value travels with the name of its column, so that no value can land in its
// neighbour's column, whatever order a table's columns have.

namespace ganu {

class SaveRun;

using NamedValues = db::NamedValues;

// Inserts one row into `table` (a name as SaveRun::table gives it) inside the run: the column names quoted, every
// value bound as its column takes it (db::valueForColumn: a text in a number column is its number, or fails the
// write). A row without a value fails (RuntimeError 5): an INSERT needs one column at least.
void insertRow(SaveRun& run, const QString& table, const NamedValues& values);

// One prepared INSERT into `table` inside the run, for rows that all name the columns of the first row written, in
// the same order: each row is written as it comes, so a long list need not be gathered first. A row without a
// value, or one that names other columns than the first, fails (RuntimeError 5) before it is written.
class RowInserter {
 public:
  RowInserter(SaveRun& run, QString table) : run_(run), table_(std::move(table)) {}
  void insert(const NamedValues& row) { insert(row.data(), row.size()); }
  void insert(std::initializer_list<NamedValues::value_type> row) { insert(row.begin(), row.size()); }

 private:
  void insert(const NamedValues::value_type* row, size_t count);

  SaveRun& run_;
  QString table_;
  std::vector<QString> columns_;
  std::vector<bool> numberColumns_;  // of columns_, those that take a text as the number it is
  std::optional<db::Statement> statement_;
};

// Inserts the rows into `table` in their order through one statement, as insertRow inserts each: the lines of a
// document, whose every row names the same columns in the same order. None is nothing; a row that names other
// columns than the first fails (RuntimeError 5) before it is written.
void insertRows(SaveRun& run, const QString& table, const std::vector<NamedValues>& rows);

// Updates the row of `table` (a name as SaveRun::table gives it) whose `keyColumn` is `key` inside the run, each
// value set into the column it is named with, as insertRow binds it. Returns the number of rows changed (0: no
// such row).
int updateRow(SaveRun& run, const QString& table, const NamedValues& values, const QString& keyColumn,
              const QVariant& key);

}  // namespace ganu
