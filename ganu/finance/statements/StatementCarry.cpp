#include "ganu/finance/statements/StatementCarry.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

namespace ganu::finance::statements {

namespace {

QString headerTable(SaveRun& run, StatementKind kind) {
  return run.table(&Session::gConnStmt, tablesOf(kind).header);
}

}  // namespace

QStringList LaterStatements(SaveRun& run, StatementKind kind, const QString& number) {
  const db::Recordset r =
      run.query(QStringLiteral("SELECT 編號 FROM ") + headerTable(run, kind) +
                    QStringLiteral(" WHERE substr(編號, 9) = ? AND 編號 > ? ORDER BY 編號"),
                {StatementPartner(number), number});
  QStringList numbers;
  for (int i = 0; i < r.rowCount(); ++i) numbers << r.value(i, 0).toString();
  return numbers;
}

double CarryForwardBalance(SaveRun& run, StatementKind kind, const QString& number, double outstanding) {
  const StatementTables& t = tablesOf(kind);
  const QString table = headerTable(run, kind);
  const QString total = db::quoteId(t.total);
  const QString open = db::quoteId(t.open);
  // Prepared once for the chain: a write-off carries thousands of statements in one run.
  db::Statement read = run.prepare(QStringLiteral("SELECT 上期款, ") + total + QStringLiteral(", ") + open +
                                   QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE 編號 = ?"));
  db::Statement write = run.prepare(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET 上期款 = ?, ") + total +
                                    QStringLiteral(" = ?, ") + open + QStringLiteral(" = ? WHERE 編號 = ?"));
  double carried = outstanding;
  for (const QString& later : LaterStatements(run, kind, number)) {
    read.reset();
    read.bind(1, later);
    const bool found = read.step();
    const auto stored = [&](int column) { return found ? NzNum(read.value(column)) : 0.0; };
    const double difference = stored(0) - carried;
    const double newOpen = stored(2) - difference;
    const double newTotal = stored(1) - difference;
    read.reset();
    write.reset();
    write.bind(1, carried);
    write.bind(2, newTotal);
    write.bind(3, newOpen);
    write.bind(4, later);
    write.run();
    carried = newOpen;
  }
  return carried;
}

}  // namespace ganu::finance::statements
