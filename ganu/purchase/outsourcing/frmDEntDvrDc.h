#pragma once
#include <vector>

#include "ganu/documents/ConversionDialog.h"
#include "ganu/purchase/outsourcing/ReceiptConversion.h"

class QCheckBox;

namespace grid {
class FlexGrid;
}

namespace ganu::purchase::outsourcing {

// The conversion dialog "轉委外入庫單" of the outsourced delivery: the delivery's product lines, each marked "●"
// for conversion, the choice of the whole delivery or chosen lines, and whether the receipt takes its goods into
// stock and the delivery records the converted quantities as delivered. It gathers the choice; the delivery
// window converts. The column widths and "同時拋轉已交量" are remembered (Trade / DEntDvrDcLWs, DEntDvrDcSt3).
class frmDEntDvrDc : public documents::ConversionDialog {
  Q_OBJECT

 public:
  // `lines`: the delivery window's line grid; `reconversion`: the delivery was converted before, so only the
  // whole delivery may be converted again.
  frmDEntDvrDc(const grid::FlexGrid& lines, bool reconversion, QWidget* parent = nullptr);
  ~frmDEntDvrDc() override;

  // What OK chose.
  ReceiptChoice choice() const;
  // "檢視目前庫存": each listed product's stored stock in the stock column.
  void showStock();

  QCheckBox* Check3 = nullptr;  // 同時拋轉已交量

 protected:
  void storeSettings() override;

 private:
  std::vector<int> lineNos_;  // the delivery's 項次 of each listed row
};

}  // namespace ganu::purchase::outsourcing
