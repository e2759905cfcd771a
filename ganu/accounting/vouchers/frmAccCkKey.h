#pragma once
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "ganu/accounting/accounts/Chart.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/documents/NoteWindow.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace ganu::vouchers {

// The voucher window "傳票登錄": a voucher's header (number, date, type, clerk, reviewer, attachments, source,
// totals, department, note) over its line grid `fa`, on the record window base. A new voucher is numbered under
// today's date; a save checks the number, the balance of the lines it stores and their codes, may give the
// voucher the number of its date (renumber-on-save), offers a fixed asset for each new line on a "14" account,
// and writes header, lines, asset rows and the settled totals in one run. Reviewed vouchers change only for a user
// with the review right (function item 123).
class frmAccCkKey : public documents::NoteWindow {
  Q_OBJECT

 public:
  explicit frmAccCkKey(QWidget* parent = nullptr);

  // Txt(0) 編號, Txt(1) 登錄, Txt(2) 覆核, Txt(3) 單據, Txt(4) 傳票來源, Txt(5) 借方合計, Txt(6) 貸方合計, Txt(7) 部門,
  // Txt(8) 備註.
  std::array<QLineEdit*, 9> Txt{};
  QComboBox* Comb0 = nullptr;     // 傳票別
  QPushButton* Command1 = nullptr;  // the review button "C"
  std::array<QToolButton*, 2> UpDown1{};  // attachments: up, down
  QLabel* LabSm = nullptr;        // 借貸差額
  QGroupBox* Frame3 = nullptr;

  // Line grid columns.
  enum Col { kItem = 0, kCode = 1, kName = 2, kSummary = 3, kSide = 4, kAmount = 5, kAsset = 6 };

  // The account pickers the grid opens: the quick picker when `quick`, else the chart window as picker. Replaced in
  // tests.
  std::function<accounts::AccountPick(QWidget* parent, bool quick)> pickAccount;
  // The settings dialog; replaced in tests.
  std::function<void(QWidget* parent)> settingsDialog;

  bool hasReviewRight() const { return reviewRight_; }
  // The line in grid row `row`.
  VoucherEntry lineAt(int row) const;
  // The lines a save stores: every row whose code is filled, in grid order.
  std::vector<VoucherEntry> storedLines() const;
  // The voucher as the window shows it: the header through the field map, the stored lines through the line map.
  VoucherRecord shownVoucher() const;
  // Recomputes the two total boxes and the difference from the lines.
  void recomputeTotals();
  // The account picker on the current cell (a double click or F3 in columns 1 and 2 while adding or editing).
  void pickOnCurrentCell(bool byDownKey = false);

 protected:
  void buildForm() override;
  void prepareWindow() override;
  QString proposeNumber() override;
  void prepareNewRecord() override;
  void clearForm() override;
  void showRecord() override;
  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  // An edit of a voucher that another workstation has reviewed since is refused inside the run (RecordHeld with
  // the review refusal's text for 修改) unless the user holds the review right, and nothing is written.
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  void checkStoredBeforeDelete(SaveRun& run, const QString& key) override;
  bool checkEditable(const QString& key) override;
  void applyModeEditability(records::RecordMode mode) override;
  void recordSaved() override;
  void focusAfterCancel() override;
  void printRecord() override;
  void runSettings() override;
  void reportDuplicateNumber(const platform::ErrorText& error) override;
  bool storeWidthsOnClose() const override;
  QWidget* firstBoxToFill() const override;

 private:
  void layoutGrid();
  void afterLineEdit(int row, int col);
  bool beforeLineEdit(int row, int col);
  bool gridKey(QKeyEvent* key);
  void completeEntryRow(int row);
  void fillPicked(int row, const accounts::AccountPick& pick);
  // F3 while an account is typed in columns 1 or 2: the edit ends with its lookup, then the picker opens there.
  void pickAfterTypedAccount();
  void deleteLine();
  QString amountPattern() const;
  // The header text box of `column`; a column the field map does not hold as a text box throws std::logic_error.
  QLineEdit* fieldBox(const QString& column) const;
  void showTotals(double debit, double credit, const QString& pattern);
  // While adding: a number stored meanwhile is replaced by the next free number of the day it was drawn on.
  void takeNextFreeNumber();

  bool reviewRight_ = false;
  bool navigationExit_ = false;
  bool quietEdit_ = false;
  std::vector<int> assetRows_;  // the lines whose asset offer was accepted, for the save's run
  QString numberBeforeSave_;
  bool assetCreated_ = false;
};

}  // namespace ganu::vouchers
