#pragma once
#include <QString>
#include <array>

#include "ganu/documents/DocumentWindow.h"
#include "ganu/purchase/requisitions/Requisition.h"
#include "ganu/purchase/requisitions/RequisitionSettings.h"

class QCheckBox;
class QComboBox;
class QToolButton;

namespace ganu::purchase::requisitions {

// The requisition "請採購管理" over 請採單 and 請採單明細: an internal document that follows a purchase need through
// three stages on three pages (請購, 採購, 驗收), each with its person, department and dates; every line names its
// own supplier by short name, so the header has no partner. It moves no stock and posts no voucher; goods receipts
// later take its lines and mark them (已交量, 單號), and its save keeps those marks.
class frmDCmp : public documents::DocumentWindow {
  Q_OBJECT

 public:
  // Grid columns by what they hold.
  enum Column {
    kLineNo = 0, kCode = 1, kName = 2, kSpec = 3, kUse = 4, kQuantity = 5, kUnit = 6, kPrice = 7, kAmount = 8,
    kDelivered = 9, kSupplier = 10, kNote = 11, kMarks = 12, kPrintMark = 13,
  };

  explicit frmDCmp(QWidget* parent = nullptr);
  ~frmDCmp() override;

  static Parameters parametersOfRequisition();
  const RequisitionSettings& settings() const { return settings_; }

  // LayOutRequisitionGrid: the grid laid out anew, empty.
  void ResetLineGrid();
  // The supplier cell's "..." button: a supplier picked writes its short name into the line.
  void pickLineSupplier(int row);
  // The print key: the print options with the lines to print, then the chosen printout.
  void PrintRequisition();
  // The header boxes by the columns they show.
  using records::RecordWindow::fieldMap;
  // The requisition as the window shows it: its header fields and the lines that have a product.
  Requisition requisition() const;

  std::array<QLineEdit*, 21> Txt{};      // Txt(0) .. Txt(6), Txt(11) .. Txt(13), Txt(20)
  std::array<QLineEdit*, 3> Txt2{};      // the three stages' persons
  std::array<QLineEdit*, 3> Txt3{};      // the three stages' departments
  std::array<QLineEdit*, 2> Txt4{};      // the approving managers of the request and the purchase
  // The eight date boxes of the three pages (the document layer's four-box arrays are not used here).
  std::array<QLineEdit*, 8> MBox_Imp{};
  std::array<QToolButton*, 8> Cmd_Date{};
  std::array<QToolButton*, 3> Cmd_User{};
  std::array<QToolButton*, 2> Cmd_User4{};
  std::array<QToolButton*, 3> Cmd_Part{};
  std::array<QCheckBox*, 4> Chk{};       // 附比、議價表, 整批驗收, 檢驗合格, 需轉對帳
  // The form's Comb(0), the budget. Its Comb(1) (currency) and Comb(2) (payment) are the document layer's
  // Comb[1] and Comb[0].
  QComboBox* Budget = nullptr;

 protected:
  // The form: three stage pages, the lines and the totals, then the fields and the header's keys.
  void buildForm() override;
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void buildLines() override;
  void mapFields() override;
  void wireHeader() override;
  QLineEdit* numberBox() const override { return Txt[0]; }
  double totalsTaxRate() const override;

  // The record steps. A requisition stays editable and deletable after a statement took it or receipts marked its
  // lines; it moves no stock and has no partner to check.
  void prepareWindow() override;
  void reloadSettings() override;
  void prepareNewRecord() override;
  bool checkEditable(const QString& /*key*/) override { return true; }
  void applyModeEditability(records::RecordMode mode) override;
  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override { PrintRequisition(); }

 private:
  QWidget* buildAcceptancePage();
  void buildTotals();
  QLineEdit* placeDate(QWidget* page, int i, int left, int top);
  QToolButton* placePicker(QWidget* page, const QString& name, int left, int top);
  // A stage's row: its person (Txt2) and department (Txt3) with their pickers, and its date box `dateIndex`.
  void placeStageRow(QWidget* page, int stage, const char* personLabel, const char* dateLabel, int dateIndex, int row);
  // A stage's approval: the approving manager (Txt4) with the picker, and the approval date box `dateIndex`.
  void placeApproval(QWidget* page, int stage, int dateIndex, int row);
  // Enter in `box` moves to `next`, bringing the page that holds it to the front.
  void enterTo(QWidget* box, QWidget* next);
  void showPageOf(QWidget* control);
  // The window's own after-edit rules: the delivered quantity in its format and a unit typed without a list
  // staying put.
  bool afterOwnEdit(int row, int col);

  RequisitionSettings settings_;
  records::FieldMap* fields_ = nullptr;
};

}  // namespace ganu::purchase::requisitions
