#pragma once
#include <QString>
#include <optional>

// The cost roll-up of the product editor's "計算": the total cost 合計成本 from the cost fields in one of five
// modes (the roll-up dialog's choice 1 to 5), and the processing cost first set to the routing's cost sum in the
// modes that total it (2, 4, 5) when the dialog's "同時統計加工成本" is on.

namespace ganu::product {

struct CostFields {
  double cost = 0;         // 成本
  double processing = 0;   // 加工成本
  double outsourcing = 0;  // 委外成本
};

struct RolledUpCost {
  std::optional<double> processing;  // the new 加工成本, when the mode set it
  double total = 0;                  // the new 合計成本
};

// Nothing for a mode other than 1 to 5 (0: the dialog was cancelled).
std::optional<RolledUpCost> rollUpCost(int mode, bool totalRouting, const CostFields& fields, double routingSum,
                                       double componentTotal);

}  // namespace ganu::product
