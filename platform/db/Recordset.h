#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

// Rows copied out of a query, read by column name (without regard to case) or index, with a current position
// for the loops that read one row at a time.
class Recordset {
 public:
  Recordset() = default;
  Recordset(QStringList columns, std::vector<std::vector<QVariant>> rows);

  int rowCount() const { return static_cast<int>(rows_.size()); }
  int columnCount() const { return static_cast<int>(columns_.size()); }
  bool isEmpty() const { return rows_.empty(); }
  const QStringList& columnNames() const { return columns_; }
  // -1 when the recordset has no such column.
  int columnIndex(const QString& name) const;

  const QVariant& value(int row, int column) const;
  const QVariant& value(int row, const QString& column) const;  // throws db::Error for an unknown column

  // Cursor over the rows.
  bool eof() const { return pos_ >= rowCount(); }
  void moveFirst() { pos_ = 0; }
  void moveNext() { ++pos_; }
  int position() const { return pos_; }
  void setPosition(int row) { pos_ = row; }
  const QVariant& operator[](const QString& column) const { return value(pos_, column); }
  const QVariant& operator[](int column) const { return value(pos_, column); }

  const std::vector<std::vector<QVariant>>& rows() const { return rows_; }

 private:
  QStringList columns_;
  std::vector<std::vector<QVariant>> rows_;
  int pos_ = 0;
};

}  // namespace db
