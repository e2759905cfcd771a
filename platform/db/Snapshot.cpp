#include "platform/db/Snapshot.h"

#include <algorithm>
#include <optional>

#include "platform/db/Error.h"

namespace db {

namespace {

bool isNullValue(const QVariant& v) {
  return v.typeId() == QMetaType::UnknownType || v.typeId() == QMetaType::Nullptr;
}

bool isNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
      return true;
    default:
      return false;
  }
}

// Equality as find() means it: numbers by value, everything else as text without regard to case.
bool sameValue(const QVariant& a, const QVariant& b) {
  const bool aNull = isNullValue(a), bNull = isNullValue(b);
  if (aNull || bNull) return aNull && bNull;
  if (isNumber(a) && isNumber(b)) {
    const bool aReal = a.typeId() == QMetaType::Double || a.typeId() == QMetaType::Float;
    const bool bReal = b.typeId() == QMetaType::Double || b.typeId() == QMetaType::Float;
    if (!aReal && !bReal) return a.toLongLong() == b.toLongLong();
    return a.toDouble() == b.toDouble();
  }
  return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

Error noCurrentRow() { return Error(ErrNoCurrentRow, QStringLiteral("Either BOF or EOF is True, or there is no current row.")); }

Error rowChanged() {
  return Error(ErrRowChanged,
               QStringLiteral("The row was not written: it was changed or deleted by another user since it was read."));
}

}  // namespace

Snapshot Snapshot::open(Connection& connection, const QString& table, const QString& where, const QString& orderBy,
                        const Params& params) {
  Snapshot snapshot;
  snapshot.connection_ = &connection;
  snapshot.table_ = table;
  snapshot.where_ = where;
  snapshot.orderBy_ = orderBy;
  snapshot.params_ = params;
  snapshot.requery();
  return snapshot;
}

void Snapshot::requery() {
  if (!connection_) throw Error(ErrNoCurrentRow, QStringLiteral("The row set is not open."));
  QString sql = QStringLiteral("SELECT rowid, * FROM ") + quoteId(table_);
  if (!where_.isEmpty()) sql += QStringLiteral(" WHERE ") + where_;
  if (!orderBy_.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy_;
  Statement st = connection_->prepare(sql);
  for (size_t i = 0; i < params_.size(); ++i) st.bind(static_cast<int>(i) + 1, params_[i]);

  const int n = st.columnCount() - 1;
  QStringList columns;
  for (int c = 1; c <= n; ++c) columns.append(st.columnName(c));
  std::vector<qint64> rowIds;
  std::vector<std::vector<QVariant>> rows;
  while (st.step()) {
    rowIds.push_back(st.int64(0));
    std::vector<QVariant> row;
    row.reserve(n);
    for (int c = 1; c <= n; ++c) row.push_back(st.value(c));
    rows.push_back(std::move(row));
  }
  // Replace the rows only once all were read, so that a failed requery leaves the old ones.
  columns_ = std::move(columns);
  rowIds_ = std::move(rowIds);
  rows_ = std::move(rows);
  cancelUpdate();
  pos_ = 0;
}

int Snapshot::columnIndex(const QString& column) const {
  const int n = static_cast<int>(columns_.size());
  for (int c = 0; c < n; ++c)
    if (columns_[c] == column) return c;
  for (int c = 0; c < n; ++c)
    if (columns_[c].compare(column, Qt::CaseInsensitive) == 0) return c;
  throw Error(ErrUnknownColumn, QStringLiteral("No column named %1 in %2.").arg(column, table_));
}

void Snapshot::moveFirst() { moveTo(0); }
void Snapshot::moveLast() { moveTo(rowCount() - 1); }
void Snapshot::moveNext() { moveTo(pos_ + 1); }
void Snapshot::movePrevious() { moveTo(pos_ - 1); }

void Snapshot::moveTo(int row) {
  cancelUpdate();
  pos_ = std::clamp(row, -1, rowCount());
}

QVariant Snapshot::value(const QString& column) const {
  const int c = columnIndex(column);
  if (editing_) return buffer_[c];
  if (bof() || eof()) throw noCurrentRow();
  return rows_[pos_][c];
}

QVariant Snapshot::value(int row, const QString& column) const {
  const int c = columnIndex(column);
  if (row < 0 || row >= rowCount()) throw noCurrentRow();
  return rows_[row][c];
}

void Snapshot::setValue(const QString& column, const QVariant& value) {
  const int c = columnIndex(column);
  if (!editing_) {
    if (bof() || eof()) throw noCurrentRow();
    buffer_ = rows_[pos_];
    touched_.assign(columns_.size(), false);
    editing_ = true;
    adding_ = false;
  }
  buffer_[c] = value;
  touched_[c] = true;
}

void Snapshot::addNew() {
  cancelUpdate();
  buffer_.assign(columns_.size(), QVariant());
  touched_.assign(columns_.size(), false);
  editing_ = true;
  adding_ = true;
}

void Snapshot::cancelUpdate() {
  editing_ = false;
  adding_ = false;
  buffer_.clear();
  touched_.clear();
}

QString Snapshot::unchangedCondition(qint64 rowId, Params& params) const {
  // The row as read: same rowid and every column holding the value read. COLLATE BINARY, so that a change of
  // case in a NOCASE column counts as a change too. Values bound back keep the type they were read with.
  QString sql = QStringLiteral(" WHERE rowid=?");
  params.emplace_back(static_cast<qlonglong>(rowId));
  const std::vector<QVariant>& read = rows_[pos_];
  for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
    sql += QStringLiteral(" AND ") + quoteId(columns_[c]) + QStringLiteral(" IS ? COLLATE BINARY");
    params.push_back(read[c]);
  }
  return sql;
}

std::optional<std::vector<QVariant>> Snapshot::readRow(qint64 rowId) const {
  Statement st = connection_->prepare(QStringLiteral("SELECT * FROM ") + quoteId(table_) +
                                      QStringLiteral(" WHERE rowid=?"));
  st.bind(1, rowId);
  if (!st.step()) return std::nullopt;
  std::vector<QVariant> row;
  const int n = st.columnCount();
  row.reserve(n);
  for (int c = 0; c < n; ++c) row.push_back(st.value(c));
  st.reset();
  return row;
}

void Snapshot::update() {
  if (!editing_) return;
  const int n = static_cast<int>(columns_.size());

  if (adding_) {
    QString names, marks;
    Params params;
    for (int c = 0; c < n; ++c) {
      if (!touched_[c]) continue;
      if (!params.empty()) {
        names += QLatin1Char(',');
        marks += QLatin1Char(',');
      }
      names += quoteId(columns_[c]);
      marks += QLatin1Char('?');
      params.push_back(buffer_[c]);
    }
    QString sql = QStringLiteral("INSERT INTO ") + quoteId(table_);
    if (params.empty())
      sql += QStringLiteral(" DEFAULT VALUES");
    else
      sql += QStringLiteral(" (") + names + QStringLiteral(") VALUES (") + marks + QLatin1Char(')');
    connection_->execute(sql, params);
    const qint64 rowId = connection_->lastInsertRowId();
    // Read the row back: the database fills defaults and converts values to the columns' types.
    std::optional<std::vector<QVariant>> row = readRow(rowId);
    rowIds_.push_back(rowId);
    rows_.push_back(row ? std::move(*row) : buffer_);
    pos_ = rowCount() - 1;
    if (journal_.on) journal_.entries.push_back({Undo::Kind::Inserted, pos_, rowId, {}});
    cancelUpdate();
    return;
  }

  QString assignments;
  Params params;
  for (int c = 0; c < n; ++c) {
    if (!touched_[c]) continue;
    if (!params.empty()) assignments += QLatin1Char(',');
    assignments += quoteId(columns_[c]) + QStringLiteral("=?");
    params.push_back(buffer_[c]);
  }
  if (params.empty()) {
    cancelUpdate();
    return;
  }
  const qint64 rowId = rowIds_[pos_];
  const QString condition = unchangedCondition(rowId, params);
  if (connection_->execute(QStringLiteral("UPDATE ") + quoteId(table_) + QStringLiteral(" SET ") + assignments +
                               condition,
                           params) == 0)
    throw rowChanged();  // the edit stays pending: the caller cancels it or reads the rows again
  std::optional<std::vector<QVariant>> row = readRow(rowId);
  if (journal_.on) journal_.entries.push_back({Undo::Kind::Updated, pos_, rowId, rows_[pos_]});
  rows_[pos_] = row ? std::move(*row) : buffer_;
  cancelUpdate();
}

void Snapshot::remove() {
  cancelUpdate();
  if (bof() || eof()) throw noCurrentRow();
  Params params;
  const QString condition = unchangedCondition(rowIds_[pos_], params);
  if (connection_->execute(QStringLiteral("DELETE FROM ") + quoteId(table_) + condition, params) == 0)
    throw rowChanged();
  if (journal_.on) journal_.entries.push_back({Undo::Kind::Removed, pos_, rowIds_[pos_], rows_[pos_]});
  rowIds_.erase(rowIds_.begin() + pos_);
  rows_.erase(rows_.begin() + pos_);
}

void Snapshot::undoChanges(int position) noexcept {
  for (auto it = journal_.entries.rbegin(); it != journal_.entries.rend(); ++it) {
    switch (it->kind) {
      case Undo::Kind::Inserted:
        rowIds_.erase(rowIds_.begin() + it->row);
        rows_.erase(rows_.begin() + it->row);
        break;
      case Undo::Kind::Updated:
        rows_[it->row] = std::move(it->values);
        break;
      case Undo::Kind::Removed:
        rowIds_.insert(rowIds_.begin() + it->row, it->rowId);
        rows_.insert(rows_.begin() + it->row, std::move(it->values));
        break;
    }
  }
  journal_.entries.clear();
  cancelUpdate();
  pos_ = position;
}

Snapshot::Changes::Changes(Snapshot& snapshot) : snapshot_(snapshot) {
  snapshot_.journal_.entries.clear();
  snapshot_.journal_.on = true;
  // An insert moves to the new row; a rollback returns to the row the window showed before.
  startPosition_ = snapshot_.pos_;
}

Snapshot::Changes::~Changes() {
  // Not kept: the transaction did not commit. A row set read anew meanwhile has nothing of it to take back.
  if (!kept_ && snapshot_.journal_.on) snapshot_.undoChanges(startPosition_);
  snapshot_.journal_.on = false;
  snapshot_.journal_.entries.clear();
}

void Snapshot::Changes::keep() { kept_ = true; }

bool Snapshot::find(const QString& column, const QVariant& value, int from) {
  const int c = columnIndex(column);
  cancelUpdate();
  for (int r = std::max(from, 0); r < rowCount(); ++r) {
    if (sameValue(rows_[r][c], value)) {
      pos_ = r;
      return true;
    }
  }
  pos_ = rowCount();
  return false;
}

}  // namespace db
