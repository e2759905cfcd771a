#include "ganu/finance/statements/StatementRun.h"

#include <QElapsedTimer>
#include <algorithm>

#include "ganu/core/DocTables.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/RuntimeError.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"

namespace ganu::finance::statements {

namespace {

QDate lastOfMonth(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

}  // namespace

QString StatementMonthOf(const QDate& date) {
  return QString::number(date.year() - 1911).rightJustified(3, QLatin1Char('0')) +
         QString::number(date.month()).rightJustified(2, QLatin1Char('0'));
}

StatementPeriod DefaultStatementPeriod(const QDate& today, int c) {
  const QDate p = lastOfMonth(today.addDays(-today.day()));  // last day of last month
  const QDate q = lastOfMonth(p.addDays(-p.day()));          // and of the month before
  const auto dayOf = [](const QDate& month, int day) { return QDate(month.year(), month.month(), std::min(day, month.daysInMonth())); };
  StatementPeriod period;
  if (c <= 27 && today.day() >= c) {
    period.start = dayOf(p, c + 1);
    period.end = dayOf(today, c);
    period.month = StatementMonthOf(today);
  } else if (c <= 27) {
    period.start = dayOf(q, c + 1);
    period.end = dayOf(p, c);
    period.month = StatementMonthOf(p);
  } else {
    period.start = QDate(p.year(), p.month(), 1);
    period.end = p;
    period.month = StatementMonthOf(p);
  }
  return period;
}

bool IsMonthEnd(const QDate& date) { return date.isValid() && date.addDays(1).month() != date.month(); }

QString StepStatementMonth(const QString& month, int months) {
  bool yearOk = false, monthOk = false;
  const int year = month.left(3).toInt(&yearOk) + 1911;
  const int m = month.right(2).toInt(&monthOk);
  if (month.size() != 5 || !yearOk || !monthOk || m < 1 || m > 12) return month;
  return StatementMonthOf(QDate(year, m, 1).addMonths(months));
}

QDate StepPeriodDate(const QDate& date, bool monthEnd, int months) {
  if (!date.isValid()) return date;
  const QDate moved = date.addMonths(months);  // a day the month lacks becomes its last
  return monthEnd ? lastOfMonth(moved) : moved;
}

bool PeriodOverAMonth(const QDate& start, const QDate& end) { return start.daysTo(end) > 31; }

bool AcquireStatementRun(const QString& month) {
  if (!AcquireDocLock(kStatementRunFunction, month)) return false;
  const db::Recordset others = openConnection(&Session::gConnOther)
                                   .query(QStringLiteral("SELECT SNum, FCmp FROM LgFun WHERE FunNu = ? AND FCmp <> ? "
                                                         "ORDER BY SNum LIMIT 1"),
                                          {kStatementRunFunction, session().gComputerName});
  if (others.isEmpty()) return true;
  ReleaseDocLock(kStatementRunFunction, month);
  platform::inform(QStringLiteral("編號：") + others.value(0, 0).toString() + QStringLiteral(" 正被 ") +
                       others.value(0, 1).toString() + QStringLiteral(" 使用中，請稍後！"),
                   QStringLiteral("重複使用"));
  return false;
}

void ReleaseStatementRun(const QString& month) { ReleaseDocLock(kStatementRunFunction, month); }

namespace {

// Parties are built in batches: one run over several parties, each party's build joining it, so a month's run
// makes one commit (and one sync of each file) per batch instead of per party. A batch ends after a few parties'
// worth of time, so the window's list and its stop button follow closely. A batch that fails in any way (a
// refusal, which fails the joined run, or an error) writes nothing and its parties are built again one run each,
// where a refusal or an error is met as before.
constexpr int kBatchParties = 100;
constexpr qint64 kBatchMillis = 250;

struct Batch {
  std::vector<BuildOutcome> outcomes;  // one per party built, in order, once the batch has committed
  size_t failedAt = 0;                 // the party at which a failed batch stopped
  bool committed = false;
};

Batch buildBatch(const BuildOptions& options, const std::vector<RunParty>& parties, size_t first, qint32 start,
                 qint32 end) {
  Batch batch;
  size_t at = first;
  try {
    inSaveRun(&Session::gConnStmt, StatementBuildFiles(options.kind), [&](SaveRun&) {
      QElapsedTimer clock;
      clock.start();
      while (at < parties.size() && batch.outcomes.size() < size_t(kBatchParties) &&
             (batch.outcomes.empty() || clock.elapsed() < kBatchMillis)) {
        BuildOutcome outcome = BuildStatement(options, parties[at].party, start, end);
        if (outcome.refused) throw RuntimeError(5, outcome.texts.join(QLatin1Char('\n')));
        batch.outcomes.push_back(std::move(outcome));
        ++at;
      }
    });
    batch.committed = true;
  } catch (const std::exception&) {
    batch.outcomes.clear();
    batch.failedAt = std::min(at, parties.size() - 1);
  }
  return batch;
}

}  // namespace

RunReport RunStatements(const BuildOptions& options, const std::vector<RunParty>& parties, qint32 start, qint32 end,
                        const std::function<bool(const RunParty&, const BuildOutcome&)>& each) {
  RunReport report;
  // Parties up to this one are built one run each (after a failed batch).
  size_t aloneUntil = 0;
  size_t next = 0;
  while (next < parties.size()) {
    if (next >= aloneUntil) {
      Batch batch = buildBatch(options, parties, next, start, end);
      if (batch.committed) {
        for (const BuildOutcome& outcome : batch.outcomes) {
          const RunParty& p = parties[next++];
          report.statements += outcome.statements;
          if (each && !each(p, outcome)) report.stopped = true;
        }
        if (report.stopped) break;
        continue;
      }
      aloneUntil = batch.failedAt + 1;
    }
    const RunParty& p = parties[next++];
    BuildOutcome outcome;
    try {
      outcome = BuildStatement(options, p.party, start, end);
    } catch (const std::exception& e) {
      const platform::ErrorText error = platform::errorText(e);
      report.failure = p.party.code + QStringLiteral(": ") + QString::number(error.number) + QLatin1Char(',') +
                       error.description;
      outcome.texts << report.failure;
      if (each) each(p, outcome);
      report.notBuilt.assign(parties.begin() + std::ptrdiff_t(next), parties.end());
      return report;
    }
    report.statements += outcome.statements;
    if (each && !each(p, outcome)) {
      report.stopped = true;
      break;
    }
  }
  if (report.stopped) report.notBuilt.assign(parties.begin() + std::ptrdiff_t(next), parties.end());
  return report;
}

}  // namespace ganu::finance::statements
