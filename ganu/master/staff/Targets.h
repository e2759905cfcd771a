#pragma once
#include <QString>
#include <array>

// Monthly targets of employees (員工績效) and departments (部門績效): per code and ROC year thirteen rows, months 1
// to 12 and 13 for the year, each with a target amount, its rate, a gross-profit target and its rate.

namespace ganu::staff {

// What differs between the employee and the department target windows.
struct TargetTwin {
  QString windowName;    // frmStufGm, frmParkGm
  int function;          // 6, 7: the function item and the lock's function number
  QString functionName;  // 員工績效, 部門績效
  QString caption;       // "員工績效管理 "
  QString table;         // 員工績效, 部門績效
  QString listSql;       // the list: code and name in code order
  QString nameHeading;   // 姓名, 名稱
  QString settingKey;    // StufGm, ParkGm
  QString emptyText;     // 員工資料未設定！
  QString emptyTitle;    // 員工資料
};
const TargetTwin& employeeTargets();
const TargetTwin& departmentTargets();

// Rows 0 to 12 are months 1 to 13; columns the four figures.
using TargetFigures = std::array<std::array<double, 4>, 13>;

// An ROC year as the year box shows it ("113"), at least three digits.
QString rocYearText(int rocYear);

// The stored figures of one code and year; zeros where nothing is stored.
TargetFigures loadTargets(const TargetTwin& twin, const QString& code, int year);
// Replaces the record of one code and year by thirteen rows in one run: a failure at any row leaves the stored
// rows as they were (raised).
void saveTargets(const TargetTwin& twin, const QString& code, int year, const TargetFigures& figures);
// The year row (month 13) as the sum of the twelve months, column by column.
void sumYearRow(TargetFigures& figures);

}  // namespace ganu::staff
