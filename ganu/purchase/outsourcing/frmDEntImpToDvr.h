#pragma once
#include <vector>

#include "ganu/documents/ConversionDialog.h"
#include "ganu/purchase/outsourcing/ReceiptToNotes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::purchase::outsourcing {

// "委外入庫單轉出貨單": the receipt's product lines, each with the quantity to convert (拋轉量, at first its
// 已交量; a line with none starts unmarked and drawn light blue), the delivery customer (suggested from the
// receipt's work orders), the whole receipt or chosen lines, whether a new note takes its goods out of stock, and
// the two checks that shape the notes' item names. It gathers the choice; the receipt window converts.
// ALShake: 0 the whole receipt, 1 chosen lines, 2 cancelled. The widths, the process check and the customers whose
// notes take the remark as the item name are remembered (Trade / DcEiToDvrLWs, DcEiToDvrA, DcEiToChCus).
class frmDEntImpToDvr : public documents::ConversionDialog {
  Q_OBJECT

 public:
  // `lines`: the receipt window's grid; `receiptNo`: the receipt on display; `oldALSake`: 2 never converted, 1 lines
  // converted before (only chosen lines), 0 converted whole before (only the whole receipt is offered).
  frmDEntImpToDvr(const grid::FlexGrid& lines, const QString& receiptNo, int oldALSake, QWidget* parent = nullptr);
  ~frmDEntImpToDvr() override;

  // The list column of the quantity to convert, the one the user types.
  static constexpr int kQuantityColumn = 6;

  int OldALSake = 2;
  int ALShake = 2;

  // What OK chose: the customer, the options and the marked lines in order (merge answers not yet given).
  NoteRunChoice choice() const;
  // A click on a listed line: its mark toggled, the count in the caption.
  void clickRow(int row);
  // A name chosen in the list: its customer's code, and the remark check as remembered for that customer.
  void chooseCustomerName(const QString& name);
  // The customer picker's choice; a cancelled picker changes nothing.
  void pickCustomer();
  void accept() override;
  void reject() override;

  QLabel* LabPRT1 = nullptr;
  std::array<QLineEdit*, 2> Txt{};  // Txt(1) the customer's code
  QLineEdit* customerCode() const { return Txt[1]; }
  QComboBox* Combo1 = nullptr;      // the customer's name, the suggested customers in its list
  QPushButton* Cmd_FacData = nullptr;
  QCheckBox* ChkMc = nullptr;  // 本出貨單之備註工令提為品號
  QCheckBox* ChkA = nullptr;   // 出貨品項名稱包含加工種類

 protected:
  void storeSettings() override;

 private:
  void layoutControls();
  void listLines(const grid::FlexGrid& lines);
  void loadCustomers(const QString& receiptNo);
  void customerCodeTyped(const QString& code);
  void showRemembered();

  std::vector<int> receiptLines_;  // per listed row: the receipt line's place among its lines, from 1
  QString remembered_;
};

}  // namespace ganu::purchase::outsourcing
