#include "platform/db/TemplateSchema.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"

namespace db {

namespace {

// Identifiers compare without regard to case, as SQLite compares them.
QString folded(const QString& name) { return name.toCaseFolded(); }

// The objects of one file, as its sqlite_schema lists them (SQLite's own objects and automatic indexes left out).
struct Layout {
  struct Table {
    QString name;
    QString sql;
    QStringList columns;
  };
  struct Object {
    QString name;
    QString sql;
  };
  std::vector<Table> tables;  // in the order the file created them
  std::vector<Object> indexes;
  std::vector<Object> triggers;
};

Layout readLayout(Connection& c) {
  Layout layout;
  const Recordset objects = c.query(QStringLiteral(
      "SELECT type, name, sql FROM sqlite_schema WHERE type IN ('table', 'index', 'trigger') AND sql IS NOT NULL "
      "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
  std::map<QString, size_t> tableAt;
  for (int i = 0; i < objects.rowCount(); ++i) {
    const QString type = objects.value(i, 0).toString();
    const QString name = objects.value(i, 1).toString();
    const QString sql = objects.value(i, 2).toString();
    if (type == QLatin1String("table")) {
      tableAt[folded(name)] = layout.tables.size();
      layout.tables.push_back({name, sql, {}});
    } else if (type == QLatin1String("index")) {
      layout.indexes.push_back({name, sql});
    } else {
      layout.triggers.push_back({name, sql});
    }
  }
  const Recordset columns = c.query(QStringLiteral(
      "SELECT m.name, p.name FROM sqlite_schema AS m JOIN pragma_table_info(m.name) AS p "
      "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY m.rowid, p.cid"));
  for (int i = 0; i < columns.rowCount(); ++i) {
    const auto at = tableAt.find(folded(columns.value(i, 0).toString()));
    if (at != tableAt.end()) layout.tables[at->second].columns << columns.value(i, 1).toString();
  }
  return layout;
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
  auto layout = std::make_shared<const Layout>(readLayout(*connection));
  std::lock_guard<std::mutex> lock(mutex);
  cache[key] = {stamp, layout};
  return layout;
}

SchemaGap gapBetween(const Layout& wanted, const Layout& have) {
  std::map<QString, QSet<QString>> haveColumns;
  for (const Layout::Table& t : have.tables) {
    QSet<QString>& set = haveColumns[folded(t.name)];
    for (const QString& c : t.columns) set.insert(folded(c));
  }
  QSet<QString> haveIndexes, haveTriggers;
  for (const Layout::Object& i : have.indexes) haveIndexes.insert(folded(i.name));
  for (const Layout::Object& t : have.triggers) haveTriggers.insert(folded(t.name));
  // A name the file uses for another kind of object (a table where the template has an index) is taken: adding
  // the object would fail, and nothing is ever changed.
  for (const Layout::Table& t : have.tables) haveIndexes.insert(folded(t.name)), haveTriggers.insert(folded(t.name));

  SchemaGap gap;
  for (const Layout::Table& t : wanted.tables) {
    const auto found = haveColumns.find(folded(t.name));
    if (found == haveColumns.end()) {
      gap.tables << t.name;
      continue;
    }
    for (const QString& c : t.columns)
      if (!found->second.contains(folded(c))) gap.columns << t.name + QLatin1Char('.') + c;
  }
  for (const Layout::Object& i : wanted.indexes)
    if (!haveIndexes.contains(folded(i.name))) gap.indexes << i.name;
  for (const Layout::Object& t : wanted.triggers)
    if (!haveTriggers.contains(folded(t.name))) gap.triggers << t.name;
  return gap;
}

const Layout::Table* tableNamed(const Layout& layout, const QString& name) {
  for (const Layout::Table& t : layout.tables)
    if (folded(t.name) == folded(name)) return &t;
  return nullptr;
}

QString objectSql(const std::vector<Layout::Object>& objects, const QString& name) {
  for (const Layout::Object& o : objects)
    if (o.name == name) return o.sql;
  return {};
}

// Copies the rows the template holds in `table` into the file's new table of that name.
void copyTemplateRows(SaveTransaction& run, Connection& templ, const QString& table) {
  const Recordset rows = templ.query(QStringLiteral("SELECT * FROM ") + quoteId(table));
  if (rows.isEmpty()) return;
  QStringList names, marks;
  for (const QString& c : rows.columnNames()) {
    names << quoteId(c);
    marks << QStringLiteral("?");
  }
  const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(quoteId(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
  for (const std::vector<QVariant>& row : rows.rows()) run.execute(insert, row);
}

}  // namespace

QStringList SchemaGap::all() const { return tables + columns + indexes + triggers; }

SchemaGap schemaGap(Connection& file, const QString& templatePath) {
  return gapBetween(*templateLayout(templatePath), readLayout(file));
}

SchemaGap bringToTemplate(Connection& file, const QString& templatePath) {
  const std::shared_ptr<const Layout> wanted = templateLayout(templatePath);
  if (gapBetween(*wanted, readLayout(file)).empty()) return {};
  Connection::Options options;
  options.readOnly = true;
  const auto templ = Connection::open(templatePath, options);
  return inTransaction(file, [&](SaveTransaction& run) {
    // Read again under the write lock: another workstation may have brought the file up meanwhile.
    const SchemaGap gap = gapBetween(*wanted, readLayout(file));
    for (const QString& table : gap.tables) {
      run.execute(tableNamed(*wanted, table)->sql);
      copyTemplateRows(run, *templ, table);
    }
    for (const QString& column : gap.columns) {
      const QString table = column.section(QLatin1Char('.'), 0, 0);
      const QString name = column.section(QLatin1Char('.'), 1);
      const QString definition = columnDefinition(tableNamed(*wanted, table)->sql, name);
      if (definition.isEmpty()) throw Error(5, QStringLiteral("程式附帶的資料庫沒有欄位 ") + column);
      run.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteId(table), definition));
    }
    for (const QString& index : gap.indexes) run.execute(objectSql(wanted->indexes, index));
    for (const QString& trigger : gap.triggers) run.execute(objectSql(wanted->triggers, trigger));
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
    if (folded(name) == folded(column)) return p;
  }
  return {};
}

}  // namespace db
