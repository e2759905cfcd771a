#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The customer order's conversion into manufacturing orders as the order window reaches it. The conversion itself
// belongs to the manufacturing orders, whose folder registers it at start-up (tests register it themselves); the
// window asks through this for the orders made earlier and for the run.

namespace ganu::sales::orders {

struct MfgOrderConversion {
  // The function item of manufacturing orders: the rights the conversion needs and its edit locks.
  int functionItem = 0;
  // The numbers of the manufacturing orders stored for the customer order.
  std::function<QStringList(const QString& orderNo)> ordersOf;
  // Converts the stored order in one run, replacing `replacing` (whose locks the caller holds); returns the
  // completion text. Raises documents::ConvertedMeanwhile when another workstation converted it meanwhile.
  std::function<QString(const QString& orderNo, const QStringList& replacing)> convert;
};

void setMfgOrderConversion(MfgOrderConversion conversion);
// The registered conversion; its functions are empty while none is registered.
const MfgOrderConversion& mfgOrderConversion();

}  // namespace ganu::sales::orders
