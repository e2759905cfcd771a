#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "platform/report/Report.h"

// The process items (加工項目, production file GanuMr): the shop's processing steps and work centres, with a work
// capacity (an amount of a unit per period), a quantity, a fixed-process flag and remarks. Product routings keep
// an item's name as text, so renumbering or renaming an item changes no routing.

namespace ganu::processes {

// One row of the item list as the process-item window, the step picker and the print show it.
struct ProcessItemRow {
  QString number;    // 編號
  QString name;      // 名稱
  QString capacity;  // 工作能量: amount, unit, "/", period
  QString quantity;  // 數量 as a plain number ("" for none)
  bool fixed = false;  // 固定製程
  QString remark;    // 備註
};

// The capacity text: the amount as a plain number, the unit, "/" and the period; an empty part adds nothing,
// and an amount of none or 0 counts as empty ("8時/日"; an item without capacity reads "/").
QString capacityText(const QVariant& amount, const QString& unit, const QString& period);

// Every item in the table's own order.
std::vector<ProcessItemRow> loadProcessItemList();

// The names of every item in 編號 order, as the cost analysis' process columns and the process-type lists take
// them.
QStringList processItemNames();

// RptProItem, "加工流程項目報表": company, print date and one row per item, with the print options' margins.
report::Report buildProcessItemReport(const std::vector<ProcessItemRow>& rows);

}  // namespace ganu::processes
