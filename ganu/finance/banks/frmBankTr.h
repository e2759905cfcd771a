#pragma once
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "ganu/accounting/accounts/Chart.h"
#include "ganu/finance/banks/IntegratedQuery.h"
#include "ganu/records/RecordWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ganu::finance::banks {

using records::RecordMode;

// The seven account kinds, in the order the kind list offers them; "外幣" accounts also keep a currency.
const QStringList& BankAccountKinds();

// The register of bank accounts "往來銀行管理" (function item 10): one row of 往來銀行 at a time on the record-window
// base. New accounts are numbered as the numbering settings say and start as own 活儲 accounts with nothing on
// them; the opening balance is typed on a new account (or on one no bank entry refers to yet): once bank entries
// exist, only they move it. An edit that changes the bank name may carry the new name onto this account's bank
// entries, transfers and cheques, in the save's own run.
class frmBankTr : public records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmBankTr(QWidget* parent = nullptr);

  QGroupBox* Frame3 = nullptr;  // "往來銀行編輯": every entry control
  QLineEdit* numberEdit = nullptr;  // Txt(0) 編號
  QLineEdit* bankCodeEdit = nullptr;  // Txt(1)
  QLineEdit* bankNameEdit = nullptr;  // Txt(2)
  QLineEdit* accountNoEdit = nullptr;  // Txt(3)
  QLineEdit* balanceEdit = nullptr;  // Txt(4)
  QLineEdit* discountLimitEdit = nullptr;  // Txt(5)
  QLineEdit* loanLimitEdit = nullptr;  // Txt(6)
  QLineEdit* loanedEdit = nullptr;  // Txt(7)
  QLineEdit* addressEdit = nullptr;  // Txt(8)
  QLineEdit* phoneEdit = nullptr;  // Txt(9)
  QLineEdit* contactEdit = nullptr;  // Txt(10)
  QPlainTextEdit* noteEdit = nullptr;  // Txt(11), several lines (Ctrl+Enter breaks a line)
  QLineEdit* ledgerCodeEdit = nullptr;  // Txt(12)
  QLineEdit* ledgerNameEdit = nullptr;  // Txt(13)
  QLineEdit* MBox_Imp0 = nullptr;  // 開戶日期
  QLineEdit* voucherNoEdit = nullptr;  // 傳票號碼, shown only
  QLineEdit* voucherNameEdit = nullptr;  // 傳票名稱, shown only
  std::array<QComboBox*, 2> Comb{};  // 種類, 幣別 (shown for "外幣" only)
  QCheckBox* ownCheck = nullptr;  // Chk1 內部用
  QCheckBox* disabledCheck = nullptr;  // Chk2 停用
  QPushButton* Cmd_FacData = nullptr;  // "..." beside 銀行代號: the bank and branch picker
  std::array<QPushButton*, 2> CmdAC{};  // "..." beside 科目編號 and 科目名稱: the chart of accounts
  QPushButton* Cmd_Date0 = nullptr;  // the date picker of 開戶日期
  QLineEdit* TxtFind = nullptr;  // quick find by 編號

  // The chart-of-accounts picker CmdAC runs; tests replace it.
  std::function<accounts::AccountPick(QWidget* parent)> pickLedgerAccount;

  // Cmd_FacData (or F3 in the 銀行代號 box) while adding or editing: the picked bank and branch fill 銀行代號,
  // 銀行名稱 and the start of 帳號, and the typing goes on at the end of 帳號. Nothing picked changes nothing.
  void pickBankName();
  // CmdAC while adding or editing: the picked ledger account into 科目編號 and 科目名稱.
  void pickLedger();
  // Enter in the quick-find box while browsing: the account with the typed number, else "查無" + the text.
  void quickFind();
  // Whether the balance box takes typing now: on a new account, or in an edit of an account no bank entry names.
  bool balanceTypable() const;

 protected:
  void buildForm() override;
  void prepareWindow() override;
  void showRecord() override;
  void prepareNewRecord() override;
  QLineEdit* numberBox() const override { return numberEdit; }
  bool validateSave() override;
  QString proposeNumber() override;
  void editStarted() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  void runSettings() override;
  std::optional<QString> chooseRecordToFind() override;
  void applyModeEditability(RecordMode mode) override;
  void printRecord() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The boxes in the order Enter walks them while adding or editing: Txt(0) to Txt(13), then the date box.
  std::vector<QWidget*> enterChain() const;
  // The currency list shows for a foreign-currency account only.
  void showCurrencyForKind();
  // A list shows a stored entry it does not offer as an extra entry, so that showing a record loses nothing.
  static void offerStored(QComboBox* list, const QString& stored);
  // The bank name and account number as stored when the edit began, and whether the save carries the new name.
  QString nameBefore_;
  QString accountBefore_;
  bool carryName_ = false;
  bool balanceOpen_ = false;
  bool keepCaret_ = false;  // the focus goes to a box with the caret placed, not its text selected
};

}  // namespace ganu::finance::banks
