#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

#include "platform/db/Connection.h"
#include "platform/text/CodeKey.h"

// The query statement builder of the three query dialogs: condition rows, connectors, a custom condition and the
// period boxes become one statement whose values all travel as bound parameters, with the where part kept for
// the label printing and the criteria in readable form for the printed list. No window: the dialogs call it.
namespace ganu::queries {

enum class Variant { Master, Product, Document };

// How a column's values are compared, from its declared type.
enum class TypeClass { Number, YesNo, Byte, Text };

// BOOLEAN/BIT/YESNO: yes/no; TINYINT/BYTE: byte; INTEGER, INT, SMALLINT, REAL, DOUBLE, FLOAT, SINGLE: number;
// anything else (TEXT, dates, currency, decimal) is compared as text.
TypeClass typeClassOf(const QString& declaredType);

// The entries of a stored list joined by ",", blanks around each removed, empty entries left out.
QStringList storedEntries(const QString& stored);

// SQL text with its "?" parameters, in the order they stand in it.
struct Sql {
  QString text;
  db::Params params;
  bool isEmpty() const { return text.isEmpty(); }
};

// The real columns of the queried tables, read from the database, by which every name from a setting or a
// condition row is checked before it reaches the statement.
class ColumnCatalog {
 public:
  ColumnCatalog() = default;
  // The columns of `tables` on `connection` (PRAGMA table_info); a missing table has no columns.
  static ColumnCatalog read(db::Connection& connection, const QStringList& tables);
  void addTable(const QString& table, const QList<QPair<QString, QString>>& columnsAndTypes);

  const QStringList& tables() const { return tables_; }
  // The table that holds `column` (the first listed), or empty. Names compare without regard to case.
  QString tableOf(const QString& column) const;
  bool has(const QString& table, const QString& column) const;
  // The declared type of table.column, or empty.
  QString declaredType(const QString& table, const QString& column) const;
  // The real spelling of `table`, or empty when it is not one of the catalog's tables.
  QString realTable(const QString& table) const;
  // The columns of `table` with their declared types, in table order; none for a table it lacks.
  QList<QPair<QString, QString>> columns(const QString& table) const { return columns_.value(text::codeKey(table)); }
  // True when the table exists (has columns) in the database read.
  bool exists(const QString& table) const { return !columns(table).isEmpty(); }
  // Throws the database's own error, as a statement on it gives, for the first table read that is missing.
  void requireTables(db::Connection& connection) const;

 private:
  QStringList tables_;
  QMap<QString, QList<QPair<QString, QString>>> columns_;  // by lower-case table name
};

// One field name resolved against the catalog: the SQL expression for it and its type class.
struct ResolvedField {
  bool found = false;
  QString expression;  // quoted, qualified in the document variant; 未交量 is the bracketed difference there
  TypeClass typeClass = TypeClass::Text;
};

// The context of a query: its variant, its tables and what the column names mean in them.
class QueryContext {
 public:
  // Master: `table` alone; product: 產品; document: the header `table` and its lines table `table` + "明細".
  QueryContext(Variant variant, const QString& table, ColumnCatalog catalog);
  static QueryContext read(db::Connection& connection, Variant variant, const QString& table = {});

  Variant variant() const { return variant_; }
  const QString& table() const { return table_; }
  QString linesTable() const;
  // The tables the statement reads: the ones a custom condition may read too.
  QStringList statementTables() const;
  const ColumnCatalog& catalog() const { return catalog_; }

  // A name as the settings and field boxes write it ("品號", "出貨單.編號", "未交量" in the document variant).
  ResolvedField resolve(const QString& name) const;
  // True when the name counts as a date field in this variant.
  bool isDateField(const QString& name) const;

  // The select list from a stored column list joined by ",": names that are not real columns are dropped, the
  // others quoted; an empty or wholly unknown list selects every column of the queried tables.
  QString selectList(const QString& storedColumns) const;
  // " Order By " and the checked sort list (each entry a column, optionally followed by " DESC" and nothing
  // else); entries that fail the check are dropped; empty when nothing remains.
  QString orderClause(const QString& storedSort) const;

 private:
  Variant variant_;
  QString table_;
  ColumnCatalog catalog_;
};

struct ConditionRow {
  QString field;
  QString op;
  QString value;
};

// What the user entered in a query dialog.
struct QueryInput {
  std::array<ConditionRow, 5> rows;
  std::array<QString, 4> connectors;  // "AND", "OR" or empty, between row j and row j + 1
  QString customCondition;            // typed in SQL; replaces the rows when not empty
  QString periodFrom, periodTo;       // display dates (statement kinds: month texts)
  bool hasPeriod = false;             // master variant: the bank tables
  QString shownColumns;               // FldShow: names joined by ","
};

// One row's condition; empty when the row adds nothing.
struct Condition {
  Sql sql;
  QString readable;
  // A value the statement cannot compare (a yes/no value that is neither true nor false, a byte value that is not
  // a number, an operator the class does not offer): the description shown as a refused statement.
  QString error;
  bool isEmpty() const { return sql.isEmpty(); }
};

// The condition of one row. An unknown field shows its error box (number and description without a blank,
// titled " 錯誤") and gives the empty condition.
Condition CondToSql(const QueryContext& context, const QString& field, const QString& op, const QString& value);

struct BuiltQuery {
  bool refused = false;  // the date check failed; its message was shown
  int refusedRow = -1;   // the row whose value box takes the focus
  QString error;         // a value the statement cannot compare (see Condition::error); the statement is empty
  Sql statement;         // QueryStr, without the sort clause
  Sql where;             // WhereStr: master and product variants
  QString condStr;       // the readable criteria
  bool hasCustomCondition = false;
};

// Why a typed custom condition cannot be used, or empty when it can: nothing may follow the condition (a ";"
// outside quotes), and every quote and block comment must be closed.
QString customConditionFault(const QString& condition);

// Builds the statement of a search.
BuiltQuery BuildQuery(const QueryContext& context, QueryInput input);

}  // namespace ganu::queries
