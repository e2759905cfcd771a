#pragma once
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "ganu/finance/cheques/Cheques.h"
#include "ganu/records/RecordWindow.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ganu::finance::cheques {

using records::RecordMode;

// The cheque register "票據登錄管理" (function item 76): one row of 票據登錄 at a time on the record-window base.
// A save with "兌現" ticked books the cheque's bank rows and balances in the save's own run, after checking the
// cheque as stored in that run, so the rows, the balances and the cashed mark are written together or not at
// all. Delete asks whether to delete or void; both take the cheque's lock, refuse a cashed cheque, and act only on
// the cheque as read.
class frmFBill : public records::RecordWindow {
  Q_OBJECT
  Q_PROPERTY(QString InEditMode MEMBER InEditMode)

 public:
  explicit frmFBill(QWidget* parent = nullptr);

  QString InEditMode;

  // The direction options "應收票據" / "應付票據".
  QRadioButton* receivedOption = nullptr;  // Op(0)
  QRadioButton* issuedOption = nullptr;    // Op(1)
  QGroupBox* Frame3 = nullptr;
  std::array<QLineEdit*, 10> Txt{};
  std::array<QLineEdit*, 3> MBox_Imp{};
  std::array<QPushButton*, 3> Cmd_Date{};
  QLineEdit* Pxt = nullptr;  // 狀態
  QCheckBox* Chk = nullptr;   // 自動拋轉傳票
  QCheckBox* Chk2 = nullptr;  // 兌現
  QLabel* LabCS = nullptr;    // 轉單
  QPushButton* Cmd_FacData = nullptr;
  QPushButton* Command1 = nullptr;  // deposit / funding account
  QPushButton* Command2 = nullptr;  // paying bank name
  QPushButton* Command4 = nullptr;  // cheque account
  QPushButton* Command5 = nullptr;  // own cheque number
  QPushButton* Command3 = nullptr;  // 多票據兌現
  QPushButton* Command6 = nullptr;  // 票據簽回單列印
  QPushButton* Command7 = nullptr;  // 開啟銀行收支
  QLineEdit* TxtFind = nullptr;

  // The cheque the form shows, as typed.
  Cheque chequeOnForm() const;
  // Quick find (Enter in TxtFind).
  void quickFind();

 protected:
  void buildForm() override;
  void prepareWindow() override;
  bool validateSave() override;
  QString proposeNumber() override;
  bool startNew() override;
  void prepareNewRecord() override;
  void clearForm() override;
  void showRecord() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  bool checkEditable(const QString& key) override;
  std::optional<records::RecordPostings> planSave() override;
  bool canDelete() override;
  void checkStoredBeforeDelete(SaveRun& run, const QString& key) override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override;
  void runSettings() override;
  void focusAfterCancel() override;
  void recordSaved() override;
  bool reportOwnFailure(const std::exception& failure) override;
  void applyModeEditability(RecordMode mode) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The cheque shown read again after the multi-cheque cashing has run (browsing only).
  void showCashedElsewhere();
  void loadDefaultBanks();
  // The labels and the own-number button for the direction shown; `filling` gives an issued cheque the default
  // cheque bank and account when both boxes are empty.
  void directionChanged(bool filling);
  void pickPartner();
  void pickAccount(bool cheque);
  void pickBankName();
  void pickChequeNumber();
  void openCashing();
  void showStored(const QString& number);
  std::array<QLabel*, 25> LabPRT{};
  QButtonGroup* Op = nullptr;
  QString currency_;
  std::optional<QString> balanceBefore_;  // the balance box before a cashing of the save in progress
  std::array<QString, 4> defBk_;
  double newBalance_ = 0;  // the default account's balance of a new cheque, read before the form changes
};

}  // namespace ganu::finance::cheques
