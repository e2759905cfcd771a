#include "ganu/sales/orders/MfgOrderConversion.h"

namespace ganu::orders {

namespace {
MfgOrderConversion& registered() {
  static MfgOrderConversion conversion;
  return conversion;
}
}  // namespace

void setMfgOrderConversion(MfgOrderConversion conversion) { registered() = std::move(conversion); }

const MfgOrderConversion& mfgOrderConversion() { return registered(); }

}  // namespace ganu::orders
