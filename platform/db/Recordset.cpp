/*
 * Reads by name resolve to an index and end in one bounds-checked accessor, which the cursor
 * operators in the header share.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Error.h"
#include "platform/text/CodeKey.h"

namespace db {

Recordset::Recordset(QStringList columns, std::vector<std::vector<QVariant>> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {}

int Recordset::columnIndex(const QString& name) const {
  // Exact match first: the usual case, and the only one for Chinese names; then without regard to case.
  const int n = static_cast<int>(columns_.size());
  for (int c = 0; c < n; ++c)
    if (columns_[c] == name) return c;
  // An exact match further right beats this one: with columns "ID", "id", asking for "id" gives 1.
  // Among equals the leftmost wins.
  for (int c = 0; c < n; ++c)
    if (text::codesEqual(columns_[c], name)) return c;
  return -1;
}

const QVariant& Recordset::value(int row, int column) const {
  // Also catches the cursor past the end: with 3 rows, position 3 throws, as does position 0 on an
  // empty set.
  if (row < 0 || row >= rowCount())
    throw Error(ErrNoCurrentRow, QStringLiteral("No current row (row %1 of %2).").arg(row).arg(rowCount()));
  if (column < 0 || column >= columnCount())
    throw Error(ErrUnknownColumn, QStringLiteral("No column number %1.").arg(column));
  // The check above counts column names, so each row must hold as many values.
  return rows_[row][column];
}

const QVariant& Recordset::value(int row, const QString& column) const {
  const int c = columnIndex(column);
  if (c < 0) throw Error(ErrUnknownColumn, QStringLiteral("No column named %1.").arg(column));
  return value(row, c);
}

}  // namespace db
