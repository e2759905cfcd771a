/*
 * Holds the one conversion shared by the whole program; setting it replaces the former one
 * entirely, functions and function item together.
 */
#include "ganu/sales/orders/MfgOrderConversion.h"

namespace ganu::sales::orders {

namespace {
// The local static is created at the first call, so registration works however early it happens.
MfgOrderConversion& registered() {
  static MfgOrderConversion conversion;
  return conversion;
}
}  // namespace

void setMfgOrderConversion(MfgOrderConversion conversion) { registered() = std::move(conversion); }

const MfgOrderConversion& mfgOrderConversion() { return registered(); }

}  // namespace ganu::sales::orders
