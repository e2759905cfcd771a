#pragma once
#include "ganu/print/queries/frmLabPr.h"

namespace ganu::queries {

// The label chooser of the master-table query: the columns of its table STy, its choice kept under the query's
// SetTy ("CusFind2LabSet21" ...).
class frmCusPLabPr : public frmLabPr {
 public:
  explicit frmCusPLabPr(QWidget* parent = nullptr);
  QString STy;
  QString SetTy;

 protected:
  Target target() const override;
};

}  // namespace ganu::queries
