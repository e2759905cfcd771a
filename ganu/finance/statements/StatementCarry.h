#pragma once
// A partner's statements form a chain: each one's 上期款 is the previous one's outstanding amount. When a
// statement's outstanding amount changes (a register's save, a write-off), the new amount is pushed through every
// later statement of the same partner, so each later statement's brought-forward part follows while its own
// period amounts stay what they were. The registers ask first; the write-off carries without asking. One routine
// serves both kinds.
#include <QString>
#include <QStringList>

#include "ganu/finance/statements/StatementKinds.h"
#include "platform/db/Statement.h"

namespace ganu {
class SaveRun;
}

namespace ganu::finance::statements {

// The carry-forward inside the caller's run (the statement file one of its files), its statements prepared once
// for the run: a write-off carries thousands of chains in one run.
class BalanceCarrier {
 public:
  BalanceCarrier(SaveRun& run, StatementKind kind);

  // The numbers of the partner's statements after `number` (compared as text), in number order: those of the
  // statement's partner code, whose numbers end with exactly that code (a partner whose code merely ends with the
  // same characters, or differs in case, is another).
  QStringList later(const QString& number);

  // For each later statement in order, difference = 上期款 − carried; 上期款 := carried; total and outstanding
  // move down by the difference; carried := the new outstanding amount. Returns the outstanding amount of the last
  // statement changed, or `outstanding` when there is none. Booked and settled statements are carried like any
  // other.
  double carry(const QString& number, double outstanding);
  // The same along `chain`, the later statements as found before (and locked for the run).
  double carry(const QStringList& chain, double outstanding);

 private:
  db::Statement later_, read_, write_;
};

}  // namespace ganu::finance::statements
