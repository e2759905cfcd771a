#pragma once
#include <QString>
#include <stdexcept>

struct sqlite3;

namespace db {

// Error numbers that callers test for, kept as the numbers the users' messages have always shown.
enum ErrorNumber : int {
  // A duplicate key, a file in use or locked by another workstation (the general failure code).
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

// A database failure: a number and a description, shown to the user as "number description".
class Error : public std::runtime_error {
 public:
  Error(int number, const QString& description);
  int number() const { return number_; }
  const QString& description() const { return description_; }

 private:
  int number_;
  QString description_;
};

// The Error for a failed SQLite call on `db` that returned `rc`: a busy or locked file and a duplicate key carry
// ErrFileInUse; other failures carry SQLite's extended result code and message. A non-empty `context` (the file
// path at opening) is put before the message as "context: message". Read it right after the failing call.
Error sqliteError(sqlite3* db, int rc, const QString& context = {});

}  // namespace db
