#include "ganu/finance/statements/StatementRun.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/ErrorText.h"
#include "ganu/core/Session.h"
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

RunReport RunStatements(const BuildOptions& options, const std::vector<RunParty>& parties, qint32 start, qint32 end,
                        const std::function<bool(const RunParty&, const BuildOutcome&)>& each) {
  RunReport report;
  for (const RunParty& p : parties) {
    BuildOutcome outcome;
    try {
      outcome = BuildStatement(options, p.party, start, end);
    } catch (const std::exception& e) {
      const ErrorText error = errorText(e);
      report.failure = p.party.code + QStringLiteral(": ") + QString::number(error.number) + QLatin1Char(',') +
                       error.description;
      outcome.texts << report.failure;
      if (each) each(p, outcome);
      return report;
    }
    report.statements += outcome.statements;
    if (each && !each(p, outcome)) {
      report.stopped = true;
      break;
    }
  }
  return report;
}

}  // namespace ganu::finance::statements
