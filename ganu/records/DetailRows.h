#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>
#include <vector>

#include "ganu/core/DocTables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace ganu {
class SaveRun;
}

namespace ganu::records {

// The rows of `table` in `file` whose `keyColumn` holds `number`: the rowid first, then `columns` (every column when
// none are named). Read through `run` when there is one and it holds the file, under its write lock; else on the
// file's own connection (before a delete's questions, at an edit's start).
db::Recordset readStoredRows(SaveRun* run, ConnectionMember file, const QString& table, const QString& keyColumn,
                             const QStringList& columns, const QString& number);

// What a file held when rows of it were read: its change stamp, taken before the read. While the file's stamp is
// still the same, nothing was written to it since, by this connection or any other, and the rows stored are the rows
// read, without reading them again.
class ReadStamp {
 public:
  void take(ConnectionMember file);
  void forget() { stamp_.reset(); }
  bool unchanged(ConnectionMember file) const;

 private:
  std::optional<db::Connection::ChangeStamp> stamp_;
};

// A record's detail rows as the window read them with the record shown, for detail tables that a window shows by
// code of its own rather than through its line map: each table's rows of the record's number, by rowid, with every
// column. A record with detail rows is known by its header row and these: a record deleted elsewhere and stored again
// under its number with other rows is another record. The window reads them when it shows a record, before its own
// reading of them (a change in between is then seen as one), and forgets them when the form is emptied.
class DetailRowsRead {
 public:
  struct Table {
    ConnectionMember file = nullptr;
    QString table;
    QString keyColumn = QStringLiteral("編號");
  };
  void add(Table table) { tables_.push_back(std::move(table)); }
  bool isEmpty() const { return tables_.empty(); }

  // The rows of `number` as stored now, kept as the rows read.
  void read(const QString& number);
  void forget();
  // Whether the rows stored now under `number` are the rows read for it: none added, none gone, each with the values
  // read. Read through `run` when there is one (see readStoredRows). True without tables; false for a number whose
  // rows were not read.
  bool storedAsRead(SaveRun* run, const QString& number) const;

 private:
  std::vector<Table> tables_;
  std::vector<ReadStamp> stamps_;  // by table, as tables_
  bool read_ = false;
  QString number_;
  std::vector<std::map<qint64, std::vector<QVariant>>> rows_;  // by table, as tables_
};

}  // namespace ganu::records
