#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/report/Report.h"

// The department table 部門 as its editor keeps it: the whole table in grid order, rewritten on every save.

namespace ganu::staff {

struct Department {
  QString number;     // 編號, at most 10 characters
  QString name;       // 名稱, at most 16
  QString warehouse;  // 對應倉庫, at most 8
  QString note;       // 備註
};

// The stored departments in the table's order.
std::vector<Department> loadDepartments();
// Their names only, in the same order: the department lists of the employee window and the employee picker.
QStringList departmentNames();

// The columns of the department grid; 0 is the row header.
namespace deptcol {
constexpr int kNumber = 1;
constexpr int kName = 2;
constexpr int kWarehouse = 3;
constexpr int kNote = 4;
constexpr int kCount = 5;
}  // namespace deptcol

// A typed text cut to what its column keeps: 編號 10, 名稱 16, 對應倉庫 8 characters; the note whole.
QString cutToColumn(int gridColumn, const QString& text);

// The index of the first row that has a number but no name; none when every numbered row is named.
std::optional<size_t> firstUnnamedRow(const std::vector<Department>& rows);

// Replaces the stored departments by the rows that have a number, in order, in one run: a failure at any row
// leaves the table as it was. The error is raised with the number of the row being written.
struct DepartmentSaveError {
  QString number;  // the row being written ("" while deleting the old rows)
  int code = 0;
  QString description;
};
std::optional<DepartmentSaveError> saveDepartments(const std::vector<Department>& rows);

// The department list report RptPark over the rows as the grid shows them (unsaved changes included).
report::Report buildDepartmentReport(const std::vector<Department>& rows);

}  // namespace ganu::staff
