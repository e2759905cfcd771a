#pragma once
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace db {

class Connection;

// What a write refused for a figure beyond the largest one a file holds (text::kLargestFigure) says: the figure as
// the users see it, and the column it was meant for where the writer knows it.
QString unwritableFigureMessage(double value, const QString& column = {});

// A figure that a writing statement only compares with: the value a row held when it was read, bound in the
// condition that the row still holds it. It is bound as it was stored, beyond the largest figure or not finite
// included, since an earlier build may have stored such a figure and its row must stay open to the edit that
// corrects it. What a statement writes is never bound so.
struct Compared {
  QVariant value;
};
// `value` bound as a figure compared with (Compared) where it is a number; any other value as it is.
QVariant compared(const QVariant& value);

// A prepared statement bound to one Connection; reusable with reset(). Text columns come back as QString.
class Statement {
 public:
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Binding, 1-based as in SQL.
  void bindNull(int index);
  void bind(int index, qint64 value);
  void bind(int index, int value) { bind(index, static_cast<qint64>(value)); }
  void bind(int index, double value);
  void bind(int index, const QString& value);
  void bind(int index, const QVariant& value);
  void clearBindings();
  // The number of places for values the statement has (the largest "?NNN" where the text numbers them).
  int parameterCount() const;

  // Steps once: true when a row is available, false when the statement is done. Throws db::Error on failure.
  bool step();
  // Steps until done (for INSERT/UPDATE/DELETE); returns the rows changed.
  int run();
  void reset();

  // Reading the current row, 0-based columns.
  int columnCount() const;
  QString columnName(int column) const;
  bool isNull(int column) const;
  // Whether the column holds a number (an integer or a real) in the current row.
  bool holdsNumber(int column) const;
  qint64 int64(int column) const;
  double real(int column) const;
  QString text(int column) const;
  // The column's text into `into`, which keeps its buffer from one row to the next: a loop over a long listing
  // reads its texts without a buffer of its own for each. Null reads as the empty text.
  void readText(int column, QString& into) const;
  QVariant value(int column) const;

 private:
  friend class Connection;
  // `reuseAs`: the text under which the connection keeps the statement for its next use once this one is done;
  // empty: the statement is finalized.
  Statement(Connection* connection, sqlite3_stmt* stmt, QString reuseAs = {});
  // Hands the statement back to its connection (or finalizes it).
  void release() noexcept;
  // The connection's side of release(), kept with the connection (Connection.cpp), so that this file needs no
  // more of the connection than its name.
  static void keepWith(Connection* connection, QString sql, sqlite3_stmt* stmt) noexcept;
  // A figure compared with (Compared), bound as it is.
  void bindCompared(int index, const QVariant& value);
  // Refuses a figure a statement that writes would take beyond text::kLargestFigure (db::Error, SQLITE_MISMATCH).
  void refuseUnwritableFigure(double value) const;
  Connection* connection_;
  sqlite3_stmt* stmt_;
  QString reuseAs_;
};

}  // namespace db

Q_DECLARE_METATYPE(db::Compared)
