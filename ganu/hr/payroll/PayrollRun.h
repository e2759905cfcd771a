#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "ganu/hr/payroll/Payslips.h"
#include "ganu/master/staff/Premiums.h"

// The payroll run: a month's payslips for every active employee or for one, made by the pay method of the payroll
// parameters: from each employee's own pay items (method 0) or from the formula template (method 1), the template
// deducting the insurance shares of the bracket tables. Every question is asked before anything is written, and
// the run writes the pay run's row and all its payslips in one run of the payroll file, or nothing.

namespace ganu::payroll {

// The kind words of the four pay-kind boxes, in box order.
const std::array<QString, 4>& payKindWords();
// The ticked kinds joined by "+" in box order ("薪資+月獎金"); empty when none is ticked.
QString payKindsText(const std::array<bool, 4>& ticked);

// What the run dialog asks for.
struct RunRequest {
  int rocYear = 0;
  int month = 1;
  int run = 1;
  std::array<bool, 4> kinds{true, false, false, false};
  int calendarDays = 31;  // 本旬天數
  int workDays = 31;      // 上班天數 (d of the template)
  int startDay = 1;
  int endDay = 31;
  QString employee;       // one employee's code; empty: every active employee
  QString employeeName;   // the name the picker gave for that code
};

// The payroll parameters of Reg the run reads.
struct PayrollParameters {
  int payMethod = 0;          // 薪資計算方式
  double mealAllowance = 0;   // 伙食費
  double fullAttendanceBonus = 1000;  // 全勤獎金
  double lateMinutes = 10, lateTimes = 0;    // 遲到分鐘, 遲到次數: the month's allowance
  double earlyMinutes = 10, earlyTimes = 0;  // 早退分鐘, 早退次數
  // As stored; a missing or empty pay method is 0 and a missing meal allowance 0, as the run has always read them.
  static PayrollParameters read();
};

// The employee's figures the run reads from 員工.
struct Employee {
  QString code;
  QString name;
  qint32 hired = 0;  // 到職日
  qint32 left = 0;   // 離職日
  double basePay = 0;    // 本薪
  double dailyPay = 0;   // 日薪
  double hourlyPay = 0;  // 時薪
  double dailyHours = 0; // 每日工時
  double labourAmount = 0;  // 勞保金額
  double healthAmount = 0;  // 健保金額
  double dependants = 0;    // 眷口數
  bool fullAttendanceBonus = false;  // 全勤獎金: entitled to the bonus
};

// The employee's attendance over the pay period, read by the run directly from the month's attendance sheets
// (出勤明細 of "<month prefix>-<code>", the days from the period's start to its end day). Durations are hours and
// minutes ("0130" is an hour and a half); a missing sheet records no absence.
struct Attendance {
  bool sheet = false;        // the month has a sheet for the employee
  double overtimeHours = 0;  // the 加班 durations of the period's days
  bool fullAttendance = true;  // no personal or sick leave, no absence, lateness and early leave within allowance
};
// Whole calendar years from the hire year to the period end's year; a hire date of 0 counts from `today`.
int SeniorityYears(const QDate& periodEnd, qint32 hired, const QDate& today);

// The header values a payslip of the run carries besides its lists.
struct SlipHeader {
  QString number;
  QString name;
  qint32 date = 0;
  QString kinds;
  int seniority = 0;
  int workDays = 0;
};
// A payslip from the employee's pay items in their stored order: "+" items are earnings, the others deductions,
// each amount as stored.
struct PayItemRow {
  QString item;
  QString sign;
  double amount = 0;
};
Payslip MakeSlipFromItems(const SlipHeader& header, const std::vector<PayItemRow>& items);

// A payslip from the formula template: six earnings (底薪, 伙食津貼, 年資津貼, 績效獎金, 全勤獎金, 加班費) and six
// deductions (勞保費, 健保費, 借支, 遲到早退, 貸款, 扣款一), every amount rounded to a whole number (a half to the
// even neighbour). With d the working days and R = 日薪 − 本薪 − meal − 10 × seniority: 底薪 d × 本薪, 伙食津貼
// d × meal, 年資津貼 d × 10 × seniority, 績效獎金 d × R; 全勤獎金 the bonus of the parameters when the employee is
// entitled to it and the period's attendance is full, else 0; 加班費 the overtime hours times the hourly pay (時薪,
// or 日薪 over the daily hours, 8 when none are set).
Payslip MakeSlipFromTemplate(const SlipHeader& header, const Employee& employee, const PayrollParameters& parameters,
                             const Attendance& attendance, double labourShare, double healthShare);

// A run worked out before anything is written: its payslips, what it would replace and what stops it.
struct RunPlan {
  PayRun payRun;
  std::vector<Payslip> slips;
  QStringList existing;      // payslip numbers of the plan already stored
  QStringList editedByHand;  // of those, the ones saved in the payslip window
  QStringList problems;      // insured amounts above every bracket: nothing may be written
  // A run for every employee that finds no one in service with a hire date makes nothing: why, for the user.
  // Nothing may be written then, not even the pay run's row.
  QString nothingToMake;
};
// Reads the employees, their items, attendance and the brackets, and makes the payslips. `periodEnd` must be a
// date (the caller refuses an end day past the month's end).
RunPlan planRun(const RunRequest& request, const PayrollParameters& parameters, const QDate& periodEnd,
                const QDate& today);

// Writes the plan in one run of the payroll file: the pay run's row when its number has none, then every payslip,
// replacing a stored one; with `keepEdited` a payslip stored as edited by hand (checked as stored now) is kept.
// Returns the number of payslips written. A failure writes nothing; so does a plan with nothing to make.
int executeRun(const RunPlan& plan, bool keepEdited);

}  // namespace ganu::payroll
