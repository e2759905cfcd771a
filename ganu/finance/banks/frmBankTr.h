#pragma once
#include <QString>
#include <vector>

#include "ganu/records/RecordWindow.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ganu::finance::banks {

using records::RecordMode;

// The register of bank accounts "往來銀行管理" (function item 10): one row of 往來銀行 at a time on the record-window
// base. New accounts are numbered as the numbering settings say; the balance is shown, never typed. An edit that
// changes the bank name may carry the new name onto this account's bank entries, transfers and cheques, in the
// save's own run.
class frmBankTr : public records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmBankTr(QWidget* parent = nullptr);

  QLineEdit* numberEdit = nullptr;  // 編號
  QLineEdit* bankCodeEdit = nullptr;
  QLineEdit* bankNameEdit = nullptr;
  QLineEdit* accountNoEdit = nullptr;
  QLineEdit* kindEdit = nullptr;
  QLineEdit* currencyEdit = nullptr;
  QLineEdit* balanceEdit = nullptr;
  QLineEdit* discountLimitEdit = nullptr;
  QLineEdit* loanLimitEdit = nullptr;
  QLineEdit* loanedEdit = nullptr;
  QLineEdit* addressEdit = nullptr;
  QLineEdit* phoneEdit = nullptr;
  QLineEdit* contactEdit = nullptr;
  QLineEdit* noteEdit = nullptr;
  QLineEdit* ledgerCodeEdit = nullptr;
  QLineEdit* ledgerNameEdit = nullptr;
  QLineEdit* openedEdit = nullptr;
  QLineEdit* voucherNoEdit = nullptr;
  QLineEdit* voucherNameEdit = nullptr;
  QCheckBox* ownCheck = nullptr;
  QCheckBox* disabledCheck = nullptr;
  QPushButton* Cmd_FacData = nullptr;  // "..." beside 銀行代號: the bank and branch picker

  // Cmd_FacData (or F3 in the 銀行代號 box) while adding or editing: the picked bank and branch fill 銀行代號,
  // 銀行名稱 and the start of 帳號, and the typing goes on at the end of 帳號. Nothing picked changes nothing.
  void pickBankName();

 protected:
  void buildForm() override;
  QLineEdit* numberBox() const override { return numberEdit; }
  bool validateSave() override;
  QString proposeNumber() override;
  void editStarted() override;
  void writeDetails(SaveRun& run) override;
  void runSettings() override;
  std::optional<QString> chooseRecordToFind() override;
  void applyModeEditability(RecordMode mode) override;
  void printRecord() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The boxes in the order Enter walks them while adding or editing.
  std::vector<QWidget*> enterChain() const;
  // The bank name and account number as stored when the edit began, and whether the save carries the new name.
  QString nameBefore_;
  QString accountBefore_;
  bool carryName_ = false;
};

}  // namespace ganu::finance::banks
