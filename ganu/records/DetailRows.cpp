/*
 * Reads a record's detail rows and later tells whether the same rows are still stored.
 * DetailRowsRead keeps each table's rows by rowid together with a stamp of its file; the check
 * compares stamps first and reads rows again only where a stamp differs. Tables must be added
 * before reading, since rows and stamps are matched to them by index.
 */
#include "ganu/records/DetailRows.h"

#include "ganu/core/SaveRun.h"
#include "platform/db/Connection.h"
#include "platform/db/Snapshot.h"

namespace ganu::records {

namespace {

// Whether `stored` (as readStoredRows gives them: the rowid first, then one value for each of a read row's values)
// are the rows read, and no others: the same rowids, each with the same values.
bool sameRows(const db::Recordset& stored, const std::map<qint64, std::vector<QVariant>>& read) {
  // With equal counts and unique rowids, looking up each stored row is enough. Read rows 1 and 2
  // against stored rows 1 and 3 fail at 3, so the missing 2 needs no second search.
  if (size_t(stored.rowCount()) != read.size()) return false;
  for (const std::vector<QVariant>& row : stored.rows()) {
    const auto found = read.find(row.front().toLongLong());
    // The stored row is one value longer because its rowid comes first.
    if (found == read.end() || found->second.size() + 1 != row.size()) return false;
    for (size_t k = 0; k < found->second.size(); ++k)
      if (!db::sameValue(row[k + 1], found->second[k])) return false;
  }
  return true;
}

}  // namespace

db::Recordset readStoredRows(SaveRun* run, ConnectionMember file, const QString& table, const QString& keyColumn,
                             const QStringList& columns, const QString& number) {
  QString select = QStringLiteral("SELECT rowid");
  if (columns.isEmpty()) select += QStringLiteral(", *");
  for (const QString& column : columns) select += QLatin1Char(',') + db::quoteId(column);
  // Rows the run has written but not yet committed are visible only through the run itself.
  const bool inRun = run && run->holds(file);
  const QString where = QStringLiteral(" WHERE ") + db::quoteId(keyColumn) + QStringLiteral(" = ?");
  if (inRun) return run->query(select + QStringLiteral(" FROM ") + run->table(file, table) + where, {number});
  return openConnection(file).query(select + QStringLiteral(" FROM ") + db::quoteId(table) + where, {number});
}

void ReadStamp::take(ConnectionMember file) { stamp_ = openConnection(file).changeStamp(); }

// Without a stamp the answer is false, which makes the caller compare the rows.
bool ReadStamp::unchanged(ConnectionMember file) const {
  return stamp_ && openConnection(file).changeStamp() == *stamp_;
}

void DetailRowsRead::read(const QString& number) {
  // Forgetting first and storing the results only at the end means a read that throws leaves
  // nothing half kept; storedAsRead then answers false.
  forget();
  std::vector<std::map<qint64, std::vector<QVariant>>> rows;
  std::vector<ReadStamp> stamps(tables_.size());
  for (size_t i = 0; i < tables_.size(); ++i) {
    const Table& t = tables_[i];
    stamps[i].take(t.file);
    std::map<qint64, std::vector<QVariant>>& byRowId = rows.emplace_back();
    const db::Recordset stored = readStoredRows(nullptr, t.file, t.table, t.keyColumn, {}, number);
    for (const std::vector<QVariant>& row : stored.rows())
      byRowId[row.front().toLongLong()] = std::vector<QVariant>(row.begin() + 1, row.end());
  }
  rows_ = std::move(rows);
  stamps_ = std::move(stamps);
  number_ = number;
  read_ = true;
}

void DetailRowsRead::forget() {
  read_ = false;
  number_.clear();
  rows_.clear();
  stamps_.clear();
}

bool DetailRowsRead::storedAsRead(SaveRun* run, const QString& number) const {
  if (tables_.empty()) return true;
  if (!read_ || number != number_) return false;
  for (size_t i = 0; i < tables_.size(); ++i) {
    const Table& t = tables_[i];
    // A stamp covers the whole file, so a different one may come from unrelated rows; only the
    // comparison below decides.
    if (stamps_[i].unchanged(t.file)) continue;
    if (!sameRows(readStoredRows(run, t.file, t.table, t.keyColumn, {}, number), rows_[i])) return false;
  }
  return true;
}

}  // namespace ganu::records
