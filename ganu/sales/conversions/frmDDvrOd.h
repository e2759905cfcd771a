#pragma once
#include <vector>

#include "ganu/sales/conversions/ConversionDialog.h"
#include "ganu/sales/delivery/OpenOrderImport.h"

class QCheckBox;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::conversions {

// "訂單轉入作業": the customer's open order lines (property customer, set last), to mark and take into the
// delivery note's grid (property targetGrid) from its current row on, each with the order link record its save
// marks the order line by. A click toggles a row's mark; only the quantity to deliver can be typed. OK refuses a
// quantity beyond what the order line has open now; ALShakeDod reads 1 after lines were written.
class frmDDvrOd : public ConversionDialog {
  Q_OBJECT
  Q_PROPERTY(int ALShakeDod MEMBER ALShakeDod)
  Q_PROPERTY(QObject* targetGrid READ targetGrid WRITE setTargetGrid)
  Q_PROPERTY(QString customer READ customer WRITE setCustomer)

 public:
  explicit frmDDvrOd(QWidget* parent = nullptr);
  ~frmDDvrOd() override;

  int ALShakeDod = 0;
  QObject* targetGrid() const;
  void setTargetGrid(QObject* grid);
  QString customer() const { return customer_; }
  // Lists the customer's open order lines.
  void setCustomer(const QString& code);

  // A click on a row: toggles its mark.
  void toggleRow(int row);
  // OK: writes the marked lines into the note's grid and closes, or says why not and stays open.
  void takeLines();

  grid::FlexGrid* fa = nullptr;
  QCheckBox* Check3 = nullptr;  // 出貨單明細紀錄訂單號
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

 protected:
  void storeSettings() override;

 private:
  void layoutGrid();
  void showCount(int count);
  void writeRow(int target, int pick);

  grid::FlexGrid* target_ = nullptr;
  QString customer_;
  std::vector<delivery::OpenOrderLine> listed_;
};

}  // namespace ganu::conversions
