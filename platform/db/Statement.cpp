#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QStringEncoder>
#include <cmath>

#include "platform/db/Error.h"
#include "platform/text/Numbers.h"

namespace db {

namespace {

[[noreturn]] void fail(sqlite3_stmt* stmt, int rc) { throw sqliteError(sqlite3_db_handle(stmt), rc); }

inline void check(sqlite3_stmt* stmt, int rc) {
  if (rc != SQLITE_OK) [[unlikely]]
    fail(stmt, rc);
}

// Binds UTF-8 text; SQLite copies it, so the temporary buffer may go.
inline void bindUtf8(sqlite3_stmt* stmt, int index, const QByteArray& utf8) {
  check(stmt, sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
}

// The UTF-8 text `in` as UTF-16 into `out`, which has room for in.size() units, where it is all one- to three-byte
// sequences, each well formed: gives the end of what was written. A long listing's texts are nearly always such, and
// read so without the general decoder's state. nullptr for any other text (a four-byte sequence, a malformed one,
// a leading byte-order mark), which the caller decodes the general way.
QChar* decodeCommonUtf8(QByteArrayView in, QChar* out) {
  const auto* p = reinterpret_cast<const uchar*>(in.data());
  const uchar* const end = p + in.size();
  char16_t* o = reinterpret_cast<char16_t*>(out);
  char16_t* const start = o;
  while (p < end) {
    const uchar b = *p;
    if (b < 0x80) {
      *o++ = b;
      ++p;
    } else if (b >= 0xC2 && b < 0xE0) {
      if (end - p < 2 || (p[1] & 0xC0) != 0x80) return nullptr;
      *o++ = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
      p += 2;
    } else if (b >= 0xE0 && b < 0xF0) {
      if (end - p < 3 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80) return nullptr;
      const char16_t c = char16_t(((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
      if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF) || (c == 0xFEFF && o == start)) return nullptr;
      *o++ = c;
      p += 3;
    } else {
      return nullptr;
    }
  }
  return reinterpret_cast<QChar*>(o);
}

}  // namespace

QString unwritableFigureMessage(double value, const QString& column) {
  const QString figure =
      QStringLiteral("數值「") + text::numberText(value) + QStringLiteral("」超出可存入的範圍，未能寫入資料庫。");
  return column.isEmpty() ? figure : QStringLiteral("「") + column + QStringLiteral("」的") + figure;
}

QVariant compared(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
      return QVariant::fromValue(Compared{value});
    default:
      return value;
  }
}

Statement::Statement(Connection* connection, sqlite3_stmt* stmt, QString reuseAs)
    : connection_(connection), stmt_(stmt), reuseAs_(std::move(reuseAs)) {}

Statement::Statement(Statement&& other) noexcept
    : connection_(other.connection_), stmt_(other.stmt_), reuseAs_(std::move(other.reuseAs_)) {
  other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    release();
    connection_ = other.connection_;
    stmt_ = other.stmt_;
    reuseAs_ = std::move(other.reuseAs_);
    other.stmt_ = nullptr;
  }
  return *this;
}

Statement::~Statement() { release(); }

void Statement::release() noexcept {
  if (!stmt_) return;
  if (!reuseAs_.isEmpty() && connection_)
    keepWith(connection_, std::move(reuseAs_), stmt_);
  else
    sqlite3_finalize(stmt_);
  stmt_ = nullptr;
}

int Statement::parameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

void Statement::bindNull(int index) { check(stmt_, sqlite3_bind_null(stmt_, index)); }

void Statement::refuseUnwritableFigure(double value) const {
  // Beyond the largest figure a double no longer keeps every cent of a sum, so that a booking and the one that
  // takes it back leave a balance other than it was, and a sum that SQL keeps (庫存 + ?) may run to infinity. Only
  // a statement that writes is held to it: a query's condition may compare with any figure.
  if (!text::isWritableFigure(value) && !sqlite3_stmt_readonly(stmt_)) [[unlikely]]
    throw Error(SQLITE_MISMATCH, unwritableFigureMessage(value));
}

void Statement::bind(int index, qint64 value) {
  if (value > qint64(text::kLargestFigure) || value < -qint64(text::kLargestFigure)) [[unlikely]]
    refuseUnwritableFigure(double(value));
  check(stmt_, sqlite3_bind_int64(stmt_, index, value));
}

void Statement::bind(int index, double value) {
  // A figure that is not finite is no number a column can hold: SQLite would store an infinity (a NaN as NULL),
  // and every balance or total that adds it afterwards would be lost. The write is refused before it runs.
  if (!std::isfinite(value)) [[unlikely]]
    throw Error(SQLITE_MISMATCH, QStringLiteral("數值不是有效的數字，未能寫入資料庫。"));
  refuseUnwritableFigure(value);
  check(stmt_, sqlite3_bind_double(stmt_, index, value));
}

void Statement::bind(int index, const QString& value) {
  // A save binds thousands of short texts: those are converted on the stack (at most three UTF-8 bytes for each
  // UTF-16 unit), sparing a heap buffer per bind; SQLite copies the text either way.
  constexpr qsizetype kStackUnits = 256;
  if (value.size() > kStackUnits) return bindUtf8(stmt_, index, value.toUtf8());
  char buffer[3 * kStackUnits];
  QStringEncoder toUtf8(QStringEncoder::Utf8);
  const char* end = toUtf8.appendToBuffer(buffer, value);
  // A lone surrogate: converted as QString::toUtf8 converts it, so that a text is stored alike on both paths.
  if (toUtf8.hasError()) return bindUtf8(stmt_, index, value.toUtf8());
  check(stmt_, sqlite3_bind_text(stmt_, index, buffer, static_cast<int>(end - buffer), SQLITE_TRANSIENT));
}

void Statement::bind(int index, const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
      bindNull(index);
      return;
    case QMetaType::Bool:
      bind(index, static_cast<qint64>(value.toBool() ? 1 : 0));
      return;
    // The common kinds read straight from the variant, without the general conversion.
    case QMetaType::Int:
      bind(index, static_cast<qint64>(*static_cast<const int*>(value.constData())));
      return;
    case QMetaType::LongLong:
      bind(index, *static_cast<const qlonglong*>(value.constData()));
      return;
    case QMetaType::Double:
      bind(index, *static_cast<const double*>(value.constData()));
      return;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
      bind(index, value.toLongLong());
      return;
    case QMetaType::Float:
      bind(index, value.toDouble());
      return;
    case QMetaType::QString:
      bind(index, *static_cast<const QString*>(value.constData()));
      return;
    case QMetaType::QByteArray: {
      const QByteArray& bytes = *static_cast<const QByteArray*>(value.constData());
      check(stmt_, sqlite3_bind_blob(stmt_, index, bytes.constData(), static_cast<int>(bytes.size()),
                                     SQLITE_TRANSIENT));
      return;
    }
    case QMetaType::QDate: {
      const QDate d = value.toDate();
      if (!d.isValid()) return bindNull(index);
      return bind(index, d.toString(QStringLiteral("yyyy-MM-dd")));
    }
    case QMetaType::QDateTime: {
      const QDateTime t = value.toDateTime();
      if (!t.isValid()) return bindNull(index);
      return bind(index, t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    default:
      if (value.metaType() == QMetaType::fromType<Compared>()) return bindCompared(index, value.value<Compared>().value);
      if (value.isNull()) return bindNull(index);
      bind(index, value.toString());
      return;
  }
}

void Statement::bindCompared(int index, const QVariant& value) {
  if (value.typeId() == QMetaType::Double) return check(stmt_, sqlite3_bind_double(stmt_, index, value.toDouble()));
  if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
    return check(stmt_, sqlite3_bind_int64(stmt_, index, value.toLongLong()));
  bind(index, value);
}

void Statement::clearBindings() { sqlite3_clear_bindings(stmt_); }

bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Take the message before the reset, then reset so that the failed statement holds no lock.
  Error error = sqliteError(sqlite3_db_handle(stmt_), rc);
  sqlite3_reset(stmt_);
  throw error;
}

int Statement::run() {
  sqlite3* db = sqlite3_db_handle(stmt_);
  const qint64 before = sqlite3_total_changes64(db);
  while (step()) {
  }
  sqlite3_reset(stmt_);
  // sqlite3_changes() keeps the count of the last INSERT/UPDATE/DELETE; a statement that changed nothing
  // (a CREATE, a SELECT, an UPDATE that matched no row) must report 0, not that older count.
  return sqlite3_total_changes64(db) == before ? 0 : static_cast<int>(sqlite3_changes64(db));
}

void Statement::reset() { sqlite3_reset(stmt_); }

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

QString Statement::columnName(int column) const { return QString::fromUtf8(sqlite3_column_name(stmt_, column)); }

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

qint64 Statement::int64(int column) const { return sqlite3_column_int64(stmt_, column); }

bool Statement::holdsNumber(int column) const {
  const int type = sqlite3_column_type(stmt_, column);
  return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

double Statement::real(int column) const { return sqlite3_column_double(stmt_, column); }

QString Statement::text(int column) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return QString::fromUtf8(p, sqlite3_column_bytes(stmt_, column));
}

void Statement::readText(int column, QString& into) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const int bytes = sqlite3_column_bytes(stmt_, column);
  // A UTF-8 text of n bytes is at most n UTF-16 units.
  into.resize(bytes);
  const QByteArrayView utf8(p, bytes);
  const QChar* end = decodeCommonUtf8(utf8, into.data());
  if (!end) {
    QStringDecoder toUtf16(QStringDecoder::Utf8);
    end = toUtf16.appendToBuffer(into.data(), utf8);
  }
  into.truncate(end - into.constData());
}

QVariant Statement::value(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
      return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_TEXT:
      return QVariant(text(column));
    case SQLITE_BLOB: {
      const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
      return QVariant(QByteArray(p, sqlite3_column_bytes(stmt_, column)));
    }
    default:
      return QVariant();
  }
}

}  // namespace db
