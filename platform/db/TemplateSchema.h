#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace db {

class Connection;

// Bringing a database file to the layout of its delivered template: a file made by an earlier build gains the
// tables, columns, indexes and triggers that the template has and it lacks. Nothing is ever dropped or changed;
// objects are matched by name (without regard to case), so a table or index the file holds under the template's
// name stays as it is (a view under a table's name stands for that table: its columns count as there).

// What a file lacks of its template, each as the template names it: tables, columns as "table.column" (of tables
// both have, and the columns a part names of tables the file lacks), indexes and triggers.
struct SchemaGap {
  QStringList tables;
  QStringList columns;
  QStringList indexes;
  QStringList triggers;
  bool empty() const { return tables.isEmpty() && columns.isEmpty() && indexes.isEmpty() && triggers.isEmpty(); }
  // Every missing object in one list: "table", "table.column", "index", "trigger".
  QStringList all() const;
};

// A part of a template, for bringing a file only that far: the tables to create where the file lacks them, and the
// columns, as "table.column", to add where their table lacks them. The indexes of the tables it names come with
// them once the file holds every column an index covers, and the triggers of a table come with its creation. A
// column of a table the file lacks stays missing (adding it fails: only the tables the part names are created). A
// table or column the template lacks is a db::Error.
struct SchemaPart {
  QStringList tables;
  QStringList columns;
};

// Which file of a connection and how much of its template: the file attached under `schema` ("main" is the
// connection's own file), brought to the whole template or, with `part`, to that part of it.
struct SchemaScope {
  QString schema = QStringLiteral("main");
  std::optional<SchemaPart> part;
};

// Compares the file of `file` with the template at `templatePath` (read once per process while the template file
// stays unchanged, so comparing a current file costs two small reads of its own schema). A template that is not
// there is db::Error 53 naming its path: whether a caller goes on without it is the caller's rule.
SchemaGap schemaGap(Connection& file, const QString& templatePath);
// The same for the file and part that `scope` names.
SchemaGap schemaGap(Connection& connection, const QString& templatePath, const SchemaScope& scope);

// Adds what `schemaGap` finds missing in one save run on `file`: tables as the template creates them, with the
// rows the template holds in them; columns as the template declares them (type, collation, default; existing rows
// take the default); indexes and triggers as the template creates them. The gap is read again inside the run, so
// two workstations bringing one file up at once add everything once. Returns what was added (empty when the file
// was current; then nothing is written). Throws db::Error when the template cannot be read or the file refuses a
// change (a unique index over duplicate rows, whose error names the table, the key and the codes the rows share; a
// read-only file); nothing is written then.
SchemaGap bringToTemplate(Connection& file, const QString& templatePath);
// The same for the file and part that `scope` names. Made while a save run is open on `connection` (one that
// attached the file), the change joins that run: it is kept only when the whole run commits.
SchemaGap bringToTemplate(Connection& connection, const QString& templatePath, const SchemaScope& scope);

// A file that cannot be brought to its delivered layout: the text names the file (the caller's `label` for it
// followed by its path) and what kept it from being brought up; nothing of it was written.
class LayoutNotBroughtUp : public Error {
 public:
  using Error::Error;
};
// Brings the file of `connection` to the delivered template at `templatePath`, as `bringToTemplate` does, when that
// template is there (a program without it runs its files as they are); a file that refuses is LayoutNotBroughtUp.
void bringToDeliveredTemplate(Connection& connection, const QString& templatePath, const QString& label);

// The definition of `column` as the CREATE TABLE text `createTableSql` writes it (the column's name, type and
// constraints, "n INTEGER NOT NULL DEFAULT 0"); empty when the text declares no such column.
QString columnDefinition(const QString& createTableSql, const QString& column);

}  // namespace db
