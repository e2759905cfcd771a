/*
 * Adds up the total cost for the chosen mode, working on a copy of the cost fields so that a
 * routing sum can replace the processing cost first.
 */
#include "ganu/master/product/CostRollup.h"

namespace ganu::product {

std::optional<RolledUpCost> rollUpCost(int mode, bool totalRouting, const CostFields& fields, double routingSum,
                                       double componentTotal) {
  if (mode < 1 || mode > 5) return std::nullopt;
  RolledUpCost result;
  CostFields f = fields;
  const bool totalsProcessing = mode == 2 || mode == 4 || mode == 5;
  if (totalsProcessing && totalRouting) {
    f.processing = routingSum;
    // Filled only here, so an empty value tells the caller to leave the processing cost alone.
    result.processing = routingSum;
  }
  switch (mode) {
    case 1:
      result.total = f.cost;
      break;
    case 2:
      result.total = f.cost + f.processing;
      break;
    case 3:
      result.total = f.cost + f.outsourcing;
      break;
    case 4:
      result.total = f.cost + f.processing + f.outsourcing;
      break;
    default:
      // With cost 100, processing replaced by a routing sum of 35, outsourcing 10 and components
      // 200, the total is 345.
      result.total = componentTotal + (f.cost + f.processing + f.outsourcing);
      break;
  }
  return result;
}

}  // namespace ganu::product
