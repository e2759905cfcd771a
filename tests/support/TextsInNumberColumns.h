/*
 * Finds values that SQLite keeps as text in columns declared as numbers, which its type affinity
 * allows when a text can't be converted. One overload reads the tables and columns of a connection
 * from its schema and counts such values; the other runs it over a session's open connections and
 * joins the findings. An empty list means that none was found.
 */
#pragma once
// Header only: the number columns of every open file of a session that hold a text.
#include <QString>
#include <QStringList>

#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/NamedRow.h"
#include "platform/db/Recordset.h"

namespace ganu::test {

// "file table.column (rows)" for every number column of `c` that holds a text in some row.
inline QStringList textsInNumberColumns(db::Connection& c, const QString& file) {
  QStringList found;
  const db::Recordset tables =
      c.query(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
  for (int t = 0; t < tables.rowCount(); ++t) {
    const QString table = tables.value(t, 0).toString();
    // The table name is a value here and can be bound; in the count below, table and column are
    // identifiers, which can't be bound and are quoted instead.
    const db::Recordset columns = c.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
    for (int i = 0; i < columns.rowCount(); ++i) {
      if (!db::declaresNumberColumn(columns.value(i, 1).toString().toUtf8())) continue;
      const QString column = columns.value(i, 0).toString();
      // typeof looks at each stored value, not at the declared type, so nulls and converted
      // numbers don't count. Three texts in 折扣率 of 客戶 give "Ganu 客戶.折扣率 (3)".
      const int texts = c.scalar(QStringLiteral("SELECT count(*) FROM ") + db::quoteId(table) + QStringLiteral(" WHERE typeof(") +
                                 db::quoteId(column) + QStringLiteral(") = 'text'"))
                            .toInt();
      if (texts > 0) found << file + QLatin1Char(' ') + table + QLatin1Char('.') + column + QStringLiteral(" (") +
                                  QString::number(texts) + QLatin1Char(')');
    }
  }
  return found;
}

// The same over every file the session has open.
inline QStringList textsInNumberColumns(Session& s) {
  // Pointers to members, so that one list serves whichever session is passed; a connection that is
  // null is skipped below.
  const std::pair<const char*, std::unique_ptr<db::Connection> Session::*> files[] = {
      {"Ganu2", &Session::gConnSys},      {"GanuA", &Session::gConnCompany},  {"Ganu", &Session::gConnMaster},
      {"GanuDv", &Session::gConnTrade},   {"GanuOd", &Session::gConnSubTrade}, {"GanuP", &Session::gConnAddDoc},
      {"GanuMr", &Session::gConnProd},    {"GanuOt", &Session::gConnOther},   {"GanuRc", &Session::gConnLog},
      {"GanuSa", &Session::gConnPayroll}, {"GanuAc", &Session::gConnAcct},    {"GanuCk", &Session::gConnStmt},
      {"GanuTmp", &Session::gConnTemp},   {"GanuEp", &Session::gConnExport}};
  QStringList found;
  for (const auto& [name, member] : files)
    if (db::Connection* c = (s.*member).get()) found << textsInNumberColumns(*c, QString::fromUtf8(name));
  return found;
}

}  // namespace ganu::test
