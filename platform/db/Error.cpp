#include "platform/db/Error.h"

#include <sqlite3.h>

namespace db {

Error::Error(int number, const QString& description)
    : std::runtime_error(QString(QString::number(number) + QLatin1Char(' ') + description).toStdString()),
      number_(number),
      description_(description) {}

Error sqliteError(sqlite3* db, int rc, const QString& context) {
  // The extended code says more (which constraint failed); it belongs to this failure only when its primary code
  // agrees with the code the call returned.
  int code = rc;
  if (db) {
    const int extended = sqlite3_extended_errcode(db);
    if ((extended & 0xff) == (rc & 0xff)) code = extended;
  }
  QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
  if (!context.isEmpty()) message = context + QStringLiteral(": ") + message;

  int number = code;
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      number = ErrFileInUse;
      break;
    case SQLITE_CONSTRAINT:
      if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) number = ErrDuplicateKey;
      break;
    default:
      break;
  }
  return Error(number, message);
}

}  // namespace db
