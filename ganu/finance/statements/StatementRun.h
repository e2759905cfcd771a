#pragma once
// The statement run apart from its window: the default period and statement month from the company's closing
// day, month stepping, and the run over the ticked parties under the run's edit lock.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "ganu/finance/statements/StatementBuild.h"

namespace ganu::finance::statements {

constexpr int kStatementRunFunction = 71;

struct StatementPeriod {
  QDate start;
  QDate end;
  QString month;  // yyyMM, the ROC year in three digits whatever the date mode
};

// The period that ends on the last closing day reached: closing day c of this month once today reaches it, else of
// last month; a closing day of 28 or more takes the whole of last month.
StatementPeriod DefaultStatementPeriod(const QDate& today, int closeDay);
bool IsMonthEnd(const QDate& date);
// A statement month moved by `months` ("11301" back one is "11212"); an unreadable text stays as it is.
QString StepStatementMonth(const QString& month, int months);
// A period date moved by `months`: a month end stays a month end; another day keeps its day where the month has
// it, else takes the month's last.
QDate StepPeriodDate(const QDate& date, bool monthEnd, int months);
// Whether a period runs past a month: more than 31 days from start to end.
bool PeriodOverAMonth(const QDate& start, const QDate& end);

// The ROC statement month of a date ("11303" for March 2024).
QString StatementMonthOf(const QDate& date);

struct RunParty {
  Party party;
  int row = 0;  // the party's row in the run window's list
};

struct RunReport {
  int statements = 0;  // statements kept: made or appended to
  bool stopped = false;
  QString failure;  // the error that ended the run early
  std::vector<RunParty> notBuilt;  // the parties after a failure or a stop, which the run did not build
};

// Takes the run's lock: the statement month for function 71, and refused while another computer runs statements
// of any month in the company (one run at a time: two runs never take one document). Shows the lock's message.
bool AcquireStatementRun(const QString& month);
void ReleaseStatementRun(const QString& month);

// Builds each party in turn (one run per party): `each` hears every party's outcome (its result text goes into the
// party's row) and may stop the run by returning false. A database error ends the run and is reported in
// `failure`; what the parties before it wrote stays. The parties a failure or a stop left unbuilt are listed in
// `notBuilt`.
RunReport RunStatements(const BuildOptions& options, const std::vector<RunParty>& parties, qint32 start, qint32 end,
                        const std::function<bool(const RunParty&, const BuildOutcome&)>& each);

}  // namespace ganu::finance::statements
