#pragma once
#include "ganu/purchase/outsourcing/OutsourcedWindow.h"

// The contract work order (託工單) as a kind of outsourcing document, and the options of its window that other
// outsourcing documents do not have.

namespace ganu::production::workorders {

// The function item of the work orders: their rights and the function number of their edit locks.
inline constexpr int kWorkOrderFunction = 28;

// The work order's tables, texts, settings prefix and its sixteen line columns.
const purchase::outsourcing::OutsourcedKind& workOrderKind();

// Grid columns of the work-order lines.
enum WorkOrderColumn {
  kLineNo, kCode, kName, kSpec, kProcess, kQuantity, kUnit, kPrice, kAmount, kDelivered, kDeliveredUnit, kDue,
  kReceiptMarks, kDeliveryMarks, kMachine, kNote
};

// Trade / DefEwkToEi, EwkSmUi2, EwkSmUi3: a new work order starts with 委外 ticked; the second-unit column 交單位 is
// shown; 交單位 is kept as text (else as a number shown "0.00").
struct WorkOrderOptions {
  bool outsourcedByDefault = false;
  bool showDeliveredUnit = false;
  bool deliveredUnitAsText = false;
};
WorkOrderOptions LoadWorkOrderOptions();

}  // namespace ganu::production::workorders
