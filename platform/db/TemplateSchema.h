#pragma once
#include <QString>
#include <QStringList>

namespace db {

class Connection;

// Bringing a database file to the layout of its delivered template: a file made by an earlier build gains the
// tables, columns, indexes and triggers that the template has and it lacks. Nothing is ever dropped or changed;
// objects are matched by name (without regard to case), so a table or index the file holds under the template's
// name stays as it is.

// What a file lacks of its template, each as the template names it: tables, columns as "table.column" (of tables
// both have), indexes and triggers.
struct SchemaGap {
  QStringList tables;
  QStringList columns;
  QStringList indexes;
  QStringList triggers;
  bool empty() const { return tables.isEmpty() && columns.isEmpty() && indexes.isEmpty() && triggers.isEmpty(); }
  // Every missing object in one list: "table", "table.column", "index", "trigger".
  QStringList all() const;
};

// Compares the file of `file` with the template at `templatePath` (read once per process while the template file
// stays unchanged, so comparing a current file costs two small reads of its own schema).
SchemaGap schemaGap(Connection& file, const QString& templatePath);

// Adds what `schemaGap` finds missing in one save run on `file`: tables as the template creates them, with the
// rows the template holds in them; columns as the template declares them (type, collation, default; existing rows
// take the default); indexes and triggers as the template creates them. The gap is read again inside the run, so
// two workstations bringing one file up at once add everything once. Returns what was added (empty when the file
// was current; then nothing is written). Throws db::Error when the template cannot be read or the file refuses a
// change (a unique index over duplicate rows, a read-only file); nothing is written then.
SchemaGap bringToTemplate(Connection& file, const QString& templatePath);

// The definition of `column` as the CREATE TABLE text `createTableSql` writes it ("人工修改 INTEGER NOT NULL
// DEFAULT 0"); empty when the text declares no such column.
QString columnDefinition(const QString& createTableSql, const QString& column);

}  // namespace db
