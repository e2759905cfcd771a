#pragma once
#include <QString>
#include <QStringList>

// The conversion of a stored contract work order into an outsourced delivery (委出單) for an outside processor:
// the delivery's header from the work order's, one line per work-order line with a product code, the link "託" +
// the work order's number in the delivery's 批轉單號, and, when the work order goes with material (帶料), the
// material taken out of stock as the delivery window does for such a delivery; all in one run.

namespace ganu::production::workorders {

// The outsourced deliveries made from a stored work order so far, in number order.
QStringList deliveriesOfWorkOrder(const QString& workOrderNo);

// Converts the stored work order `workOrderNo` for the processor `vendorNo` / `vendorName` and returns the new
// delivery's number. `seen` is what deliveriesOfWorkOrder gave the caller when it asked the user: when the
// deliveries of the work order are others inside the run (another press or workstation converted it meanwhile),
// purchase::outsourcing::ConvertedMeanwhile is raised and nothing is written. Any failure writes nothing.
QString ConvertWorkOrderToDelivery(const QString& workOrderNo, const QString& vendorNo, const QString& vendorName,
                                   const QStringList& seen);

}  // namespace ganu::production::workorders
