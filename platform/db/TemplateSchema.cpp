#include "platform/db/TemplateSchema.h"

#include <algorithm>

#include <QDateTime>
#include <QFileInfo>
#include <QSet>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"
#include "platform/text/CodeKey.h"

namespace db {

namespace {

// The objects of one file, as its sqlite_schema lists them (SQLite's own objects and automatic indexes left out).
struct Layout {
  struct Table {
    QString name;
    QString sql;
    QStringList columns;
  };
  struct Object {
    QString name;
    QString table;  // the table it is on
    QString sql;
    QStringList columns;  // of a template's index: the columns it covers (an expression's part has none)
  };
  std::vector<Table> tables;  // in the order the file created them
  std::vector<Table> views;   // of a file: a view under a table's name stands for that table
  std::vector<Object> indexes;
  std::vector<Object> triggers;
};

Layout readLayout(Connection& c, const QString& schema) {
  Layout layout;
  const QString objectsOf = quoteId(schema) + QStringLiteral(".sqlite_schema");
  const Recordset objects = c.query(QStringLiteral(
      "SELECT type, name, tbl_name, sql FROM %1 WHERE type IN ('table', 'view', 'index', 'trigger') "
      "AND sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid").arg(objectsOf));
  std::map<QString, Layout::Table*> tableAt;
  for (int i = 0; i < objects.rowCount(); ++i) {
    const QString type = objects.value(i, 0).toString();
    const QString name = objects.value(i, 1).toString();
    const QString table = objects.value(i, 2).toString();
    const QString sql = objects.value(i, 3).toString();
    if (type == QLatin1String("table"))
      layout.tables.push_back({name, sql, {}});
    else if (type == QLatin1String("view"))
      layout.views.push_back({name, sql, {}});
    else if (type == QLatin1String("index"))
      layout.indexes.push_back({name, table, sql, {}});
    else
      layout.triggers.push_back({name, table, sql, {}});
  }
  for (std::vector<Layout::Table>* list : {&layout.tables, &layout.views})
    for (Layout::Table& t : *list) tableAt[text::codeKey(t.name)] = &t;
  const Recordset columns = c.query(
      QStringLiteral("SELECT m.name, p.name FROM %1 AS m JOIN pragma_table_info(m.name, ?) AS p "
                     "WHERE m.type IN ('table', 'view') AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                     "ORDER BY m.rowid, p.cid").arg(objectsOf),
      {schema});
  for (int i = 0; i < columns.rowCount(); ++i) {
    const auto at = tableAt.find(text::codeKey(columns.value(i, 0).toString()));
    if (at != tableAt.end()) at->second->columns << columns.value(i, 1).toString();
  }
  return layout;
}

// The columns each index of a template covers, which a part needs to know whether an index can come with it.
void readIndexColumns(Connection& c, Layout& layout) {
  for (Layout::Object& index : layout.indexes) {
    const Recordset r =
        c.query(QStringLiteral("SELECT name FROM pragma_index_info(?) WHERE name IS NOT NULL"), {index.name});
    for (int i = 0; i < r.rowCount(); ++i) index.columns << r.value(i, 0).toString();
  }
}

// The template's layout, read once while its file stays as it is.
std::shared_ptr<const Layout> templateLayout(const QString& path) {
  static std::mutex mutex;
  static std::map<QString, std::pair<QString, std::shared_ptr<const Layout>>> cache;
  const QFileInfo info(path);
  if (!info.exists()) throw Error(53, QStringLiteral("找不到程式附帶的資料庫：") + path);
  const QString stamp =
      QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('/') + QString::number(info.size());
  const QString key = info.absoluteFilePath();
  {
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = cache.find(key);
    if (found != cache.end() && found->second.first == stamp) return found->second.second;
  }
  Connection::Options options;
  options.readOnly = true;
  const auto connection = Connection::open(path, options);
  Layout read = readLayout(*connection, QStringLiteral("main"));
  readIndexColumns(*connection, read);
  auto layout = std::make_shared<const Layout>(std::move(read));
  std::lock_guard<std::mutex> lock(mutex);
  cache[key] = {stamp, layout};
  return layout;
}

// The columns of each table (and view) of a layout, by folded names.
std::map<QString, QSet<QString>> columnsByTable(const Layout& layout) {
  std::map<QString, QSet<QString>> out;
  for (const std::vector<Layout::Table>* list : {&layout.tables, &layout.views})
    for (const Layout::Table& t : *list) {
      QSet<QString>& set = out[text::codeKey(t.name)];
      for (const QString& c : t.columns) set.insert(text::codeKey(c));
    }
  return out;
}

SchemaGap gapBetween(const Layout& wanted, const Layout& have) {
  const std::map<QString, QSet<QString>> haveColumns = columnsByTable(have);
  QSet<QString> haveIndexes, haveTriggers;
  for (const Layout::Object& i : have.indexes) haveIndexes.insert(text::codeKey(i.name));
  for (const Layout::Object& t : have.triggers) haveTriggers.insert(text::codeKey(t.name));
  // A name the file uses for another kind of object (a table where the template has an index) is taken: adding
  // the object would fail, and nothing is ever changed.
  for (const Layout::Table& t : have.tables) haveIndexes.insert(text::codeKey(t.name)), haveTriggers.insert(text::codeKey(t.name));

  SchemaGap gap;
  for (const Layout::Table& t : wanted.tables) {
    const auto found = haveColumns.find(text::codeKey(t.name));
    if (found == haveColumns.end()) {
      gap.tables << t.name;
      continue;
    }
    for (const QString& c : t.columns)
      if (!found->second.contains(text::codeKey(c))) gap.columns << t.name + QLatin1Char('.') + c;
  }
  for (const Layout::Object& i : wanted.indexes)
    if (!haveIndexes.contains(text::codeKey(i.name))) gap.indexes << i.name;
  for (const Layout::Object& t : wanted.triggers)
    if (!haveTriggers.contains(text::codeKey(t.name))) gap.triggers << t.name;
  return gap;
}

const Layout::Table* tableNamed(const Layout& layout, const QString& name) {
  for (const Layout::Table& t : layout.tables)
    if (text::codesEqual(t.name, name)) return &t;
  return nullptr;
}

const Layout::Object* objectNamed(const std::vector<Layout::Object>& objects, const QString& name) {
  for (const Layout::Object& o : objects)
    if (o.name == name) return &o;
  return nullptr;
}

QSet<QString> foldedSet(const QStringList& names) {
  QSet<QString> out;
  for (const QString& n : names) out.insert(text::codeKey(n));
  return out;
}

// The folded names of the tables a part names, itself or through a column; a table or column the template lacks
// is an error.
QSet<QString> tablesNamedIn(const SchemaPart& part, const Layout& wanted) {
  QSet<QString> named;
  for (const QString& t : part.tables) {
    if (!tableNamed(wanted, t)) throw Error(5, QStringLiteral("程式附帶的資料庫沒有資料表 ") + t);
    named.insert(text::codeKey(t));
  }
  for (const QString& c : part.columns) {
    const Layout::Table* t = tableNamed(wanted, c.section(QLatin1Char('.'), 0, 0));
    if (!t || !foldedSet(t->columns).contains(text::codeKey(c.section(QLatin1Char('.'), 1))))
      throw Error(5, QStringLiteral("程式附帶的資料庫沒有欄位 ") + c);
    named.insert(text::codeKey(t->name));
  }
  return named;
}

// The columns of each table the file holds once the tables and columns of `adding` are there.
std::map<QString, QSet<QString>> columnsAfter(const Layout& have, const Layout& wanted, const SchemaGap& adding) {
  std::map<QString, QSet<QString>> held = columnsByTable(have);
  for (const QString& t : adding.tables) held[text::codeKey(t)] = foldedSet(tableNamed(wanted, t)->columns);
  for (const QString& c : adding.columns) {
    const auto table = held.find(text::codeKey(c.section(QLatin1Char('.'), 0, 0)));
    if (table != held.end()) table->second.insert(text::codeKey(c.section(QLatin1Char('.'), 1)));
  }
  return held;
}

// What `part` takes of the file's whole `gap`, with the indexes and triggers that come with it.
SchemaGap gapWithin(const SchemaGap& gap, const Layout& wanted, const Layout& have, const SchemaPart& part) {
  const QSet<QString> named = tablesNamedIn(part, wanted);
  const QSet<QString> partTables = foldedSet(part.tables), partColumns = foldedSet(part.columns);
  const QSet<QString> missingTables = foldedSet(gap.tables);
  SchemaGap out;
  for (const QString& t : gap.tables)
    if (partTables.contains(text::codeKey(t))) out.tables << t;
  for (const QString& c : gap.columns)
    if (partColumns.contains(text::codeKey(c))) out.columns << c;
  for (const QString& c : part.columns) {
    const QString table = text::codeKey(c.section(QLatin1Char('.'), 0, 0));
    if (missingTables.contains(table) && !partTables.contains(table)) out.columns << c;
  }

  const std::map<QString, QSet<QString>> held = columnsAfter(have, wanted, out);
  for (const QString& name : gap.indexes) {
    const Layout::Object& index = *objectNamed(wanted.indexes, name);
    const auto columns = held.find(text::codeKey(index.table));
    if (!named.contains(text::codeKey(index.table)) || columns == held.end()) continue;
    if (std::all_of(index.columns.begin(), index.columns.end(),
                    [&](const QString& c) { return columns->second.contains(text::codeKey(c)); }))
      out.indexes << name;
  }
  const QSet<QString> created = foldedSet(out.tables);
  for (const QString& name : gap.triggers)
    if (created.contains(text::codeKey(objectNamed(wanted.triggers, name)->table))) out.triggers << name;
  return out;
}

SchemaGap gapIn(const Layout& wanted, Connection& connection, const SchemaScope& scope) {
  const Layout have = readLayout(connection, scope.schema);
  const SchemaGap gap = gapBetween(wanted, have);
  return scope.part ? gapWithin(gap, wanted, have, *scope.part) : gap;
}

// The CREATE text of a template's object for the file under `schema`. SQLite keeps that text with its leading
// keywords as written here, one blank apart, and the object's bare name after them, so the schema goes right
// behind them.
QString inSchema(const QString& sql, const QString& schema) {
  for (const QLatin1String lead : {QLatin1String("CREATE TABLE "), QLatin1String("CREATE UNIQUE INDEX "),
                                   QLatin1String("CREATE INDEX "), QLatin1String("CREATE TRIGGER ")})
    if (sql.startsWith(lead)) return QString(lead) + quoteId(schema) + QLatin1Char('.') + sql.mid(lead.size());
  throw Error(5, QStringLiteral("程式附帶的資料庫有無法建立的物件：") + sql.section(QLatin1Char('('), 0, 0));
}

// Copies the rows the template holds in `table` into the file's new table of that name.
void copyTemplateRows(SaveTransaction& run, Connection& templ, const QString& schema, const QString& table) {
  const Recordset rows = templ.query(QStringLiteral("SELECT * FROM ") + quoteId(table));
  if (rows.isEmpty()) return;
  QStringList names, marks;
  for (const QString& c : rows.columnNames()) {
    names << quoteId(c);
    marks << QStringLiteral("?");
  }
  const QString insert = QStringLiteral("INSERT INTO %1.%2 (%3) VALUES (%4)")
                             .arg(quoteId(schema), quoteId(table), names.join(QStringLiteral(", ")),
                                  marks.join(QStringLiteral(", ")));
  for (const std::vector<QVariant>& row : rows.rows()) run.execute(insert, row);
}

// The refusal of a unique index that rows of the file already break: names the table, the key and the codes that
// several rows share ("資料重複：板厚 的 編號 B 有 2 筆、C 有 3 筆，..."), so that the user knows which rows to tell
// apart.
Error sharedKeys(SaveTransaction& run, const Layout::Object& index, const QString& schema, const Error& refused) {
  if (index.columns.isEmpty()) return refused;
  QStringList key;
  for (const QString& column : index.columns) key << quoteId(column);
  const QString keyList = key.join(QStringLiteral(", "));
  constexpr int kNamed = 10;
  const Recordset shared = run.query(
      QStringLiteral("SELECT %1, count(*) FROM %2.%3 WHERE %4 GROUP BY %1 HAVING count(*) > 1 ORDER BY %1 LIMIT %5")
          .arg(keyList, quoteId(schema), quoteId(index.table),
               key.join(QStringLiteral(" IS NOT NULL AND ")) + QStringLiteral(" IS NOT NULL"),
               QString::number(kNamed + 1)));
  if (shared.isEmpty()) return refused;
  QStringList codes;
  for (int r = 0; r < shared.rowCount() && r < kNamed; ++r) {
    QStringList values;
    for (int c = 0; c < index.columns.size(); ++c) values << shared.value(r, c).toString();
    codes << values.join(QLatin1Char('/')) + QStringLiteral(" 有 ") +
                 QString::number(shared.value(r, index.columns.size()).toLongLong()) + QStringLiteral(" 筆");
  }
  if (shared.rowCount() > kNamed) codes << QStringLiteral("…");
  Error named(refused.number(),
              QStringLiteral("資料重複：") + index.table + QStringLiteral(" 的 ") +
                  index.columns.join(QLatin1Char('/')) + QLatin1Char(' ') + codes.join(QStringLiteral("、")) +
                  QStringLiteral("，請先將重複的資料改為不同的") + index.columns.join(QLatin1Char('/')) +
                  QStringLiteral("。"),
              refused.kind());
  QStringList keyColumns;
  for (const QString& column : index.columns) keyColumns << index.table + QLatin1Char('.') + column;
  named.withKeyColumns(keyColumns);
  return named;
}

}  // namespace

QStringList SchemaGap::all() const { return tables + columns + indexes + triggers; }

SchemaGap schemaGap(Connection& file, const QString& templatePath) { return schemaGap(file, templatePath, {}); }

SchemaGap schemaGap(Connection& connection, const QString& templatePath, const SchemaScope& scope) {
  return gapIn(*templateLayout(templatePath), connection, scope);
}

SchemaGap bringToTemplate(Connection& file, const QString& templatePath) {
  return bringToTemplate(file, templatePath, {});
}

SchemaGap bringToTemplate(Connection& connection, const QString& templatePath, const SchemaScope& scope) {
  const std::shared_ptr<const Layout> wanted = templateLayout(templatePath);
  if (gapIn(*wanted, connection, scope).empty()) return {};
  Connection::Options options;
  options.readOnly = true;
  const auto templ = Connection::open(templatePath, options);
  return inTransaction(connection, [&](SaveTransaction& run) {
    // Read again under the write lock: another workstation may have brought the file up meanwhile.
    const SchemaGap gap = gapIn(*wanted, connection, scope);
    for (const QString& table : gap.tables) {
      run.execute(inSchema(tableNamed(*wanted, table)->sql, scope.schema));
      copyTemplateRows(run, *templ, scope.schema, table);
    }
    for (const QString& column : gap.columns) {
      const QString table = column.section(QLatin1Char('.'), 0, 0);
      const QString name = column.section(QLatin1Char('.'), 1);
      const QString definition = columnDefinition(tableNamed(*wanted, table)->sql, name);
      if (definition.isEmpty()) throw Error(5, QStringLiteral("程式附帶的資料庫沒有欄位 ") + column);
      run.execute(
          QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3").arg(quoteId(scope.schema), quoteId(table), definition));
    }
    for (const QString& name : gap.indexes) {
      const Layout::Object& index = *objectNamed(wanted->indexes, name);
      try {
        run.execute(inSchema(index.sql, scope.schema));
      } catch (const Error& e) {
        if (e.kind() != ErrorKind::UniqueKey) throw;
        throw sharedKeys(run, index, scope.schema, e);
      }
    }
    for (const QString& trigger : gap.triggers)
      run.execute(inSchema(objectNamed(wanted->triggers, trigger)->sql, scope.schema));
    return gap;
  });
}

QString columnDefinition(const QString& createTableSql, const QString& column) {
  const int open = createTableSql.indexOf(QLatin1Char('('));
  const int close = createTableSql.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close <= open) return {};
  // The parts between the top-level commas, with quoted names and texts and comments read as such.
  QStringList parts;
  QString part;
  int depth = 0;
  for (int i = open + 1; i < close; ++i) {
    const QChar c = createTableSql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
      const QChar end = c == QLatin1Char('[') ? QLatin1Char(']') : c;
      int j = i + 1;
      while (j < close && createTableSql[j] != end) ++j;
      part += createTableSql.mid(i, j - i + 1);
      i = j;
      continue;
    }
    if (c == QLatin1Char('-') && i + 1 < close && createTableSql[i + 1] == QLatin1Char('-')) {
      while (i < close && createTableSql[i] != QLatin1Char('\n')) ++i;
      part += QLatin1Char(' ');
      continue;
    }
    if (c == QLatin1Char('(')) ++depth;
    if (c == QLatin1Char(')')) --depth;
    if (c == QLatin1Char(',') && depth == 0) {
      parts << part.simplified();
      part.clear();
    } else {
      part += c;
    }
  }
  parts << part.simplified();
  for (const QString& p : parts) {
    QString name;
    const QChar first = p.isEmpty() ? QChar() : p[0];
    if (first == QLatin1Char('"') || first == QLatin1Char('`') || first == QLatin1Char('[')) {
      const QChar end = first == QLatin1Char('[') ? QLatin1Char(']') : first;
      name = p.mid(1, p.indexOf(end, 1) - 1);
    } else {
      name = p.section(QLatin1Char(' '), 0, 0);
    }
    if (text::codesEqual(name, column)) return p;
  }
  return {};
}

void bringToDeliveredTemplate(Connection& connection, const QString& templatePath, const QString& label) {
  if (!QFileInfo::exists(templatePath)) return;
  try {
    bringToTemplate(connection, templatePath);
  } catch (const Error& e) {
    LayoutNotBroughtUp refused(e.number(),
                               label + connection.path() + QStringLiteral(" 無法更新為本版程式的資料結構，未做任何變更：") +
                                   e.description(),
                               e.kind());
    refused.withPath(connection.path());
    throw refused;
  }
}

}  // namespace db
