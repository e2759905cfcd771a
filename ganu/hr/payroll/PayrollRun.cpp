/*
 * Works out a payroll run in two stages: planning reads the parameters, employees, pay items or
 * attendance and builds payslips in memory, and execution writes that plan. The pay method picks
 * one of two makers, a copy of the employee's stored items or a fixed template fed with bracket
 * shares and attendance totals. Plans also list the stored payslips they would replace, so that
 * questions can be settled between the two stages. Codes and sheet numbers from different tables
 * are matched through text::codeKey, on both the storing and the looking-up side.
 */
#include "ganu/hr/payroll/PayrollRun.h"

#include <QHash>
#include <QSet>
#include <cmath>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/hr/attendance/AttendanceSheets.h"
#include "ganu/core/WorkParameters.h"
#include "ganu/hr/payroll/InsuranceShares.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::payroll {

namespace {

double parameter(const char* name) { return text::readNumber(readWorkParameter(QString::fromUtf8(name))); }

// A stored parameter as the run has always read it: a missing row or an empty value is 0.
double storedOrZero(const char* name) {
  // Goes to the stored row itself, so an absent parameter can be told from a stored one and count
  // as 0 here.
  const std::optional<QString> v = readStoredWorkParameter(*session().gConnOther, QString::fromUtf8(name));
  return v && !v->trimmed().isEmpty() ? text::readNumber(*v) : 0;
}

// Minutes of a duration typed as hours and minutes ("0130", "130"); an empty text is none.
Employee employeeFrom(const db::Recordset& r, int i) {
  // Columns are fetched by name, so the query must select each one read here. The two dates stay
  // whole numbers in the form yyyymmdd, 0 standing for no date.
  Employee e;
  e.code = NzStr(r.value(i, QStringLiteral("編號")));
  e.name = NzStr(r.value(i, QStringLiteral("姓名")));
  e.hired = qint32(NzNum(r.value(i, QStringLiteral("到職日"))));
  e.left = qint32(NzNum(r.value(i, QStringLiteral("離職日"))));
  e.basePay = NzNum(r.value(i, QStringLiteral("本薪")));
  e.dailyPay = NzNum(r.value(i, QStringLiteral("日薪")));
  e.hourlyPay = NzNum(r.value(i, QStringLiteral("時薪")));
  e.dailyHours = NzNum(r.value(i, QStringLiteral("每日工時")));
  e.labourAmount = NzNum(r.value(i, QStringLiteral("勞保金額")));
  e.healthAmount = NzNum(r.value(i, QStringLiteral("健保金額")));
  e.dependants = NzNum(r.value(i, QStringLiteral("眷口數")));
  e.fullAttendanceBonus = NzNum(r.value(i, QStringLiteral("全勤獎金"))) != 0;
  return e;
}

// Ends before any WHERE, since planRun appends one condition for a single employee and another for
// all.
const QString kEmployeeColumns =
    QStringLiteral("SELECT 編號, 姓名, 到職日, 離職日, 本薪, 日薪, 時薪, 每日工時, 勞保金額, 健保金額, 眷口數, 全勤獎金 FROM 員工");

// Running sums over one attendance sheet. The starting values describe a sheet without rows, which
// therefore counts as full attendance with no overtime.
struct DayTotals {
  double overtimeMinutes = 0;
  bool leaveOrAbsence = false;
  int lateCount = 0, lateMinutes = 0, earlyCount = 0, earlyMinutes = 0;
};

Attendance attendanceOf(const DayTotals& t, bool sheet, const PayrollParameters& p) {
  Attendance a;
  a.sheet = sheet;
  a.overtimeHours = t.overtimeMinutes / 60.0;
  // Lateness costs the bonus only when both the minutes and the count exceed their allowance. With
  // 10 minutes and 0 times allowed, two late days totalling 12 minutes are over, while one of 8
  // minutes is not. Exactly 10 minutes is still within.
  const bool lateOver = t.lateCount > 0 && t.lateMinutes > p.lateMinutes && t.lateCount > p.lateTimes;
  const bool earlyOver = t.earlyCount > 0 && t.earlyMinutes > p.earlyMinutes && t.earlyCount > p.earlyTimes;
  a.fullAttendance = !t.leaveOrAbsence && !lateOver && !earlyOver;
  return a;
}

// Adds one day's row to its sheet's sums. Only the two leave words tested here break full
// attendance; other kinds of leave pass without effect. The day's absence field holds a single
// word, so a row counts as late or as early, not both.
void addDay(DayTotals& t, const QString& overtime, const QString& leave, const QString& absence,
            const QString& absenceTime) {
  t.overtimeMinutes += attendance::durationMinutes(overtime);
  if (leave == QStringLiteral("事假") || leave == QStringLiteral("病假")) t.leaveOrAbsence = true;
  if (absence == QStringLiteral("曠職")) t.leaveOrAbsence = true;
  if (absence == QStringLiteral("遲到")) {
    ++t.lateCount;
    t.lateMinutes += attendance::durationMinutes(absenceTime);
  } else if (absence == QStringLiteral("早退")) {
    ++t.earlyCount;
    t.earlyMinutes += attendance::durationMinutes(absenceTime);
  }
}

// The order matters: planRun reads these columns by position, 0 to 4, and hands the last four to
// addDay.
const QString kDayColumns = QStringLiteral("SELECT 編號, 加班, 請假別, 曠職別, 時數2 FROM 出勤明細 ");

}  // namespace

const std::array<QString, 4>& payKindWords() {
  static const std::array<QString, 4> words{QStringLiteral("薪資"), QStringLiteral("月獎金"), QStringLiteral("季獎金"),
                                            QStringLiteral("年獎金")};
  return words;
}

QString payKindsText(const std::array<bool, 4>& ticked) {
  QStringList kinds;
  for (size_t i = 0; i < ticked.size(); ++i)
    if (ticked[i]) kinds << payKindWords()[i];
  return kinds.join(u'+');
}

// Two readers are used on purpose: the pay method and the meal allowance fall to 0 when nothing is
// stored, while the others go through the general parameter reader.
PayrollParameters PayrollParameters::read() {
  PayrollParameters p;
  p.payMethod = int(storedOrZero("薪資計算方式"));
  p.mealAllowance = storedOrZero("伙食費");
  p.fullAttendanceBonus = parameter("全勤獎金");
  p.lateMinutes = parameter("遲到分鐘");
  p.lateTimes = parameter("遲到次數");
  p.earlyMinutes = parameter("早退分鐘");
  p.earlyTimes = parameter("早退次數");
  return p;
}

// Subtracts the years alone, ignoring month and day: hired 20191231 with a period ending in
// January 2020 gives 1.
int SeniorityYears(const QDate& periodEnd, qint32 hired, const QDate& today) {
  QDate hire = today;
  if (hired != 0) {
    // Splits the number by digits: 20190315 gives 2019, 3 and 15. Digits that form no real date
    // leave the hire date at today, as 0 does.
    const QDate d(hired / 10000, hired / 100 % 100, hired % 100);
    if (d.isValid()) hire = d;
  }
  return periodEnd.year() - hire.year();
}

// Anything other than exactly "+", an empty sign included, lands among the deductions. Pushing in
// the order given keeps the items' stored order within each list.
Payslip MakeSlipFromItems(const SlipHeader& header, const std::vector<PayItemRow>& items) {
  Payslip p;
  p.number = header.number;
  p.name = header.name;
  p.date = header.date;
  p.kinds = header.kinds;
  p.seniority = header.seniority;
  p.workDays = header.workDays;
  for (const PayItemRow& item : items)
    (item.sign == QStringLiteral("+") ? p.earnings : p.deductions).push_back({item.item, item.amount});
  return p;
}

Payslip MakeSlipFromTemplate(const SlipHeader& header, const Employee& e, const PayrollParameters& parameters,
                             const Attendance& attendance, double labourShare, double healthShare) {
  // Called with no items just to copy the header values; both lists are filled below.
  Payslip p = MakeSlipFromItems(header, {});
  const double d = header.workDays;
  const double seniority = header.seniority;
  // What remains of the daily pay after base, meal and seniority, so the four parts add up to days
  // * daily pay before rounding. Daily 1200, base 800, meal 60 and 5 years leave 1200 - 800 - 60 -
  // 50 = 290; over 26 days 20800 + 1560 + 1300 + 7540 = 31200 = 26 * 1200.
  const double rest = e.dailyPay - e.basePay - parameters.mealAllowance - 10 * seniority;
  // The inner choice keeps the divisor above zero: daily pay 1200 with no hours set gives 1200 / 8
  // = 150 an hour.
  const double hourly = e.hourlyPay > 0 ? e.hourlyPay : e.dailyPay / (e.dailyHours > 0 ? e.dailyHours : 8);
  const double bonus = e.fullAttendanceBonus && attendance.fullAttendance ? parameters.fullAttendanceBonus : 0;
  p.earnings = {{QStringLiteral("底薪"), roundPayroll(d * e.basePay)},
                {QStringLiteral("伙食津貼"), roundPayroll(d * parameters.mealAllowance)},
                {QStringLiteral("年資津貼"), roundPayroll(d * 10 * seniority)},
                {QStringLiteral("績效獎金"), roundPayroll(d * rest)},
                {QStringLiteral("全勤獎金"), roundPayroll(bonus)},
                {QStringLiteral("加班費"), roundPayroll(attendance.overtimeHours * hourly)}};
  // The two shares are entered as received, because the bracket lookups have already made them
  // whole. The four zero rows still appear, so a template slip has the same lines for everyone.
  p.deductions = {{QStringLiteral("勞保費"), labourShare}, {QStringLiteral("健保費"), healthShare},
                  {QStringLiteral("借支"), 0},             {QStringLiteral("遲到早退"), 0},
                  {QStringLiteral("貸款"), 0},             {QStringLiteral("扣款一"), 0}};
  return p;
}

// Only reads from the databases, so a plan can be dropped without undoing anything. It is a
// snapshot: payslips stored after this point are missing from its lists.
RunPlan planRun(const RunRequest& request, const PayrollParameters& parameters, const QDate& periodEnd,
                const QDate& today) {
  RunPlan plan;
  const QString run = runNumber(request.rocYear, request.month, request.run);
  // The run number's first five characters identify the month; attendance sheets are numbered by
  // month and not by run.
  const QString prefix = run.left(5);
  plan.payRun = {run, request.calendarDays, request.workDays, request.startDay, request.endDay};
  db::Connection& master = openConnection(&Session::gConnMaster);
  db::Connection& payrollFile = openConnection(&Session::gConnPayroll);
  const bool single = !request.employee.isEmpty();

  std::vector<Employee> employees;
  // One named employee is taken without the in-service filter used below. A code not found in the
  // table still yields a payslip, with zero figures and the name from the request.
  if (single) {
    const db::Recordset r = master.query(kEmployeeColumns + QStringLiteral(" WHERE 編號 = ?"), {request.employee});
    Employee e;
    if (!r.isEmpty()) e = employeeFrom(r, 0);
    e.code = request.employee;  // as typed: the payslip's number carries it
    if (e.name.isEmpty()) e.name = request.employeeName;
    employees.push_back(e);
  } else {
    const db::Recordset r = master.query(kEmployeeColumns + QStringLiteral(" WHERE 離職日 = 0 AND 到職日 > 0"));
    for (int i = 0; i < r.rowCount(); ++i) employees.push_back(employeeFrom(r, i));
    if (employees.empty()) {
      plan.nothingToMake = QStringLiteral("沒有在職且已填到職日的員工，未建立任何薪資紀錄！");
      return plan;
    }
  }

  // One rule for one employee and for all: the pay method decides; another method makes no payslip.
  const bool byItems = parameters.payMethod == 0;
  const bool byTemplate = parameters.payMethod == 1;
  // Items of all employees are read in one query and grouped by code; the rowid order survives
  // inside each group and becomes the order on the payslip.
  QHash<QString, std::vector<PayItemRow>> items;
  if (byItems) {
    const db::Recordset r =
        single ? master.query(QStringLiteral("SELECT 編號, 薪資科目, 加扣, 金額 FROM 員工薪資 WHERE 編號 = ? ORDER BY rowid"),
                              {request.employee})
               : master.query(QStringLiteral("SELECT 編號, 薪資科目, 加扣, 金額 FROM 員工薪資 ORDER BY rowid"));
    for (int i = 0; i < r.rowCount(); ++i)
      items[text::codeKey(NzStr(r.value(i, 0)))].push_back(
          {NzStr(r.value(i, 1)), NzStr(r.value(i, 2)), NzNum(r.value(i, 3))});
  }
  staff::Brackets labour, health;
  QHash<QString, DayTotals> days;
  QSet<QString> sheets;
  if (byTemplate) {
    labour = staff::readBrackets(QStringLiteral("勞保對照表"));
    health = staff::readBrackets(QStringLiteral("健保對照表"));
    // The month's sheets share the month prefix: a range of the sheet numbers, read row by row.
    db::Statement d = payrollFile.prepare(kDayColumns + QStringLiteral("WHERE 編號 >= ? AND 編號 < ? AND 日 BETWEEN ? AND ?"));
    // '.' is the character right after '-', so the half-open range from prefix + "-" to prefix +
    // "." takes in the sheet numbers that begin with the prefix and a dash, whatever code follows.
    d.bind(1, QString(prefix + u'-'));
    d.bind(2, QString(prefix + u'.'));
    d.bind(3, request.startDay);
    d.bind(4, request.endDay);
    while (d.step()) {
      const QString sheet = text::codeKey(d.text(0));
      // Kept apart from the totals so that an employee without rows in the period can be told from
      // one whose days add up to nothing.
      sheets.insert(sheet);
      addDay(days[sheet], d.text(1), d.text(2), d.text(3), d.text(4));
    }
  }

  const QString kinds = payKindsText(request.kinds);
  // Packs the date as yyyymmdd: 5 March 2024 becomes 20240000 + 300 + 5 = 20240305.
  const qint32 date = today.year() * 10000 + today.month() * 100 + today.day();
  for (const Employee& e : employees) {
    if (!byItems && !byTemplate) break;
    const SlipHeader header{payslipNumber(run, e.code), e.name, date, kinds, SeniorityYears(periodEnd, e.hired, today),
                            request.workDays};
    if (byItems) {
      // An employee without items gets an empty list from value(), hence a payslip with the header
      // alone.
      plan.slips.push_back(MakeSlipFromItems(header, items.value(text::codeKey(e.code))));
      continue;
    }
    // An amount beyond the brackets does not end the loop: the message is added and the slip is
    // built with a share of 0, so one pass gathers the problems of all employees. Such slips are
    // not fit to be written.
    const ShareLookup labourShare = LabourInsuranceShare(labour, e.labourAmount);
    const ShareLookup healthShare = HealthInsuranceShare(health, e.healthAmount, e.dependants);
    if (labourShare.kind == ShareLookup::Kind::Beyond)
      plan.problems << beyondBracketsText(e.code, QStringLiteral("勞保對照表"), e.labourAmount);
    if (healthShare.kind == ShareLookup::Kind::Beyond)
      plan.problems << beyondBracketsText(e.code, QStringLiteral("健保對照表"), e.healthAmount);
    // Must be formed and keyed just as the sheet numbers were when read above, or the employee's
    // days would not be found and attendance would count as full.
    const QString sheet = text::codeKey(prefix + u'-' + e.code);
    const Attendance attendance = attendanceOf(days.value(sheet), sheets.contains(sheet), parameters);
    plan.slips.push_back(
        MakeSlipFromTemplate(header, e, parameters, attendance, labourShare.share, healthShare.share));
  }

  // What the run would replace, and which of those the payslip window has saved.
  const db::Recordset stored = payrollFile.query(
      QStringLiteral("SELECT 編號, 人工修改 FROM 薪資單 WHERE 編號 >= ? AND 編號 < ?"), {QString(run + u'-'), QString(run + u'.')});
  // Maps each stored payslip of this run to its hand-edited mark; being present at all means the
  // slip would be replaced.
  QHash<QString, bool> storedEdited;
  for (int i = 0; i < stored.rowCount(); ++i)
    storedEdited.insert(text::codeKey(NzStr(stored.value(i, 0))), NzNum(stored.value(i, 1)) != 0);
  for (const Payslip& slip : plan.slips) {
    const auto it = storedEdited.constFind(text::codeKey(slip.number));
    if (it == storedEdited.constEnd()) continue;
    plan.existing << slip.number;
    // Reached only for slips just added to existing, so this list is a subset of that one.
    if (*it) plan.editedByHand << slip.number;
  }
  return plan;
}

// Of the plan's findings only nothingToMake is tested here; problems, existing and editedByHand
// have to be dealt with before the call.
int executeRun(const RunPlan& plan, bool keepEdited) {
  if (!plan.nothingToMake.isEmpty()) return 0;
  // The row and the payslips go through the same SaveRun, so they stand or fall together. The
  // count returned by the lambda is the function's result.
  return inSaveRun(&Session::gConnPayroll, {}, [&](SaveRun& run) {
    writePayRunOnce(run, plan.payRun);
    PayslipWriter writer(run);
    int written = 0;
    for (const Payslip& slip : plan.slips) {
      // Checked again as stored now: a payslip another workstation saved since the question is kept too.
      if (keepEdited && writer.storedAsEdited(slip.number)) continue;
      writer.write(slip);
      // Counts written slips only, so with keepEdited the result can be smaller than the plan's
      // number of slips.
      ++written;
    }
    return written;
  });
}

}  // namespace ganu::payroll
