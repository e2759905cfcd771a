#include "platform/db/NamedRow.h"

#include <sqlite3.h>

#include <cmath>

#include "platform/text/Numbers.h"

namespace db {

namespace {

// One name of a table's SQL name from `at` on, quoted ("出貨單", with "" for a quote) or bare; `at` moves past it.
QString nameAt(const QString& sql, qsizetype& at) {
  QString name;
  if (at < sql.size() && sql[at] == QLatin1Char('"')) {
    for (++at; at < sql.size(); ++at) {
      if (sql[at] != QLatin1Char('"')) {
        name += sql[at];
      } else if (at + 1 < sql.size() && sql[at + 1] == QLatin1Char('"')) {
        name += QLatin1Char('"');
        ++at;
      } else {
        ++at;
        break;
      }
    }
    return name;
  }
  const qsizetype dot = sql.indexOf(QLatin1Char('.'), at);
  const qsizetype end = dot < 0 ? sql.size() : dot;
  name = sql.mid(at, end - at).trimmed();
  at = end;
  return name;
}

}  // namespace

bool declaresNumberColumn(QByteArrayView declared) {
  // SQLite's rules for declared types: INT first, then the text and blob kinds, then REAL, FLOA and DOUB. No type
  // is BLOB affinity, which keeps what it is given.
  const QByteArray type = declared.toByteArray().toUpper();
  if (type.contains("INT")) return true;
  for (const char* kind : {"CHAR", "CLOB", "TEXT", "BLOB"})
    if (type.contains(kind)) return false;
  return type.contains("REAL") || type.contains("FLOA") || type.contains("DOUB");
}

ColumnKinds::ColumnKinds(Connection& connection, const QString& table) : db_(connection.handle()) {
  qsizetype at = 0;
  const QString first = nameAt(table, at);
  if (at < table.size() && table[at] == QLatin1Char('.')) {
    ++at;
    schema_ = first.toUtf8();
    table_ = nameAt(table, at).toUtf8();
  } else {
    table_ = first.toUtf8();
  }
}

bool ColumnKinds::isNumber(const QString& column) const {
  const char* declared = nullptr;
  // SQLite looks the column up in the schema it has parsed for the connection: no statement, no reading of the file
  // once the schema is loaded, and always the table as it stands (a column an upgrade added included).
  if (sqlite3_table_column_metadata(db_, schema_.isEmpty() ? nullptr : schema_.constData(), table_.constData(),
                                    column.toUtf8().constData(), &declared, nullptr, nullptr, nullptr,
                                    nullptr) != SQLITE_OK)
    return false;
  return declared && declaresNumberColumn(declared);
}

namespace {

// A figure beyond the largest one a file holds is refused here, where its column is known; the bind would refuse
// it too, naming the figure alone. One that is not finite is left to the bind's own refusal.
double writableFigure(double figure, const QString& column) {
  if (std::isfinite(figure) && !text::isWritableFigure(figure)) [[unlikely]]
    throw Error(SQLITE_MISMATCH, unwritableFigureMessage(figure, column));
  return figure;
}

void refuseUnwritableFigure(const QVariant& value, const QString& column) {
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
      writableFigure(value.toDouble(), column);
      return;
    default:
      return;
  }
}

}  // namespace

QVariant valueForColumn(const QVariant& value, bool numberColumn, const QString& column) {
  if (value.typeId() != QMetaType::QString) {
    refuseUnwritableFigure(value, column);
    return value;
  }
  if (!numberColumn) return value;
  const QString text = value.toString();
  const std::optional<double> number = text::readWholeNumber(text);
  if (number && std::isfinite(*number)) return writableFigure(*number, column);
  throw Error(SQLITE_MISMATCH, QStringLiteral("「") + column + QStringLiteral("」的內容「") + text +
                                   QStringLiteral("」不是數字，資料無法存入。"));
}

NamedValues valuesForColumns(Connection& connection, const QString& table, NamedValues values) {
  const ColumnKinds kinds(connection, table);
  for (auto& [column, value] : values)
    value = valueForColumn(value, value.typeId() == QMetaType::QString && kinds.isNumber(column), column);
  return values;
}

NamedInsert namedInsert(const QString& table, const NamedValues& values) {
  if (values.empty()) throw std::invalid_argument("an inserted row needs one value at least");
  NamedInsert insert;
  QString columns;
  QString marks;
  insert.params.reserve(values.size());
  for (const auto& [column, value] : values) {
    if (!columns.isEmpty()) {
      columns += QStringLiteral(", ");
      marks += QStringLiteral(", ");
    }
    columns += quoteId(column);
    marks += QLatin1Char('?');
    insert.params.push_back(value);
  }
  insert.sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") +
               marks + QLatin1Char(')');
  return insert;
}

}  // namespace db
