#pragma once
#include <QString>
#include <array>
#include <optional>

#include "ganu/finance/banks/BankDefaults.h"
#include "ganu/finance/banks/BankLedger.h"
#include "ganu/records/RecordWindow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ganu::finance::banks {

using records::RecordMode;

// The bank journal "銀行收支管理" (function item 77): one row of 銀行收支 at a time on the record-window base,
// deposits and withdrawals on bank accounts, also the rows other windows wrote (statement cash rows, cheque
// cashing, transfers), which are ticked 入帳 here. The save that enters an entry moves its own account's balance
// once, in the save's run with the row and the entry's voucher; an entered entry is neither changed nor
// deleted, and 入帳 on an account that is no own account is refused. A deleted entry takes its unreviewed
// voucher along.
class frmFBkPR : public records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmFBkPR(QWidget* parent = nullptr);

  // Controls, named as the window names them. Txt[6], the several-line remark, is Memo; Txt[6] is null.
  QGroupBox* Frame3 = nullptr;
  std::array<QLineEdit*, 8> Txt{};  // 編號, 帳號, 銀行名, 金額, 餘額, 摘要, -, 匯率
  QPlainTextEdit* Memo = nullptr;    // 備註
  QLineEdit* MBox_Imp0 = nullptr;    // 日期
  QPushButton* Cmd_Date0 = nullptr;
  std::array<QRadioButton*, 2> Op{};
  QRadioButton*& depositOption{Op[0]};     // 收款(存入)
  QRadioButton*& withdrawalOption{Op[1]};  // 付款(提出)
  QButtonGroup* direction = nullptr;
  QLabel* Lab = nullptr;    // the balance before the entry
  QLabel* LabCS = nullptr;  // "轉單：" + 單據
  QPushButton* Command4 = nullptr;  // the account picker
  QPushButton* Command2 = nullptr;  // the bank name picker, into 摘要
  QPushButton* Command1 = nullptr;  // today's rate into the rate table
  QCheckBox* Chk2 = nullptr;  // 入帳
  QCheckBox* Chk = nullptr;   // 自動拋轉傳票
  QComboBox* Comb1 = nullptr;  // 幣別
  QLineEdit* TxtFind = nullptr;

  // The entry as the boxes hold it (amount and balance read as numbers, digit-group separators included).
  BankRow shownEntry() const;
  // The balance-after box from the balance label and the amount, for the direction chosen.
  void recomputeBalance();
  // The account picker's choice into the account, bank and balance boxes.
  void pickAccount();
  // The bank name picker's choice into the summary.
  void pickBankName();
  // The chosen currency's latest rate into the rate box.
  void currencyChosen();
  // Asks and stores the rate box as today's rate of the chosen currency.
  void storeRate();
  // The quick find: the entry with the typed number, else "查無" + the text.
  void quickFind();
  const BankDefaults& defaults() const { return defaults_; }

 protected:
  void buildForm() override;
  void prepareWindow() override;
  void clearForm() override;
  void showRecord() override;
  void applyModeEditability(RecordMode mode) override;
  QWidget* firstBoxToFill() const override;
  QString proposeNumber() override;
  void prepareNewRecord() override;
  bool confirmEdit() override;
  bool canDelete() override;
  bool checkEditable(const QString& key) override;
  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  records::RecordPostings planDelete(const QString& key) override;
  void checkStoredBeforeDelete(SaveRun& run, const QString& key) override;
  void deleteDetails(SaveRun& run, const QString& key) override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override;
  void runSettings() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool editing() const { return mode() != RecordMode::Browse; }
  // The stored row is entered now (another workstation may have entered it since it was read), or the box shows it.
  bool enteredNow() const;
  void showBalanceBefore(double balance);
  double balanceBefore() const;
  QWidget* nextOnEnter(QObject* box) const;
  // The own account typed in the account box: its bank name into the bank box and its balance as the balance
  // before, once per account typed.
  void lookUpTypedAccount();
  // The amount and balance boxes rounded to the currency's decimals.
  void roundMoneyBoxes();
  QString lookedUpAccount_;

  BankDefaults defaults_;
  bool voucherKept_ = false;  // the save's voucher is written or kept: the stored 傳票
  bool toldVouchersOff_ = false;  // the ticked voucher box was told to post nothing while vouchers are off
  // The save's voucher, written by the save's run under the number the run settles (see writeDetails).
  std::optional<VoucherPlan> voucher_;
  bool filling_ = false;       // boxes being filled by the window itself
};

}  // namespace ganu::finance::banks
