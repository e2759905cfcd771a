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

}  // namespace ganu
