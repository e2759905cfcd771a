#include "ganu/finance/statements/StatementCarry.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"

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
  double carried = outstanding;
  for (const QString& later : LaterStatements(run, kind, number)) {
    const db::Recordset row = run.query(QStringLiteral("SELECT 上期款, ") + total + QStringLiteral(", ") + open +
                                            QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE 編號 = ?"),
                                        {later});
    const double difference = NzNum(row.value(0, 0)) - carried;
    const double newOpen = NzNum(row.value(0, 2)) - difference;
    run.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET 上期款 = ?, ") + total + QStringLiteral(" = ?, ") +
                    open + QStringLiteral(" = ? WHERE 編號 = ?"),
                {carried, NzNum(row.value(0, 1)) - difference, newOpen, later});
    carried = newOpen;
  }
  return carried;
}

}  // namespace ganu::finance::statements
