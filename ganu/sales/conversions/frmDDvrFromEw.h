#pragma once
#include <vector>

#include "ganu/sales/conversions/CustomerLineImportDialog.h"
#include "ganu/sales/delivery/WorkOrderImport.h"

namespace ganu::sales::conversions {

// "出貨匯入託工單": the contract work-order lines of one customer (property customer; "" for every customer) that
// are completed and not delivered in full, with what the stored notes shipped of them already, to mark and take
// into the delivery note's grid. Each taken line carries the work-order link record by which the note's save
// marks the work-order line. The quantity typed to ship is never below 0 and the subtotal follows it.
class frmDDvrFromEw : public CustomerLineImportDialog {
  Q_OBJECT

 public:
  explicit frmDDvrFromEw(QWidget* parent = nullptr);
  ~frmDDvrFromEw() override;

 protected:
  void listLines() override;
  int listedCount() const override { return int(listed_.size()); }
  void writeRow(int row, int pick) override;

 private:
  void layoutGrid();
  void fillRow(int row, const delivery::WorkOrderLine& line);
  // The quantity typed to ship: never below 0; the subtotal follows it.
  void shipmentEdited(int row);

  std::vector<delivery::WorkOrderLine> listed_;
};

}  // namespace ganu::sales::conversions
