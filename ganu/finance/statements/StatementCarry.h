#pragma once
// A partner's statements form a chain: each one's 上期款 is the previous one's outstanding amount. When a
// statement's outstanding amount changes (a register's save, a write-off), the new amount is pushed through every
// later statement of the same partner, so each later statement's brought-forward part follows while its own
// period amounts stay what they were. The registers ask first; the write-off carries without asking. One routine
// serves both kinds.
#include <QString>

#include "ganu/finance/statements/StatementKinds.h"

namespace ganu {
class SaveRun;
}

namespace ganu::finance::statements {

// The numbers of the partner's statements after `number` (compared as text), in number order. Statements of a
// partner whose code merely ends with the same characters are not the partner's.
QStringList LaterStatements(SaveRun& run, StatementKind kind, const QString& number);

// Inside the caller's run (the statement file one of its files): for each later statement in order,
// difference = 上期款 − carried; 上期款 := carried; total and outstanding move down by the difference; carried :=
// the new outstanding amount. Returns the outstanding amount of the last statement changed, or `outstanding`
// when there is none. Booked and settled statements are carried like any other.
double CarryForwardBalance(SaveRun& run, StatementKind kind, const QString& number, double outstanding);

}  // namespace ganu::finance::statements
