/*
 * Writes the rows of 列印 and 列印明細 through two prepared inserts that are used again for each row.
 * Creating a PrintTables empties both tables and prepares the inserts on the given save run;
 * header and line then bind a full row and run it.
 */
#include "ganu/print/staging/PrintTables.h"

#include <QStringList>

#include "ganu/core/Session.h"
#include "platform/services/Services.h"

namespace ganu::print::staging {

namespace {

constexpr int kHeaderColumns = 35;
constexpr int kLineColumns = 34;

// Placeholder 1 is 編號, column i is placeholder i + 1, and 項次 comes last when asked for. The
// binding code below relies on this order.
QString insertText(const QString& table, const QString& prefix, int count, bool lineNumber) {
  QStringList names{QStringLiteral("編號")};
  for (int i = 1; i <= count; ++i) names << prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
  if (lineNumber) names << QStringLiteral("項次");
  QStringList marks;
  for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u','));
}

// Columns without a value are bound to null explicitly, so that a reused insert does not carry
// over the previous row's text. Numbers outside 1 to `count` are ignored.
void bindColumns(db::Statement& statement, const PrintTables::Columns& columns, int count) {
  for (int i = 1; i <= count; ++i) {
    const auto found = columns.find(i);
    if (found == columns.end()) statement.bindNull(i + 1);
    else statement.bind(i + 1, found->second);
  }
}

// Both tables are emptied before the inserts are prepared.
db::Statement emptiedHeaderInsert(SaveRun& run) {
  run.execute(QStringLiteral("DELETE FROM 列印"));
  run.execute(QStringLiteral("DELETE FROM 列印明細"));
  return run.prepare(insertText(QStringLiteral("列印"), QStringLiteral("A"), kHeaderColumns, false));
}

}  // namespace

PrintTables::PrintTables(SaveRun& run)
    : header_(emptiedHeaderInsert(run)),
      line_(run.prepare(insertText(QStringLiteral("列印明細"), QStringLiteral("B"), kLineColumns, true))) {}

void PrintTables::header(const QString& key, const Columns& columns) {
  header_.bind(1, key);
  bindColumns(header_, columns, kHeaderColumns);
  header_.run();
}

void PrintTables::line(const QString& key, qint64 lineNumber, const Columns& columns) {
  line_.bind(1, key);
  bindColumns(line_, columns, kLineColumns);
  // With 34 columns, B34 is placeholder 35 and 項次 is 36.
  line_.bind(kLineColumns + 2, lineNumber);
  line_.run();
}

QString textOf(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

void informStaged(const QString& lead, int count, const QString& title) {
  platform::inform(lead + QString::number(count) + QStringLiteral(" 筆！"), title);
}

}  // namespace ganu::print::staging
