#pragma once
#include <QString>
#include <array>

#include "ganu/documents/DocumentWindow.h"
#include "ganu/purchase/returns/PurchaseReturn.h"
#include "ganu/purchase/returns/ReturnSettings.h"

class QCheckBox;
class QPushButton;

namespace ganu::purchase::returns {

// The purchase return "進貨退出管理" over 進退單 and 進退單明細: goods sent back to a supplier. The trade-document
// header with the stock box 入庫, the outsourced flag and the voucher box; the line grid of eleven columns; the
// totals at the purchase tax rate. Its save takes the returned quantities out of stock and may post a voucher
// (應付帳款 against 進貨退出 and 進項稅額), all in one run; its lines can be taken from the supplier's receipts.
class frmDIRtn : public documents::DocumentWindow {
  Q_OBJECT

 public:
  explicit frmDIRtn(QWidget* parent = nullptr);
  ~frmDIRtn() override;

  static Parameters parametersOfReturn();
  // The header boxes by the columns they show.
  using records::RecordWindow::fieldMap;
  // The return as the window shows it: its header fields and the lines that have a product.
  PurchaseReturn purchaseReturn() const;

  // Grid columns beyond the trade columns 0 to 8.
  static constexpr int kLineNo = 0, kCode = 1, kName = 2, kStock = 3, kQuantity = 4, kUnit = 5, kPrice = 6,
                       kAmount = 7, kNewStock = 8, kReceiptNo = 9, kNote = 10;

  const ReturnSettings& settings() const { return settings_; }
  // Lays the grid out anew, empty.
  void ResetLineGrid();
  // The print key: the print options, the print feed from the lines, the return in its style.
  void PrintReturn();

  std::array<QLineEdit*, 21> Txt{};
  std::array<QCheckBox*, 3> Chk{};  // 入庫, 委外進貨, 自動拋轉傳票
  QPushButton* Command1 = nullptr;  // 進貨單轉入

 protected:
  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  records::RecordPostings planDelete(const QString& key) override;
  void deleteDetails(SaveRun& run, const QString& key) override;

  // Before the edit's give-back is read: the unit option of this window counts it.
  bool confirmEdit() override;
  void prepareNewRecord() override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override { PrintReturn(); }
  void reloadSettings() override;
  QLineEdit* numberBox() const override { return Txt[0]; }
  // Returns are taxed at the purchase rate gTaxRateIn.
  double totalsTaxRate() const override;

  void buildForm() override;
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void buildLines() override;
  void mapFields() override;
  void wireHeader() override;

 private:
  // The stock engine counts this window's units as its own unit option says, at every posting and give-back.
  void useUnitOption() const;

  bool voucherPosted_ = false;  // the save's voucher plan writes or keeps a voucher
  ReturnSettings settings_;
  records::FieldMap* fields_ = nullptr;
};

}  // namespace ganu::purchase::returns
