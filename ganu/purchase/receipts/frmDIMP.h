#pragma once
#include <QString>
#include <array>
#include <vector>

#include "ganu/documents/DocumentWindow.h"
#include "ganu/purchase/receipts/GoodsReceipt.h"
#include "ganu/purchase/receipts/ReceiptSettings.h"
#include "ganu/purchase/receipts/RequisitionMarks.h"

class QCheckBox;
class QPushButton;

namespace ganu::purchase::receipts {

// The goods receipt "進貨管理" over 進貨單 and 進貨單明細: the trade-document header of a supplier's delivery, the
// line grid of thirteen columns (the last two hidden; column 12 carries the link record of a line imported from a
// requisition), the totals with the purchase tax rate, and the save that books the goods into stock, posts the
// payable voucher, marks the requisition lines it takes and, when set, writes the prices into the products' cost,
// all in one run.
class frmDIMP : public documents::DocumentWindow {
  Q_OBJECT

 public:
  // Grid columns by what they hold: the trade document's first nine, then the marks, the note, a hidden column the
  // layout keeps, and the hidden link record of an imported line.
  enum Column {
    kLineNo = 0, kCode = 1, kName = 2, kStock = 3, kQuantity = 4, kUnit = 5, kPrice = 6, kAmount = 7, kNewStock = 8,
    kMarks = 9, kNote = 10, kSpare = 11, kRecord = 12
  };

  explicit frmDIMP(QWidget* parent = nullptr);
  ~frmDIMP() override;

  static Parameters parametersOfReceipt();
  // The header boxes by the columns they show.
  using records::RecordWindow::fieldMap;
  const ReceiptSettings& settings() const { return settings_; }
  // Lays the grid out anew, empty.
  void ResetLineGrid();
  // 驗收進貨: accepted requisition lines through frmDImpFromDc, written from the current row on.
  void importRequisitionLines();
  // 產品庫存分析: the shortage analysis of the lines on display, shown always, the receipt untouched.
  void analyseStock();
  // The print key: the print options, the print feed from the lines, the receipt's style.
  void PrintReceipt();
  // The supplier an import chose, with its name, discount rate and information label.
  void takeSupplier(const QString& code, const QString& name);
  // The receipt as the window shows it: its header fields and the lines that have a product.
  GoodsReceipt receipt() const;

  std::array<QLineEdit*, 21> Txt{};
  std::array<QCheckBox*, 3> Chk{};  // 入庫, 驗收進貨, 自動拋轉傳票
  QPushButton* Command2 = nullptr;  // 產品庫存分析
  QPushButton* Command4 = nullptr;  // 驗收進貨

 protected:
  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  void recordSaved() override;
  records::RecordPostings planDelete(const QString& key) override;
  void deleteDetails(SaveRun& run, const QString& key) override;
  // Before the edit's give-back is read: the unit option of this window counts it.
  bool confirmEdit() override;
  void prepareNewRecord() override;
  std::optional<QString> chooseRecordToFind() override;
  void reloadSettings() override;
  void windowClosing() override;
  void printRecord() override { PrintReceipt(); }
  QLineEdit* numberBox() const override { return Txt[0]; }
  // Receipts are taxed at the purchase rate gTaxRateIn.
  double totalsTaxRate() const override;

  void buildForm() override;
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void buildLines() override;
  void mapFields() override;
  void wireHeader() override;

 private:
  // The stock engine counts this window's units as its own unit option says, at every posting and give-back, so
  // that another receipt window closing meanwhile (which switches the session's option off) changes nothing here.
  void useUnitOption() const;
  // The cost write-back changes the product master: it needs the product function's edit right.
  bool mayWriteCost() const;

  // What the save decided before its run; its writes and the stored boxes follow it.
  struct SavePlan {
    bool voucherPosted = false;
    bool costWritten = false;
    std::vector<LinkedLine> links;
    RequisitionUnmarks removal;  // the marks the lines deleted during the edit take back
    QString renumberedFrom;      // the stored number an edit's save changes ("" when it keeps it)
  };
  SavePlan plan_;
  std::vector<int> marked_;        // the rows whose requisition lines the save marked
  RequisitionUnmarks deleting_;    // the marks a delete takes back, planned before its run

  ReceiptSettings settings_;
  records::FieldMap* fields_ = nullptr;
};

}  // namespace ganu::purchase::receipts
