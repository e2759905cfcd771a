#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "ganu/production/schedule/DueDates.h"

// The list of the work-order schedule: the lines of contract work orders not yet delivered, with the customer's
// short name, the quantities received against each line from outsourced receipts, their dates and the first line
// of the product's note; and the fixed processes with their daily capacities.

namespace ganu::production::schedule {

// The columns of the schedule grid.
enum ScheduleColumn {
  kTick = 0,
  kCustomer = 1,
  kName = 2,
  kSpec = 3,
  kQuantity = 4,
  kUnit = 5,
  kDate = 6,
  kDue = 7,
  kDelivered = 8,
  kDeliveredAmount = 9,
  kReceived = 10,
  kReceivedAmount = 11,
  kMachine = 12,
  kReportQuantity = 13,
  kReportAmount = 14,
  kNumber = 15,
  kNote = 16,
  kReceiptMarks = 17,
  kReceiptDates = 18,
  kKind = 19,
  kDocNote = 20,
  kProductNote = 21,
  kLineNo = 22,
  kOpen = 23,
  kScheduleColumns = 24
};

// The sort orders of the list, in the order the window offers them.
inline const QStringList kScheduleOrders = {
    QStringLiteral("客戶,品名"),          QStringLiteral("品名,客戶"),
    QStringLiteral("機台,客戶,品名"),     QStringLiteral("機台,品名,客戶"),
    QStringLiteral("機台,品名,交期,客戶"), QStringLiteral("機台,交期,品名,客戶")};
// The filter columns, in the order the window offers them.
inline const QStringList kScheduleFilters = {QStringLiteral("客戶名稱"), QStringLiteral("品名"), QStringLiteral("規格"),
                                             QStringLiteral("託工單號")};

struct ScheduleOptions {
  bool receivedOnly = false;        // only lines with a receipt mark (the second list option)
  bool unfinishedOnly = false;      // only lines with 已交量 <= 數量 x completionFactor
  double completionFactor = 0.95;
  int filterColumn = -1;            // an index of kScheduleFilters, or -1
  QString filterText;               // applies only with a filter column and when not empty
  int order = 0;                    // an index of kScheduleOrders
  bool receiptAmountsAsNumbers = true;  // the receipts' 交單位 holds numbers: their sums are shown
};

// One line of the list: the texts of the grid's columns (the tick column empty) and the lines of its 委入量 cell.
struct ScheduleLine {
  std::array<QString, kScheduleColumns> cells;
  int receiptLines = 0;
};

// The lines the options select, in the chosen order, each handed to `line` as soon as it is read: a failure part
// way leaves the caller the lines before it.
void loadScheduleLines(const ScheduleOptions& options, const std::function<void(const ScheduleLine&)>& line);

// The receipt numbers of a line's receipt marks ("委入A1,委入分A2"), last first: every "委入" and "分" taken out.
QStringList receiptNumbersLastFirst(const QString& marks);

// The sum of the leading numbers of the lines of a cell ("30\n20" is 50): the receipt cells hold one line per
// receipt.
double sumOfCellLines(const QString& cell);

// The fixed processes (加工項目 whose 固定製程 is set), as stored.
std::vector<Machine> loadMachines();

// The completion factor from the delivery-complete threshold setting: percent / 100 to two decimals.
double completionFactorSetting();

}  // namespace ganu::production::schedule
