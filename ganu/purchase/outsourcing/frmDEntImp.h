#pragma once

#include "ganu/purchase/outsourcing/OutsourcedWindow.h"

namespace ganu::outsourcing {

// The outsourced receipt "委外進貨" over 委入單 and 委入單明細: processed goods coming back from an outside
// processor, taken into stock while "入庫" is ticked, its statement stamp in 對帳單號.
class frmDEntImp : public OutsourcedWindow {
  Q_OBJECT

 public:
  explicit frmDEntImp(QWidget* parent = nullptr);

 protected:
  void printRecord() override { printTradeStyle(); }
};

}  // namespace ganu::outsourcing
