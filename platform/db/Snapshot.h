#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

namespace db {

// The client-side row set of a record window: the rows of one table read at once, a current position, edits made
// in a row buffer and written with update(). An update or delete whose row was changed or deleted by someone else
// since it was read fails with Error(ErrRowChanged, ...) and writes nothing.
// Moving, find(), addNew() and requery() discard an edit that update() has not written. Reading or setting a field
// with no current row throws Error(ErrNoCurrentRow); an unknown column throws Error(ErrUnknownColumn).
//
// Inside a transaction that the caller commits or rolls back, a Snapshot::Changes keeps the cached rows in step
// with the outcome: update() and remove() apply to the cached rows at once (the row read back inside the
// transaction is the row the commit stores), and the changes are taken back out of the cache when the
// transaction does not commit. No copy of the row set is made; taking a change back costs as much as making it.
class Snapshot {
 public:
  // Records the cached-row changes of update() and remove() from its construction on. keep() once the
  // transaction committed; without it the destructor restores the rows, their order and the position as they were,
  // so that a retry neither stores a row twice nor takes its own rolled-back values for another user's change.
  class Changes {
   public:
    explicit Changes(Snapshot& snapshot);
    ~Changes();
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;
    void keep();

   private:
    Snapshot& snapshot_;
    int startPosition_;
    bool kept_ = false;
  };

  Snapshot() = default;
  // Reads the rows of `table`. `where` and `orderBy` are SQL written by the program itself; every value from
  // outside travels in `params`.
  static Snapshot open(Connection& connection, const QString& table, const QString& where = {},
                       const QString& orderBy = {}, const Params& params = {});

  const QString& table() const { return table_; }
  const QStringList& columnNames() const { return columns_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  bool isEmpty() const { return rows_.empty(); }

  // Position: -1 before the first row (BOF), rowCount() after the last (EOF).
  int position() const { return pos_; }
  bool bof() const { return rows_.empty() || pos_ < 0; }
  bool eof() const { return rows_.empty() || pos_ >= rowCount(); }
  void moveFirst();
  void moveLast();
  void moveNext();
  void movePrevious();
  void moveTo(int row);

  // Values of the current row (the edit buffer while editing).
  QVariant value(const QString& column) const;
  QVariant value(int row, const QString& column) const;  // the row as read, never the edit buffer
  void setValue(const QString& column, const QVariant& value);

  // Starts a new row at the end; update() inserts it.
  void addNew();
  bool isEditing() const { return editing_; }
  // Writes the current row: an insert for a new row, else an update of the columns that were set. The row is read
  // back afterwards (defaults, converted types). When the row changed meanwhile, throws Error(ErrRowChanged): the
  // row's values stay as read and the edit stays pending until cancelUpdate(), a move or requery().
  void update();
  void cancelUpdate();
  // Deletes the current row from the table and the snapshot; the position stays on the row that followed.
  void remove();

  // Moves to the first row at or after `from` whose column equals `value` (text compared without regard to case).
  bool find(const QString& column, const QVariant& value, int from = 0);
  // Reads the rows again with the same table, condition and order.
  void requery();

 private:
  int columnIndex(const QString& column) const;  // throws Error(ErrUnknownColumn)
  // " WHERE rowid=? AND <each column> IS ?" for the current row as read, its values appended to `params`.
  QString unchangedCondition(qint64 rowId, Params& params) const;
  std::optional<std::vector<QVariant>> readRow(qint64 rowId) const;
  // One change of the cached rows, as recorded while a Changes is open.
  struct Undo {
    enum class Kind { Inserted, Updated, Removed } kind;
    int row;
    qint64 rowId;
    std::vector<QVariant> values;  // the row before an update or removal
  };
  // The changes recorded while a Changes is open. A copy of a row set, or a row set assigned over, records
  // nothing and holds nothing to take back.
  struct Journal {
    Journal() = default;
    Journal(const Journal&) {}
    Journal& operator=(const Journal&) {
      on = false;
      entries.clear();
      return *this;
    }
    bool on = false;
    std::vector<Undo> entries;
  };
  void undoChanges(int position) noexcept;

  Connection* connection_ = nullptr;
  QString table_, where_, orderBy_;
  Params params_;
  QStringList columns_;                       // the table's columns, in order
  std::vector<qint64> rowIds_;                // rowid of each row; 0 for none
  std::vector<std::vector<QVariant>> rows_;   // values as read (or as last written)
  std::vector<QVariant> buffer_;              // edit buffer of the current row
  std::vector<bool> touched_;                 // columns set in the buffer
  bool editing_ = false;
  bool adding_ = false;
  int pos_ = -1;
  Journal journal_;
};

}  // namespace db
