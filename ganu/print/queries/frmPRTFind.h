#pragma once
#include "ganu/print/queries/QueryDialog.h"

namespace ganu::queries {

// The product query of the product window: the table 產品, with stock and value totals and the cost and price columns kept out by the price right.
class frmPRTFind : public QueryDialog {
 public:
  explicit frmPRTFind(QWidget* parent = nullptr) : QueryDialog(Variant::Product, parent) { setObjectName(QStringLiteral("frmPRTFind")); }
};

}  // namespace ganu::queries
