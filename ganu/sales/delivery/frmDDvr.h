#pragma once
#include <QString>
#include <array>
#include <functional>

#include "ganu/core/SaveChecks.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/print/reports/TradeDocPrint.h"
#include "ganu/sales/delivery/DeliverySave.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "ganu/sales/delivery/LinkRemoval.h"
#include "ganu/sales/delivery/DeliverySettings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace grid {
class FlexGrid;
}

namespace ganu::sales::delivery {

// The delivery note's grid columns of its own beside the trade columns (the unit at 5, the new stock at 8).
namespace notecol {
constexpr int kUnit = 5;
constexpr int kNewStock = 8;
constexpr int kLink = 9;       // 單號
constexpr int kOther = 10;     // 其他
constexpr int kLineNote = 11;  // 明細備註
constexpr int kSpare = 12;     // kept hidden
}  // namespace notecol

// The delivery note "出貨管理" over 出貨單 and 出貨單明細: the header of the trade-document family with the
// delivery address and consignee, the line grid of thirteen columns, the totals with tax and currency, and the
// delivery-note settings. Everything a document repeats comes from the document window; this window gives its
// columns, texts and rules.
class frmDDvr : public documents::DocumentWindow {
  Q_OBJECT

 public:
  explicit frmDDvr(QWidget* parent = nullptr);
  ~frmDDvr() override;

  static Parameters parametersOfNote();
  // The header boxes by the columns they show.
  using records::RecordWindow::fieldMap;

  const DeliverySettings& settings() const { return settings_; }
  // Lays the grid out anew, empty.
  void ResetLineGrid();
  // The save key's action: the checks (validateSave), the questions and the plan (planSave), then one run that
  // stores the header (WriteHeaderRecord), the lines (WriteDetailLines) with what they post and mark.
  void SaveDeliveryNote();
  // The stored lines of the note on display, in the grid anew.
  void LoadDetailLines();
  // The old-invoice question frmDDvrAcPyAsk (1 void, 2 delete, 3 keep); replaced in tests.
  std::function<int(QWidget* parent)> oldInvoiceQuestion;

  // 訂單轉入(&M): the customer's open order lines through frmDDvrOd, from the current row on.
  void importOrderLines();
  // 託工單: work-order lines through frmDDvrFromEw, from the current row on.
  void importWorkOrderLines();
  // 委入單: outsourced-receipt lines through frmDDvrFromEI, from the current row on.
  void importReceiptLines();
  // 產品庫存分析: the shortage analysis of the lines on display, shown always, the note untouched.
  void analyseStock();
  // The print key: the print options, the print feed from the lines, the note's style.
  void PrintDeliveryNote();
  // The note on display as a record, read through the field map (and the line map for its lines).
  NoteHeader noteHeader() const;
  NoteContent note() const;
  // The note on display as a trade document to print, with the header values the print options left.
  print::reports::TradeDocPrint notePrint() const;

  std::array<QLineEdit*, 23> Txt{};
  std::array<QCheckBox*, 3> Chk{};
  // The boxes the save asks about, by what they hold: Chk(0) 出貨 (the note moves stock), Chk(1) 委外出貨,
  // Chk(2) the voucher; the stock mode Ts in Comb(2).
  static constexpr size_t kStockFlag = 0, kOutsourcedFlag = 1, kVoucherFlag = 2;
  static constexpr size_t kStockModeList = 2;
  QPlainTextEdit* Txt18 = nullptr;  // 備註
  QToolButton* Cmd_AcPyn = nullptr;
  QPushButton* Command1 = nullptr;  // 訂單轉入(&M)
  QPushButton* Command2 = nullptr;  // 產品庫存分析
  QPushButton* Command3 = nullptr;  // 委入單
  QPushButton* Command4 = nullptr;  // 託工單

 protected:
  void applyModeEditability(records::RecordMode mode) override;
  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  void recordSaved() override;
  bool reportOwnFailure(const std::exception& failure) override;
  records::RecordPostings planDelete(const QString& key) override;
  void deleteDetails(SaveRun& run, const QString& key) override;
  void editStarted() override;
  void prepareNewRecord() override;
  // The next note number that neither a note nor a live invoice names.
  QString proposeNumber() override;
  // A typed number that a live invoice names is taken too.
  bool numberTakenElsewhere(const QString& number) const override;
  bool confirmEdit() override;
  std::optional<QString> chooseRecordToFind() override;
  void reloadSettings() override;
  void printRecord() override { PrintDeliveryNote(); }

  void buildForm() override;
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void buildLines() override;
  void mapFields() override;
  void wireHeader() override;

 private:
  // Runs one of the customer-line imports (work orders, outsourced receipts) over the note being edited.
  void importCustomerLines(const QString& dialogName);
  // The delivery note's own header columns and its own writes of the save's run.
  void WriteHeaderRecord(db::Snapshot& records, SaveRun& run);
  void WriteDetailLines(SaveRun& run);
  void lineLoaded(int row);
  // The line options of the settings in use.
  void applyLineRules();

  // The save's checks before its plan, each with its stop message.
  bool checkInvoiceNumber();
  // Inside the save's run of a note whose number changed from `from` to `to`: its voucher, its invoice's note
  // number and the delivery marks on its source lines follow (lines and components move with the record).
  void takeAlongRenumbered(SaveRun& run, const QString& from, const QString& to);
  // A header box by its column, to give it the focus.
  QWidget* box(const QString& column) const;

  // What the save decided before its run; its writes and the stored boxes follow it.
  struct SavePlan {
    bool stockPosted = false;
    bool voucherPosted = false;
    std::optional<InvoiceStep> invoice;
    InvoiceContent invoiceContent;
    std::vector<LinkedLine> links;
    LinkRemovalPlan removal;  // the marks the lines deleted during the edit take back
  };
  SavePlan plan_;
  QString renumberedFrom_;  // the stored number an edit's save changes ("" when it keeps it)  // the partner question's answer, written in the save's run
  MarkResult marked_;
  QString rememberedInvoice_;  // the invoice number the note had when its edit started
  struct Deleting {
    QString number;
    LinkRemovalPlan removal;  // the marks and delivered quantities the whole note takes back
  } deleting_;  // the note a delete takes, read before its run

  DeliverySettings settings_;
  DeliverySettings layout_;  // the settings the grid was laid out with at the window's start
  records::FieldMap* fields_ = nullptr;
};

}  // namespace ganu::sales::delivery
