#pragma once
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ganu/core/Lookups.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/documents/Invoices.h"
#include "ganu/documents/NoteWindow.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;
class QTimeEdit;

namespace ganu::picker {
class PickTargetRegistration;
}

namespace ganu::finance::invoices {

// The invoice window "發票開立管理" (function item 85): one uniform invoice at a time, its header over its line grid,
// on the record window base. Invoices are typed, or filled from the buyer's deliveries; the number is typed or
// picked from the number stock. A save writes through the invoice owner: a number is issued once, and a deleted
// (or renumbered) invoice leaves its number issued. The amounts follow the lines, the allowance and the tax kind.
class frmAcPyN : public documents::NoteWindow {
  Q_OBJECT

 public:
  explicit frmAcPyN(QWidget* parent = nullptr);
  ~frmAcPyN() override;

  enum Col { kItem = 0, kCode = 1, kName = 2, kQuantity = 3, kUnit = 4, kPrice = 5, kAmount = 6 };

  // Txt(0) .. Txt(18) as their columns say; Txt(11) 標頭 and Txt(18) 備註 are the two multi-line boxes.
  std::array<QLineEdit*, 19> Txt{};
  QPlainTextEdit* Txt11 = nullptr;
  QPlainTextEdit* Txt18 = nullptr;
  QTimeEdit* DTPicker1 = nullptr;
  QCheckBox* Chk0 = nullptr;  // 作廢
  std::array<QRadioButton*, 3> Op{};
  QRadioButton*& taxableOption{Op[0]};    // 應稅
  QRadioButton*& zeroRatedOption{Op[1]};  // 零稅率
  QRadioButton*& exemptOption{Op[2]};     // 免稅
  QButtonGroup* OpGroup = nullptr;
  QPushButton* Cmd_AcPyn = nullptr;    // the number stock
  QPushButton* Cmd_FacData = nullptr;  // the buyer
  QPushButton* Command2 = nullptr;     // "出貨 資料"
  QGroupBox* Frame3 = nullptr;

  // The dialogs the window opens; replaced in tests.
  std::function<std::optional<QString>(QWidget* parent)> pickNumber;
  std::function<std::optional<documents::CodeAndName>(QWidget* parent)> pickBuyer;
  // The deliveries of `customer`: the lines chosen (none when closed without OK, or when only listing).
  std::function<std::vector<documents::InvoiceLine>(QWidget* parent, const QString& customer, const QString& mode)>
      deliveries;
  std::function<void(QWidget* parent)> stockSettings;

  documents::InvoiceTax taxKind() const;
  // The invoice as the window shows it: the header boxes and the lines with a product code.
  documents::InvoiceRecord shownInvoice() const;
  // Sales, tax and total from the lines, the allowance and the tax kind.
  void RecalcInvoiceAmounts();
  // Lines put into the grid at its current row; the lines there move down, none is overwritten. The amounts follow
  // whenever a line came in.
  void insertLines(const std::vector<documents::InvoiceLine>& lines);
  void takeDeliveries();
  // The product list, addressed to this invoice: it writes the products the user picks into the line grid.
  void OpenProductListForInvoice();
  // A buyer code typed and left: the customer's invoice title, 統編 and invoice address, when the code is one.
  void lookUpBuyer();

 protected:
  void buildForm() override;
  void prepareNewRecord() override;
  void clearForm() override;
  void showRecord() override;
  bool validateSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  void deleteDetails(SaveRun& run, const QString& key) override;
  bool reportOwnFailure(const std::exception& failure) override;
  void applyModeEditability(records::RecordMode mode) override;
  void printRecord() override;
  void runSettings() override;
  QWidget* firstBoxToFill() const override;

 private:
  void layoutGrid();
  void afterLineEdit(int row, int col);
  bool lineKey(int row, int col, QKeyEvent* key);
  bool gridKey(QKeyEvent* key);
  void lookUpProduct(int row, int col);
  void addressProductList() const;
  void fillBuyer(const PartnerInfo& info);
  void fillLine(int row, const QString& code, const QString& name, const QString& unit, double price);
  void setLine(int row, const documents::InvoiceLine& line);
  // True while adding a new invoice, or editing one whose number was changed.
  bool issuesNumber() const;
  bool navigationExit_ = false;
  std::unique_ptr<picker::PickTargetRegistration> pickTarget_;
};

}  // namespace ganu::finance::invoices
