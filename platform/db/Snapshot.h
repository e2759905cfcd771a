#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

namespace db {

// Whether two values read from or written to a column are the same value: both Null, equal numbers, or equal texts
// (a change of case counts as a change).
bool sameValue(const QVariant& a, const QVariant& b);

// The row set of a record window: the rows of one table in a given order, a current position, edits made in a row
// buffer and written with update(). An update writes only the columns whose value the edit changed from the row as
// read, and only while each of them still holds what was read: columns that someone else changed meanwhile are kept,
// and a change of one of the edit's own columns fails with Error(ErrRowChanged, ErrorKind::RowChanged). An update or
// delete whose row someone else deleted since it was read fails with Error(ErrRowChanged, ErrorKind::RowDeleted), and
// a delete whose row someone else changed in any column with the RowChanged one. Each failure writes nothing. A row
// is the row read while it has the rowid and the values of the table's unique keys it was read with: a row stored
// later under a reused rowid is another row.
// Moving, find(), addNew() and requery() discard an edit that update() has not written. Reading or setting a field
// with no current row throws Error(ErrNoCurrentRow); an unknown column throws Error(ErrUnknownColumn).
//
// The rows are not held: the set holds the count, a few pages of rows around the position (read by their place in
// the order: the order's columns and the rowid, from the last row read on), and the current row, read when it
// becomes current. Opening and moving cost the same at a hundred rows and at a million; only a jump to a far
// position (moveTo), placing a found row (from the current row on), and a move (moveFirst(), moveLast(), moveNext(),
// movePrevious()) after the file changed count rows.
// A move goes from the row shown to the one next to it in the order, whatever others store or delete meanwhile: a walk
// from the first row to the end, or from the last row to the start, meets every row that was stored when the set
// opened, or that it stored itself, and is still stored, exactly once (a row this set inserts is listed after the last
// row, as a record window lists it, until requery()). Rows another workstation stores meanwhile may be met or not,
// never twice; a row it deletes is passed over when it would become current. moveFirst(), moveLast(), moveNext() and
// movePrevious() read the row they show with the count of the rows stored: when anything was written to the file since
// the set last counted (committed by another connection, or written through this one, which the program's other windows
// share), they count again, so that the first row stored shows at 0, the last at the count's end, and the row next to
// the one shown at its place among the rows stored; when nothing was, the count made then still holds, and they read no
// more than the file's change stamp besides their rows. Every other showing counts again as they do, after the same
// check of the stamp: a jump (moveTo) shows the row it was aimed at by the count before (the row held at that place)
// at its place among the rows stored, or the one in its place when it is gone; a find places the row it finds among
// them (a find that finds nothing counts nothing: the jump that shows the row shown before again does); update()
// counts them once it wrote, with the row it wrote kept (an insert among them). Between counts the count is kept
// in step with the walk: rows read beyond it count from then on, an end of the order a walk reaches ends it there, and
// the position shown always lies within it. A row has one position while no row before it is stored or deleted.
// requery() counts again. A row this set inserted that is gone (deleted, or its rowid taken by a row stored since)
// leaves the set when those count and before a find, so that a find meets every stored row that matches.
//
// Inside a transaction that the caller commits or rolls back, a Snapshot::Changes keeps the set in step with the
// outcome: update() and remove() apply to the set at once (the row read back inside the transaction is the row the
// commit stores), and the set is put back as it was when the transaction does not commit.
class Snapshot {
 public:
  // Keeps the state of the set at its construction. keep() once the transaction committed; without it the
  // destructor puts back the count, the pages, the current row and the position as they were, so that a retry
  // neither stores a row twice nor takes its own rolled-back values for another user's change.
  class Changes {
   public:
    explicit Changes(Snapshot& snapshot);
    ~Changes();
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;
    void keep();

   private:
    Snapshot& snapshot_;
    bool kept_ = false;
  };

  Snapshot() = default;
  // Opens the rows of `table`. `where` and `orderBy` are SQL written by the program itself; `orderBy` is a list
  // of the table's columns, each optionally followed by ASC or DESC; every value from outside travels in `params`.
  static Snapshot open(Connection& connection, const QString& table, const QString& where = {},
                       const QString& orderBy = {}, const Params& params = {});

  const QString& table() const { return table_; }
  const QStringList& columnNames() const { return columns_; }
  int rowCount() const { return cache_.count(); }
  bool isEmpty() const { return rowCount() == 0; }

  // Position: -1 before the first row (BOF), rowCount() after the last (EOF).
  int position() const { return cache_.pos; }
  bool bof() const { return isEmpty() || cache_.pos < 0; }
  bool eof() const { return isEmpty() || cache_.pos >= rowCount(); }
  void moveFirst();
  void moveLast();
  void moveNext();
  void movePrevious();
  void moveTo(int row);

  // The rowid of the current row as read, 0 when none was read yet; reads nothing.
  qint64 currentRowId() const { return cache_.currentRead ? cache_.current.rowId : 0; }
  // Values of the current row (the edit buffer while editing).
  QVariant value(const QString& column) const;
  QVariant value(int row, const QString& column) const;  // the row as read, never the edit buffer
  // Every value of the current row as read, never the edit buffer, in the order of columnNames().
  const std::vector<QVariant>& currentValues() const;
  void setValue(const QString& column, const QVariant& value);
  // Sets the column as setValue() does, for a value that only states what was read in another form (a Null shown as
  // an empty box, stored as ""): an update writes it only while the stored row still holds what was read there, so
  // that a value another workstation stored meanwhile stays, and is no reason to refuse the update.
  void fillValue(const QString& column, const QVariant& value);

  // Starts a new row at the end; update() inserts it.
  void addNew();
  bool isEditing() const { return editing_; }
  bool isAdding() const { return editing_ && adding_; }
  // Writes the current row: an insert for a new row (every column set), else an update of the columns set to a
  // value other than the one read. The row is read back afterwards (defaults, converted types, what others wrote
  // meanwhile, what the caller wrote into it itself), also when no column changed or none was set. A new row stays
  // after the last row until requery(), an updated one where it was, whatever their place in the order, unless the
  // rows are counted again (anything else was written to the file since they were last counted), which places it
  // among them. When the row was deleted, or one of the changed columns
  // changed, meanwhile, throws Error(ErrRowChanged) as the class says: the row's values stay as read and the edit
  // stays pending until cancelUpdate(), a move or requery().
  void update();
  // Whether update() would be refused, found without writing anything: throws the error update() would throw
  // when the row was deleted, or one of the edit's changed columns changed, since it was read. A save checks this
  // before it asks its questions, so that a stale edit is refused before the user answers anything.
  void checkUpdate() const;
  void cancelUpdate();
  // Deletes the current row from the table and the set, only while it is stored as it was read: every column still
  // holds what was read (a row deleted and its keys stored again by another record is another record). The position
  // stays on the row that followed. A row deleted meanwhile fails as the class says; one changed meanwhile fails
  // with Error(ErrRowChanged, ErrorKind::RowChanged), writing nothing.
  void remove();
  // Whether remove() would be refused, found without writing anything: throws the error remove() would throw. A
  // delete checks this before it asks its questions.
  void checkRemove() const;
  // The current row read again as stored now. Changed: its values were not those read, and are now; Gone: the row
  // read is no longer stored (deleted, or its rowid taken by a row of other keys), and the set keeps it as read.
  enum class Stored { Same, Changed, Gone };
  Stored rereadCurrent();

  // Moves to the first stored row at or after position `from` whose column equals `value` (text compared without
  // regard to case, numbers by value), at its place in the order among the rows stored. A row deleted meanwhile is not
  // found; without a match the set is after its last row, by the count it had.
  bool find(const QString& column, const QVariant& value, int from = 0);
  // Counts and reads the rows again with the same table, condition and order, from the first row.
  void requery();

 private:
  // One row: its rowid, its values of the order's columns and all its values.
  struct Entry {
    qint64 rowId = 0;
    std::vector<QVariant> sortValues;
    std::vector<QVariant> values;
    quint64 readAt = 0;  // which read brought the values
  };
  struct OrderTerm {
    int column;
    bool descending;
    bool mayBeNull;  // the column held a NULL when the set was opened
  };
  // What the set knows of the rows: all that Changes puts back.
  struct Cache {
    int ordered = 0;             // rows in the order: counted at opening, then kept in step with what moves read
    std::vector<Entry> added;    // rows inserted through this set after them, as inserted
    int count() const { return ordered + int(added.size()); }
    int pos = -1;
    int base = 0;               // the position of pages.front()
    std::deque<Entry> pages;    // consecutive rows around the position
    Entry current;              // the row at pos as read when it became current
    bool currentRead = false;   // false: current is read when first asked for
    // The file as it stood when the rows were last counted; while it stands so, the count is that of the rows stored.
    std::optional<Connection::ChangeStamp> counted;
  };
  // The state a Changes keeps. A copy of a row set, or a row set assigned over, keeps nothing to put back.
  struct Journal {
    Journal() = default;
    Journal(const Journal&) {}
    Journal& operator=(const Journal&) {
      saved.reset();
      return *this;
    }
    std::optional<Cache> saved;
  };

  int columnIndex(const QString& column) const;  // throws Error(ErrUnknownColumn)
  std::vector<OrderTerm> readOrder(const QStringList& columns) const;
  // " WHERE rowid=? AND <each unique key column> IS ?" for the row as read, its values appended to `params`.
  QString identityCondition(const Entry& row, Params& params) const;
  // Whether the row read is still stored (its rowid with its unique keys' values).
  bool stillStored(const Entry& row) const;
  // The row as stored now, into the current row and the page that holds it.
  void storeCurrent(std::vector<QVariant> values);
  // Whether the row is stored with every value as it was read (text compared as written, numbers by value).
  bool storedAsRead(const Entry& row) const;

  // --- Reading ---
  // " WHERE " the set's condition, not one of the added rows, and `condition`; `params` become all the parameters.
  QString filter(const QString& condition, Params& params) const;
  QString orderClause(bool forward) const;
  // The rows beyond `anchor` in the direction of travel (forward: after it in the order).
  QString beyond(const Entry& anchor, bool forward, Params& params) const;
  std::vector<Entry> readRows(const QString& condition, Params params, bool forward, int limit, int offset = 0) const;
  std::optional<std::vector<QVariant>> readRow(qint64 rowId) const;
  Entry entryOf(std::vector<QVariant> values, qint64 rowId) const;
  int countRows(const QString& condition, const Params& params) const;
  // The rows in the order, once the added rows that are gone are dropped.
  int countInOrder() const;
  int countBefore(const Entry& row) const;
  // The position of a row in the order, counted from the current row when there is one.
  int positionOf(const Entry& row) const;

  // --- Pages and moves (what they keep is set out where they are written) ---
  void startPagesAt(Entry row, int p) const;
  // The index among the pages of the current row, one of the rows in the order (held anew when it is not).
  int heldCurrent() const;
  // Drops rows held far from the current row, from the front or the back, down to the most held.
  void trimPages(bool front) const;
  // The page after the last row held, and before the first; each returns the rows read.
  int readForward() const;
  int readBackward() const;
  // The rows in the order found to be `rows`, more or fewer than counted.
  void countOrdered(int rows) const;
  // Every position in the order moved by `by`: rows were found before the first one counted, or fewer than counted.
  void shiftPositions(int by) const;
  // The held row at index `i` is gone from the set.
  void dropHeld(int i) const;
  // Whether two readings of a row are one row: the same values of the table's unique keys.
  bool sameRow(const std::vector<QVariant>& a, const std::vector<QVariant>& b) const;
  // Reads the row as stored now, unless this move read it; false when it is gone.
  bool freshen(Entry& row) const;
  void becomeCurrent(int i) const;
  // A move starts: the rows read before it are read again as they become current.
  void beginMove() const;
  // From the current row in the order to its neighbour in `direction`, passing over rows deleted meanwhile; past the
  // last row the added rows follow, before the first is BOF. `dropFrom`: the current row is gone, and its neighbour
  // takes its place.
  void step(int direction, bool dropFrom) const;
  // The added row at `i`, or the next one still stored in `direction`; past them EOF, before them the last row in
  // the order.
  void takeAdded(int i, int direction) const;
  // The pages hold nothing.
  void forgetPages() const;
  // For moveFirst() and moveLast(), unless nothing was written to the file since the rows were last counted: drops
  // the added rows that are gone and counts the rows in the order again, the pages forgotten with the old count. The
  // current row is left unread.
  void countAgainIfChanged() const;
  // The file's change stamp now, when anything was written to the file since the rows were last counted (read before
  // the count, so that a commit between the two makes the next move count again rather than pass over it); none when
  // nothing was.
  std::optional<Connection::ChangeStamp> changedSinceCounted() const;
  // countAgainIfChanged()'s count, the file being as `now` says.
  void countAgain(const Connection::ChangeStamp& now) const;
  // For moveNext() and movePrevious(), when anything was written to the file since the rows were last counted: counts
  // them again, the pages forgotten with the old count, and moves from the current row as read to its neighbour in
  // `direction` at its place among the rows stored. False when the move is still to be made (nothing was written; or
  // from BOF, EOF, a row not read yet or an added row still stored, by the new count).
  bool walkedCountingAgain(int direction) const;
  // The row next to `from` in the order in `direction`, at its place counted from the end `nearEnd` says (the last,
  // else the first); past the last row the added rows follow, before the first is BOF.
  void takeBeyond(const Entry& from, int direction, bool nearEnd) const;
  // `row`, one of the rows in the order as read now, becomes current at its place counted from the end `nearEnd`
  // says, the pages started again from it.
  void placeCounted(Entry row, bool nearEnd) const;
  // Once the rows were counted again: the row in the order that was `meant` (by the count before) as stored now at its
  // place among the rows stored (read again unless this move read it), or, when it is gone, the row after it; the
  // last row when none follows.
  void takeAgain(const Entry& meant, bool nearEnd) const;
  // The same for an added row: the added row `rowId` (`asRead` when given, not read again), or when it is gone the
  // one that took its place `at` among them, or the last row.
  void takeAddedAgain(qint64 rowId, int at, const Entry* asRead) const;
  // For moveTo(), when anything was written to the file since the rows were last counted: counts them again, and the
  // row the jump was aimed at by the count before (held at position `row`, or the added row there) is taken again at
  // its place among the rows stored (takeAgain). False when the jump is still to be made (nothing was written; or no
  // row was read at that place, which the jump then takes by the new count).
  bool jumpedCountingAgain(int row) const;
  // After an insert, the rows counted again as stored but for the row `inserted`, which append() then counts.
  void countAgainBeside(const Entry& inserted) const;
  // After a write of the current row (read back just now), when anything was written to the file since the rows were
  // last counted: counts them again, the current row kept, at its place among them, without reading it again.
  void countAgainAtCurrent() const;
  // After a jump: a set with rows stands on one, the first from before BOF, the last from past EOF.
  void stayOnARow() const;
  // Drops the added rows that are no longer stored as they were inserted; the position `at` moves with the rows left.
  void dropAddedGone(int& at) const;
  // The first (or last) row in the order, at 0 (or the count's end); with none, the first added row (or BOF).
  void takeEndOfOrder(bool first) const;
  void takeLast() const;
  // The row at position `p`: a jump, which stays on a row while there is one.
  void takeAt(int p, int direction) const;
  void takeFarRow(int p) const;
  // The row at position `p` in the order, as read, leaving the current row as it is.
  std::optional<Entry> rowAt(int p) const;
  // The row at position `p` by the count, read by its offset from the nearer end of the order.
  std::optional<Entry> countedRow(int p) const;
  // A row found by its value becomes current at its place.
  void placeFound(Entry row) const;
  void ensureCurrent() const;
  // Starts an edit of the current row: the buffer holds its values as read, none of them set.
  void startEditing();
  // A row just inserted becomes current after the last row.
  void append(Entry row);
  // Puts each text set into a number column into the buffer as the number it is (valueForColumn), before anything
  // is written: a text that is no number, or a figure beyond the largest a file holds, fails the update with the
  // database's error naming the column, and the edit stays pending.
  void convertTextsForNumberColumns();

  Connection* connection_ = nullptr;
  QString table_, where_, orderBy_;
  Params params_;
  QStringList columns_;         // the table's columns, in order
  std::vector<int> identity_;   // the columns of the table's unique keys
  std::vector<OrderTerm> order_;  // the order's columns; the rowid follows them
  // The pages and the current row are read when asked for, by const readers too.
  mutable Cache cache_;
  mutable quint64 reads_ = 0;
  mutable quint64 moveStart_ = 0;  // reads_ when the move under way started
  std::vector<QVariant> buffer_;  // edit buffer of the current row
  std::vector<bool> touched_;     // columns set in the buffer
  std::vector<bool> filled_;      // of those, the ones set by fillValue()
  bool editing_ = false;
  bool adding_ = false;
  Journal journal_;
};

}  // namespace db
