#pragma once
#include <array>
#include <vector>

#include "ganu/documents/LineImportDialog.h"
#include "ganu/purchase/receipts/RequisitionImport.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace ganu::purchase::receipts {

class frmDIMP;

// "驗收進貨": the open lines of accepted purchase requisitions of one supplier (or of all), to tick and take over
// into the goods receipt that opened the dialog (property targetWindow), from its grid's current row on. A click
// ticks or unticks a line ("●"); only the quantity to receive and the unit can be typed. OK writes the ticked lines
// and, when the dialog's supplier differs from the receipt's, gives the receipt that supplier; sOpenEntimp then
// reads 1.
class frmDImpFromDc : public documents::LineImportDialog {
  Q_OBJECT
  Q_PROPERTY(int sOpenEntimp MEMBER sOpenEntimp)
  Q_PROPERTY(int sLhw MEMBER sLhw)
  Q_PROPERTY(QObject* targetWindow READ targetWindow WRITE setTargetWindow)

 public:
  explicit frmDImpFromDc(QWidget* parent = nullptr);
  ~frmDImpFromDc() override;

  int sOpenEntimp = 0;
  int sLhw = 300;
  QObject* targetWindow() const;
  // The receipt whose grid and supplier the dialog reads and writes; its supplier is listed at once.
  void setTargetWindow(QObject* window);

  // List columns the user edits: the quantity to receive and its unit.
  static constexpr int kReceive = 9, kUnit = 10;

  std::array<QLineEdit*, 3> Txt{};  // Txt(1) supplier code, Txt(2) its short name
  QLineEdit* supplierCode() const { return Txt[1]; }
  QLineEdit* supplierName() const { return Txt[2]; }
  QToolButton* Cmd_FacData = nullptr;
  QPushButton* Command1 = nullptr;  // 列出全部客戶
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

  // Lists the open lines of the supplier with that short name (all suppliers when empty).
  void ListOpenReqLines(const QString& shortName);
  // Ticks or unticks a listed row.
  void toggleRow(int row);
  void confirm();
  void listAll();
  void supplierCodeTyped();

 private:
  void layoutGrid();
  std::vector<OpenReqLine> listed_;
  frmDIMP* receipt_ = nullptr;
};

}  // namespace ganu::purchase::receipts
