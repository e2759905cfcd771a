#pragma once
#include "ganu/print/queries/frmLabPr.h"

namespace ganu::queries {

// "產品標籤列印": the label chooser of the product query, over the columns of 產品 that the user's price right
// lets through.
class frmPrtLabPr : public frmLabPr {
 public:
  explicit frmPrtLabPr(QWidget* parent = nullptr);

 protected:
  Target target() const override;
};

}  // namespace ganu::queries
