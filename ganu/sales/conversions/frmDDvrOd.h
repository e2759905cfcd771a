#pragma once
#include <vector>

#include "ganu/sales/conversions/GridImportDialog.h"
#include "ganu/sales/delivery/OpenOrderImport.h"

class QCheckBox;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::sales::conversions {

// "訂單轉入作業": the customer's open order lines (property customer, set last), to mark and take into the
// delivery note's grid (property targetGrid) from its current row on, each with the order link record its save
// marks the order line by. A click toggles a row's mark; only the quantity to deliver can be typed. OK refuses a
// quantity beyond what the order line has open now; ALShakeDod reads 1 after lines were written.
class frmDDvrOd : public GridImportDialog {
  Q_OBJECT

 public:
  explicit frmDDvrOd(QWidget* parent = nullptr);
  ~frmDDvrOd() override;

  // OK: writes the marked lines into the note's grid and closes, or says why not and stays open.
  void takeLines();

  QCheckBox* Check3 = nullptr;  // 出貨單明細紀錄訂單號
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

 protected:
  void storeSettings() override;
  void listLines() override;
  int listedCount() const override { return int(listed_.size()); }

 private:
  void layoutGrid();
  void writeRow(int row, int pick);

  std::vector<delivery::OpenOrderLine> listed_;
};

}  // namespace ganu::sales::conversions
