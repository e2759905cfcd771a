#pragma once
#include <QString>

// The kinds of the columns that the query dialogs compare in their own way. The database files declare yes/no and
// byte columns as INTEGER (SQLite has no such types), so their declared type cannot tell them from numbers; the
// tables' own definitions can, and they are listed here for every table the query dialogs read.
namespace ganu::queries {

// "BOOLEAN" for a yes/no column of the table, "TINYINT" for a byte column, empty for any other column. Table and
// column names compare without regard to case.
QString definedColumnType(const QString& table, const QString& column);

}  // namespace ganu::queries
