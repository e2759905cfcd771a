#pragma once
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "platform/db/NamedRow.h"

// Rows written by column name: each value travels with the name of its column, so that no value can land in its
// neighbour's column, whatever order a table's columns have.

namespace ganu {

class SaveRun;

using NamedValues = db::NamedValues;

// Inserts one row into `table` (a name as SaveRun::table gives it) inside the run: the column names quoted, every
// value bound. A row without a value fails (RuntimeError 5): an INSERT needs one column at least.
void insertRow(SaveRun& run, const QString& table, const NamedValues& values);

// Inserts the rows into `table` in their order through one statement, as insertRow inserts each: the lines of a
// document, whose every row names the same columns in the same order. None is nothing; a row that names other
// columns than the first fails (RuntimeError 5) before it is written.
void insertRows(SaveRun& run, const QString& table, const std::vector<NamedValues>& rows);

}  // namespace ganu
