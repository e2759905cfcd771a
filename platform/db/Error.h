#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/errors/NumberedError.h"

struct sqlite3;

namespace db {

// Error numbers that callers test for, kept as the numbers the users' messages have always shown.
enum ErrorNumber : int {
  // A duplicate key, a file in use or locked by another workstation (the general failure code). The two share the
  // number the users have always seen; Error::kind() tells them apart.
  ErrFileInUse = -2147467259,
  ErrDuplicateKey = -2147467259,
  // The row was changed or deleted by another user since it was read.
  ErrRowChanged = -2147217864,
  // The database password of the installation does not verify against the data folder.
  ErrBadPassword = -2147217843,
  // Reading a field with no current row (before the first or after the last row).
  ErrNoCurrentRow = -2146825267,
  // A column name that the row set does not have.
  ErrUnknownColumn = -2146825023,
};

// What went wrong, as SQLite's result codes say it, so that callers choose their message without reading
// SQLite's English text.
enum class ErrorKind {
  Other,
  Busy,       // the file is in use or locked by another connection or workstation
  UniqueKey,  // a unique index or primary key refused the row; keyColumns() names the columns
  RowChanged, // the row was changed (or, where the writer cannot tell, deleted) by another user since it was read
  RowDeleted, // the row was deleted by another user since it was read (the same number as RowChanged)
  ReadOnly,   // the file or its folder cannot be written
  Full,       // the disk is full
  Corrupt,    // the file is damaged or not a database; path() names it
  Io,         // the disk or the network share failed to read or write
  CantOpen,   // the file, its folder or its journal cannot be opened (a folder gone, a share disconnected)
};

// A database failure: a number and a description, shown to the user as "number description", with its kind.
class Error : public platform::NumberedError {
 public:
  // The kind follows from the number where the number says it (ErrRowChanged); otherwise Other.
  Error(int number, const QString& description);
  Error(int number, const QString& description, ErrorKind kind);

  ErrorKind kind() const { return kind_; }
  // For UniqueKey: the key's columns as "table.column" ("LgFun.FunNu"); empty when SQLite named an index only.
  const QStringList& keyColumns() const { return keyColumns_; }
  // True when the unique key that failed is on `table` (compared without regard to case).
  bool isUniqueKeyOn(const QString& table) const;
  // For Corrupt (and failures at opening): the database file concerned.
  const QString& path() const { return path_; }

  Error& withKeyColumns(QStringList columns);
  Error& withPath(QString path);

 private:
  ErrorKind kind_;
  QStringList keyColumns_;
  QString path_;
};

// The house's words for a file another workstation kept busy until the wait ran out, as every busy failure says it.
QString busyText();

// The Error of a row another user changed since it was read (ErrorKind::RowChanged), as the row set gives it.
Error rowChangedError();
// The Error of a row another user deleted since it was read (ErrorKind::RowDeleted), as the row set gives it.
Error rowDeletedError();

// The Error for a failed SQLite call on `db` that returned `rc`: a busy or locked file and a duplicate key carry
// ErrFileInUse; other failures carry SQLite's extended result code. A failure of a kind the user can act on (busy,
// duplicate key, read-only, full, damaged, a disk or share that fails, a file that cannot be opened) is described in the users' words, never in SQLite's English text; the
// others (faults of the program) keep SQLite's message. A non-empty `context` (the file
// path at opening) is put before the message as "context: message". A damaged file is named in the message even
// without a context. Read it right after the failing call.
Error sqliteError(sqlite3* db, int rc, const QString& context = {});

// Warnings of the database layer that are not failures of the call (a connection reopened because a file could
// not be detached). They go to the program's log; the program or a test may install its own receiver.
using WarningHandler = std::function<void(const QString&)>;
void setWarningHandler(WarningHandler handler);
void warn(const QString& text);

}  // namespace db
