#include "platform/db/Error.h"

#include <sqlite3.h>

#include <QDebug>
#include <QRegularExpression>

#include "platform/text/CodeKey.h"

namespace db {

namespace {

ErrorKind kindOfNumber(int number) { return number == ErrRowChanged ? ErrorKind::RowChanged : ErrorKind::Other; }

ErrorKind kindOfCode(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return ErrorKind::Busy;
    case SQLITE_CONSTRAINT:
      return code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY ? ErrorKind::UniqueKey
                                                                                       : ErrorKind::Other;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return ErrorKind::ReadOnly;
    case SQLITE_FULL:
      return ErrorKind::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return ErrorKind::Corrupt;
    case SQLITE_IOERR:
      return ErrorKind::Io;
    case SQLITE_CANTOPEN:
      return ErrorKind::CantOpen;
    default:
      return ErrorKind::Other;
  }
}

// SQLite names the columns of a failed unique key only in its message: "UNIQUE constraint failed: T.a, T.b".
QStringList keyColumnsOf(const QString& message) {
  static const QRegularExpression pattern(QStringLiteral("constraint failed: (.+)$"));
  const QRegularExpressionMatch match = pattern.match(message);
  if (!match.hasMatch() || match.captured(1).startsWith(QStringLiteral("index "))) return {};
  QStringList columns = match.captured(1).split(QLatin1Char(','));
  for (QString& c : columns) c = c.trimmed();
  return columns;
}

// The files of a connection, main first: a damage report names them, since SQLite does not say which one of
// several attached files it found damaged.
QStringList filesOf(sqlite3* db) {
  QStringList files;
  for (int i = 0;; ++i) {
    const char* schema = sqlite3_db_name(db, i);
    if (!schema) break;
    const char* file = sqlite3_db_filename(db, schema);
    if (file && *file) files.append(QString::fromUtf8(file));
  }
  return files;
}

// The user's words for a failure whose kind says what happened; SQLite's own text (English, naming tables and
// columns) only for the failures no user can act on, which are faults of the program.
QString houseText(ErrorKind kind, const QString& sqliteMessage) {
  switch (kind) {
    case ErrorKind::Busy:
      return busyText();
    case ErrorKind::UniqueKey:
      return QStringLiteral("資料重複，已有相同鍵值的資料，無法存入。");
    case ErrorKind::ReadOnly:
      return QStringLiteral("資料庫無法寫入，請檢查檔案及資料夾的權限。");
    case ErrorKind::Full:
      return QStringLiteral("磁碟空間已滿，資料無法寫入。");
    case ErrorKind::Corrupt:
      return QStringLiteral("資料庫檔案已損壞或不是資料庫檔案。");
    case ErrorKind::Io:
      return QStringLiteral("磁碟讀寫錯誤，資料無法存取，請檢查磁碟或網路連線。");
    case ErrorKind::CantOpen:
      return QStringLiteral("無法開啟資料庫檔案，請檢查檔案及所在資料夾是否存在、可否存取。");
    case ErrorKind::RowChanged:
    case ErrorKind::RowDeleted:
    case ErrorKind::Other:
      break;
  }
  return sqliteMessage;
}

WarningHandler& warningHandler() {
  static WarningHandler handler;
  return handler;
}

}  // namespace

QString busyText() { return QStringLiteral("資料庫正被其他電腦使用中，請稍後再試。"); }

Error::Error(int number, const QString& description) : Error(number, description, kindOfNumber(number)) {}

Error::Error(int number, const QString& description, ErrorKind kind)
    : NumberedError(number, description), kind_(kind) {}

bool Error::isUniqueKeyOn(const QString& table) const {
  if (kind_ != ErrorKind::UniqueKey) return false;
  for (const QString& column : keyColumns_)
    if (text::codesEqual(column.section(QLatin1Char('.'), 0, 0), table)) return true;
  return false;
}

Error& Error::withKeyColumns(QStringList columns) {
  keyColumns_ = std::move(columns);
  return *this;
}

Error rowChangedError() {
  return Error(ErrRowChanged, QStringLiteral("本資料已被其他使用者修改，未能存檔。"), ErrorKind::RowChanged);
}

Error rowDeletedError() {
  return Error(ErrRowChanged, QStringLiteral("本資料已被其他使用者刪除。"), ErrorKind::RowDeleted);
}

Error& Error::withPath(QString path) {
  path_ = std::move(path);
  return *this;
}

Error sqliteError(sqlite3* db, int rc, const QString& context) {
  // The extended code says more (which constraint failed); it belongs to this failure only when its primary code
  // agrees with the code the call returned.
  int code = rc;
  if (db) {
    const int extended = sqlite3_extended_errcode(db);
    if ((extended & 0xff) == (rc & 0xff)) code = extended;
  }
  const QString sqliteMessage = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
  const ErrorKind kind = kindOfCode(code);
  QString message = houseText(kind, sqliteMessage);
  QString path = context;
  if (!context.isEmpty()) {
    message = context + QStringLiteral(": ") + message;
  } else if (kind == ErrorKind::Corrupt && db) {
    const QStringList files = filesOf(db);
    if (!files.isEmpty()) {
      path = files.first();
      message = files.join(QStringLiteral("、")) + QStringLiteral(": ") + message;
    }
  }

  int number = code;
  if (kind == ErrorKind::Busy) number = ErrFileInUse;
  if (kind == ErrorKind::UniqueKey) number = ErrDuplicateKey;
  Error error(number, message, kind);
  error.withPath(path);
  if (kind == ErrorKind::UniqueKey) error.withKeyColumns(keyColumnsOf(sqliteMessage));
  return error;
}

void setWarningHandler(WarningHandler handler) { warningHandler() = std::move(handler); }

void warn(const QString& text) {
  if (warningHandler())
    warningHandler()(text);
  else
    qWarning().noquote() << text;
}

}  // namespace db
