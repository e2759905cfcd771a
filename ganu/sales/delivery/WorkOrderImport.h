#pragma once
#include <QString>
#include <vector>

#include "ganu/sales/delivery/ImportedLineTexts.h"

// The contract work-order lines a delivery note imports: the lines with a completed quantity not yet delivered in
// full, what the stored delivery notes named in a line's marks carry of it already, and the link record a taken line
// carries in the note's hidden column (the note's save marks the work-order line by it).

namespace ganu::sales::delivery {

struct WorkOrderLine {
  QString orderNo, customerName;
  qint32 date = 0;
  QString code, name, spec, process;
  double quantity = 0;   // 數量
  QString unit;
  double price = 0;
  double completed = 0;  // 已交量: what the processor has finished
  qint32 dueDate = 0;
  QString deliveryMarks;  // 單號2
  QString remark;
};

// The lines of the customer's work orders (every customer's when `customer` is empty) with a completed quantity,
// not marked delivered in full, and, on an outsourced work order (狀況 ticked), received back from the processor
// (單號1 begins "委入"); in the order the database gives them.
std::vector<WorkOrderLine> ListOpenWorkOrderLines(const QString& customer);

// What the delivery notes named in `marks` (entries "出貨" or "分出貨" + note number, joined by ",") carry of the
// item `itemName` (name, specification mark and specification, compared exactly). A note named twice counts once.
double SumShippedQty(const QString& marks, const QString& itemName);

// The quantity proposed for shipping: what is completed and not shipped yet, never below 0.
double proposedShipment(double completed, double shipped);

// The link record: "託工", the work-order number, code, specification, process, the line's quantity and what is
// shipped in total once the note is saved, joined by line feeds, the numbers as plain decimals.
QString workOrderLinkRecord(const WorkOrderLine& line, double shippedInTotal);

}  // namespace ganu::sales::delivery
