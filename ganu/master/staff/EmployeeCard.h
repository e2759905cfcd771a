#pragma once
#include <QString>
#include <QWidget>
#include <optional>

#include "platform/report/Report.h"

// The employee card: one employee of 員工 with every column under its caption and the photo, under the company
// name and the date. RptStuf is the A4 layout (print modes 2 and 3), RptStuf2 the half page (modes 0 and 1).

namespace ganu::staff {

// The 41 printed columns of the employee, in card order, with their printed forms (dates, money, flags); no
// row when the code is not stored.
std::optional<report::Table> employeeCardRow(const QString& code);
// The card for the print mode: A4 for 2 and 3, the half page otherwise; `photo` is the picture file ("" none).
report::Report buildEmployeeCard(const report::Table& row, int printMode, const QString& photo);
// The print command: the print options, the card of the employee, its output by the chosen mode. False when
// the options were cancelled or nothing was printed.
bool printEmployeeCard(const QString& code, const QString& photo, QWidget* parent);

}  // namespace ganu::staff
