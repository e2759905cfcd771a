#pragma once
#include <array>
#include <vector>

#include "ganu/sales/conversions/GridImportDialog.h"
#include "ganu/sales/delivery/WorkOrderImport.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ganu::conversions {

// "出貨匯入託工單": the contract work-order lines of one customer (property customer; "" for every customer) that
// are completed and not delivered in full, with what the stored notes shipped of them already, to mark and take
// into the delivery note's grid (property targetGrid) from its current row on. Each taken line carries the
// work-order link record by which the note's save marks the work-order line. Only the quantity to ship and the
// unit can be typed. A customer other than the note's is taken over into the note (property targetWindow).
// sOpenEntimp reads 1 after lines were written; ALShake 1 after OK, 2 after Cancel.
class frmDDvrFromEw : public GridImportDialog {
  Q_OBJECT
  Q_PROPERTY(int sOpenEntimp MEMBER sOpenEntimp)
  Q_PROPERTY(int ALShake MEMBER ALShake)
  Q_PROPERTY(QObject* targetWindow MEMBER targetWindow_)
  Q_PROPERTY(QString customerName READ customerName WRITE setCustomerName)

 public:
  explicit frmDDvrFromEw(QWidget* parent = nullptr);
  ~frmDDvrFromEw() override;

  int sOpenEntimp = 0;
  int ALShake = 0;
  QString customerName() const;
  void setCustomerName(const QString& name);

  // OK: writes the marked lines into the note's grid and closes, or says why not and stays open.
  void takeLines();
  // The customer picker's choice; a cancelled picker changes nothing.
  void chooseCustomer();
  // 列出全部客戶: no customer, every customer's lines.
  void listAllCustomers();

  QLabel* LabPRT1 = nullptr;
  std::array<QLineEdit*, 3> Txt{};  // Txt(1) customer number, Txt(2) its name
  QPushButton* Cmd_FacData = nullptr;
  QPushButton* Command1 = nullptr;
  QCheckBox* ChkA = nullptr;   // 出貨品項名稱包含加工種類
  QCheckBox* ChkMc = nullptr;  // 本出貨單之備註工令提為品號
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

 protected:
  void storeSettings() override;
  void listLines() override;
  int listedCount() const override { return int(listed_.size()); }
  void linesWritten() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutGrid();
  void fillRow(int row, const delivery::WorkOrderLine& line);
  void writeRow(int row, int pick);
  // The quantity typed to ship: never below 0; the subtotal follows it.
  void shipmentEdited(int row);
  // The dialog's customer into the note when it differs from the note's.
  void takeOverCustomer();

  std::vector<delivery::WorkOrderLine> listed_;
  QString remembered_;  // DcEwToChCus
  QObject* targetWindow_ = nullptr;
};

}  // namespace ganu::conversions
