#pragma once
#include <QString>
#include <array>
#include <vector>

#include "ganu/finance/banks/Transfer.h"
#include "ganu/records/RecordWindow.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ganu::finance::banks {

using records::RecordMode;

// The transfers between bank accounts "轉帳交易管理" (function item 78): one row of 轉帳交易 at a time on the
// record-window base. The direction decides which of the two account pairs pays (轉出) and which receives (轉入);
// a transfer saved with 入帳 ticked is entered in the save's own run (its bank rows, the balances of its own
// accounts and the row itself, all or nothing) and is read-only from then on. Prints RptFBEx.
class frmFBEx : public records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmFBEx(QWidget* parent = nullptr);

  // The transfer as the form holds it, and its display.
  Transfer formTransfer() const;
  void showTransfer(const Transfer& transfer);

  QLineEdit* TxtFind = nullptr;  // quick find by number
  QGroupBox* Frame3 = nullptr;
  // Txt(0) number, Txt(1)/Txt(2) first account and bank, Txt(3) amount, Txt(4) balance, Txt(5)/Txt(6) second
  // account and bank, Txt(7) fee, Txt(8) summary; the note is Txt9.
  std::array<QLineEdit*, 9> Txt{};
  QPlainTextEdit* Txt9 = nullptr;
  QLineEdit* MBox_Imp0 = nullptr;  // date
  QPushButton* Cmd_Date0 = nullptr;
  std::array<QRadioButton*, 2> Op{};
  QRadioButton*& receivesOption{Op[0]};  // "收款(轉入)": the first account receives
  QRadioButton*& paysOption{Op[1]};      // "付款(轉出)"
  QButtonGroup* OpGroup = nullptr;
  QCheckBox* Chk2 = nullptr;  // 入帳
  QCheckBox* Chk = nullptr;   // 自動拋轉傳票
  QPushButton* Command4 = nullptr;  // first account
  QPushButton* Command2 = nullptr;  // first bank
  QPushButton* Command1 = nullptr;  // second account
  QPushButton* Command3 = nullptr;  // second bank
  // LabPRT(4)/(5) caption the first pair, LabPRT(3)/(1) the second.
  std::array<QLabel*, 6> LabPRT{};
  QLabel* Lab = nullptr;   // the first account's balance before the transfer
  QLabel* Lab2 = nullptr;  // the second account's balance as read

 protected:
  void buildForm() override;
  void prepareWindow() override;
  QString proposeNumber() override;
  void prepareNewRecord() override;
  void clearForm() override;
  void showRecord() override;
  bool validateSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void recordSaved() override;
  bool checkEditable(const QString& key) override;
  void checkStoredBeforeDelete(SaveRun& run, const QString& key) override;
  bool reportOwnFailure(const std::exception& failure) override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override;
  void applyModeEditability(RecordMode mode) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool firstReceives() const;
  // The captions of the two pairs for the chosen direction.
  void showDirection();
  // While adding or editing: the balance box from Lab and the amount.
  void amountChanged();
  void quickFind();
  // The boxes F5 appends a phrase to and F6 takes a phrase from.
  std::vector<QWidget*> phraseBoxes() const;

  QString currency_;
  // What the last save's entering read, shown once the save has committed.
  TransferPosting posted_;
};

}  // namespace ganu::finance::banks
