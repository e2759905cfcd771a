#pragma once
#include <vector>

#include "ganu/sales/conversions/CustomerLineImportDialog.h"
#include "ganu/sales/delivery/ReceiptImport.h"

namespace ganu::sales::conversions {

// "出貨匯入委入單": the outsourced-receipt lines without a link whose delivered quantity reached the completion
// ratio, listed for the work-order customer named in Txt(2) (every customer's when it is empty), to mark and take
// into the delivery note's grid. A taken line carries the bare receipt number in the hidden column and the amount of
// the quantity taken (拋轉量): the receipt line's stored subtotal while that is its whole quantity, else the quantity
// times the price, after every edit too. The list is sorted in memory: the workstation's print feed stays as it is.
class frmDDvrFromEI : public CustomerLineImportDialog {
  Q_OBJECT

 public:
  explicit frmDDvrFromEI(QWidget* parent = nullptr);
  ~frmDDvrFromEI() override;

 protected:
  void listLines() override;
  int listedCount() const override { return int(listed_.size()); }
  void writeRow(int row, int pick) override;

 private:
  void layoutGrid();
  void fillRow(int row, const delivery::ReceiptLine& line);
  // The amount of `shipped` of a listed line.
  static double shippedAmount(const delivery::ReceiptLine& line, double shipped);
  // After 拋轉量 was typed: the amount follows it.
  void shipmentEdited(int row);

  double completionRatio_ = 0.95;
  std::vector<delivery::ReceiptLine> listed_;
};

}  // namespace ganu::sales::conversions
