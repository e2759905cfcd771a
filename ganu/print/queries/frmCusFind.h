#pragma once
#include "ganu/print/queries/QueryDialog.h"

namespace ganu::queries {

// The master-table query of the customer, supplier, staff, company, bank-account and bank-book windows: the table STy, with a period for the three bank-book tables.
class frmCusFind : public QueryDialog {
 public:
  explicit frmCusFind(QWidget* parent = nullptr) : QueryDialog(Variant::Master, parent) { setObjectName(QStringLiteral("frmCusFind")); }
};

}  // namespace ganu::queries
