/*
 * Pushes a changed outstanding amount down a partner's later statements, through three statements
 * prepared on the header table of the caller's run: one lists the numbers, one reads a header, one
 * writes it back. The list is read to its end before the first update, so no header changes under
 * an open listing. Order matters, since each step's result is the next step's input.
 */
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

// The chain is found through the partner column's index: the partner code every statement stores beside its
// number, read in number order from the statement on.
BalanceCarrier::BalanceCarrier(SaveRun& run, StatementKind kind)
    : later_(run.prepare(QStringLiteral("SELECT 編號 FROM ") + headerTable(run, kind) + QStringLiteral(" WHERE ") +
                         db::quoteId(tablesOf(kind).partnerCode) + QStringLiteral(" = ? AND 編號 > ? ORDER BY 編號"))),
      read_(run.prepare(QStringLiteral("SELECT 上期款, ") + db::quoteId(tablesOf(kind).total) + QStringLiteral(", ") +
                        db::quoteId(tablesOf(kind).open) + QStringLiteral(" FROM ") + headerTable(run, kind) +
                        QStringLiteral(" WHERE 編號 = ?"))),
      write_(run.prepare(QStringLiteral("UPDATE ") + headerTable(run, kind) + QStringLiteral(" SET 上期款 = ?, ") +
                         db::quoteId(tablesOf(kind).total) + QStringLiteral(" = ?, ") + db::quoteId(tablesOf(kind).open) +
                         QStringLiteral(" = ? WHERE 編號 = ?"))) {}

QStringList BalanceCarrier::later(const QString& number) {
  const QString partner = StatementPartner(number);
  QStringList numbers;
  later_.reset();
  later_.bind(1, partner);
  later_.bind(2, number);
  while (later_.step()) {
    QString n = later_.text(0);
    // The column compares without case: only the exact code ends the partner's numbers.
    if (StatementPartner(n) == partner) numbers << std::move(n);
  }
  later_.reset();
  return numbers;
}

double BalanceCarrier::carry(const QString& number, double outstanding) { return carry(later(number), outstanding); }

double BalanceCarrier::carry(const QStringList& chain, double outstanding) {
  double carried = outstanding;
  for (const QString& later : chain) {
    read_.reset();
    read_.bind(1, later);
    const bool found = read_.step();
    // A number without a header row reads as zeros: the difference is then −carried, the new
    // outstanding amount equals carried, and the amount passes on unchanged.
    const auto stored = [&](int column) { return found ? NzNum(read_.value(column)) : 0.0; };
    // With 700 carried into 上期款 1000, total 1500 and outstanding 1200, the difference is 300: the
    // row becomes 700, 1200 and 900, and 900 goes on to the next statement.
    const double difference = stored(0) - carried;
    const double newOpen = stored(2) - difference;
    const double newTotal = stored(1) - difference;
    // Stored values come from the current row, so the reader is reset only after both new amounts
    // are computed.
    read_.reset();
    write_.reset();
    write_.bind(1, carried);
    write_.bind(2, newTotal);
    write_.bind(3, newOpen);
    write_.bind(4, later);
    write_.run();
    carried = newOpen;
  }
  return carried;
}

}  // namespace ganu::finance::statements
