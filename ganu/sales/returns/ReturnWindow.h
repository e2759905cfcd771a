#pragma once
#include <QString>
#include <array>

#include "ganu/documents/DocumentWindow.h"
#include "ganu/sales/returns/ReturnKind.h"
#include "ganu/sales/returns/SalesReturn.h"

class QCheckBox;
class QPushButton;

namespace ganu::sales::returns {

// The return's grid columns of its own beside the trade columns (the unit at 5).
inline constexpr int kUnitColumn = 5;
inline constexpr int kLinkColumn = 9;   // 單號
inline constexpr int kNoteColumn = 10;  // 明細備註

// The return document window over a header table and its lines (銷退單 / 堪退單 with their 明細): the header of the
// trade-document family with the stock box "入庫", the voucher box and, in the sales return, the outsourcing box
// and the delivery import; the line grid of eleven columns; the totals with tax and currency. The window is the
// same for both kinds of return; its ReturnKind says which one it is (frmDDRtn or frmDBRtn) and everything in
// which they differ.
//
// Stock: a stored return whose "入庫" is ticked holds its lines in stock (the sales return in 庫存, the
// defective-goods return in 不堪品量). The stock it moved is given back in memory when an edit starts and written,
// with the new lines' posting, by the save's one run; cancelling or closing the edit writes nothing, and a delete
// takes the stock back in its run.
class ReturnWindow : public documents::DocumentWindow {
  Q_OBJECT

 public:
  explicit ReturnWindow(const ReturnKind& kind, QWidget* parent = nullptr);
  ~ReturnWindow() override;

  static Parameters parametersOf(const ReturnKind& kind);
  // The header boxes by the columns they show.
  using records::RecordWindow::fieldMap;
  const ReturnKind& kind() const { return kind_; }
  const ReturnSettings& settings() const { return settings_; }
  // The return on display, read from the field and line maps by column name: the lines that hold a product, in
  // row order.
  SalesReturn shownReturn() const;

  // Lays the grid out anew, empty (SetupReturnGrid).
  void ResetLineGrid();
  // 出貨單轉入: the customer's delivery lines through frmDDRtnDv, from the current row on.
  void importDeliveryLines();
  // The print key: the print options, the print feed from the lines, the return's style.
  void PrintReturn();

  std::array<QLineEdit*, 21> Txt{};
  std::array<QCheckBox*, 3> Chk{};   // 入庫, 委外進貨, 自動拋轉傳票
  static constexpr size_t kStockFlag = 0, kOutsourcedFlag = 1, kVoucherFlag = 2;
  QPushButton* Command1 = nullptr;   // 出貨單轉入 (sales return only)

 protected:
  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  records::RecordPostings planDelete(const QString& key) override;
  void deleteDetails(SaveRun& run, const QString& key) override;

  void clearForm() override;
  void prepareNewRecord() override;
  void applyModeEditability(records::RecordMode mode) override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override { PrintReturn(); }
  void reloadSettings() override;
  double totalsTaxRate() const override;

  void buildForm() override;
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void buildLines() override;
  void mapFields() override;
  void wireHeader() override;

 private:
  const ReturnKind& kind_;
  ReturnSettings settings_;
  ReturnSettings layout_;       // the settings the grid was laid out with at the window's start
  bool voucherPosted_ = false;  // the save's voucher is written (or the existing one kept)
  QString renumberedFrom_;      // the stored number an edit's save changes ("" when it keeps it)
  records::FieldMap* fields_ = nullptr;
};

}  // namespace ganu::sales::returns
