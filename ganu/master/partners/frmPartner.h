#pragma once
#include <QString>
#include <array>

#include "ganu/master/partners/PartnerRecord.h"
#include "ganu/master/partners/PartnerSettings.h"
#include "ganu/master/partners/PartnerSide.h"
#include "ganu/records/RecordWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace grid {
class FlexGrid;
}

namespace ganu::partners {

// The partner editor, one window design built twice: frmCus "客戶管理" over 客戶 and frmCuFac "廠商管理" over 廠商.
// One record at a time on the record-window base (its modes, rights of the window's own function item, edit
// locks, and save and delete in one run), with three tabs: the basic data, the further data and the trading
// history. A save writes the record, its mirror row in the other table when the partner is both customer and
// supplier, and, when the user agreed before the save began, the changed name into the partner's documents, all in
// one run across the files.
class frmPartner : public records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmPartner(const PartnerSide& side, QWidget* parent = nullptr);

  const PartnerSide& side() const { return side_; }
  const PartnerSettings& settings() const { return settings_; }

  // The fields of the window's field array CusTxt by what they hold: 0 to 20 the side's first text columns with
  // 結帳日 at 9 (kPerson is 業務員 or 採購員 by the side), 32 the multi-line 備註二, 33 交易週期 (customers only).
  enum Field {
    kCode, kName, kShortName, kInvoiceTitle, kPostcode, kAddress, kPhone, kFax, kTaxId, kClosingDay,
    kDeliveryPostcode, kDeliveryAddress, kInvoicePostcode, kInvoiceAddress, kEmail, kWebsite, kNote1, kOwner,
    kContact, kContactPhone, kPerson, kCreated, kDiscount, kTermDays, kCreditLimit, kAccountLimit, kBank,
    kAccountName, kAccountNo, kReceivableAccount, kNoteAccount, kDeliveryMethod, kNote2, kCycle, kFieldCount
  };

  // Field i of the record (one box of the window's field array CusTxt): its text and a new text.
  QString fieldText(int i) const;
  void setFieldText(int i, const QString& text);
  // The column field i shows ("" for an index this side has not).
  QString columnOf(int i) const;
  QWidget* field(int i) const;

  // The trading history of the partner in the code box over the period and product filter of the history tab.
  void FillTradeHistory();
  // Completes the address of a postal-code box (4, 10 or 12) from its area, and with fillPhone the telephone
  // and fax from the company postal code.
  void FillAreaFromPostcode(int index, bool fillPhone);
  // The helper window of a field (keypad or postal-code window), on F3 or a double-click.
  void OpenFieldHelper(int index);

  std::array<QLineEdit*, kFieldCount> CusTxt{};  // 32 is the multi-line 備註二 (CusTxt32); 33 customers only
  QPlainTextEdit* CusTxt32 = nullptr;
  std::array<QComboBox*, 6> Cmb_Cus{};   // 行業別, 職稱, 等級, 信用度, 發票模式, 請款方式
  QCheckBox* Check1 = nullptr;           // 暫停往來
  QCheckBox* Check2 = nullptr;           // 同為往來廠商 / 同為往來客戶
  std::array<QLineEdit*, 3> RTxt{};      // 最近交易日, 預收款, 未付款, by Shown
  enum Shown { kLastTradeDate, kAdvanceReceived, kUnpaid };
  std::array<QPushButton*, 2> Command1{};  // "同" of the delivery and invoice addresses
  QPushButton* Command5 = nullptr;       // 速查 / 複製
  // The counters of 折扣率, 結帳日, 款期天數 and 交易週期: up and down.
  std::array<std::array<QToolButton*, 2>, 4> UpDown{};
  QTabWidget* SSTab1 = nullptr;
  std::array<QGroupBox*, 4> Frame{};
  // The history tab.
  std::array<QLineEdit*, 2> MBox_Imp{};
  std::array<QToolButton*, 2> Cmd_Date{};
  QComboBox* Combo1 = nullptr;
  QLineEdit* Txt4 = nullptr;
  QPushButton* Cmd_FSQ = nullptr;
  QToolButton* Cmd_RestView = nullptr;
  grid::FlexGrid* fa = nullptr;

 protected:
  void prepareWindow() override;
  void clearForm() override;
  void showRecord() override;
  void applyModeEditability(records::RecordMode mode) override;
  // The first field of the Enter order open to typing: the code, or the name when codes are automatic.
  QWidget* firstBoxToFill() const override;
  bool validateSave() override;
  void reportDuplicateNumber(const platform::ErrorText& error) override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  QString proposeNumber() override;
  void prepareNewRecord() override;
  void editStarted() override;
  std::optional<QString> chooseRecordToFind() override;
  void runSettings() override;
  void printRecord() override;
  QLineEdit* numberBox() const override { return CusTxt[kCode]; }
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  QWidget* buildBasicTab();
  QWidget* buildFurtherTab();
  QWidget* buildHistoryTab();
  void fillChoiceLists();
  PartnerForm form() const;
  bool editing() const { return mode() != records::RecordMode::Browse; }
  void fieldEntered(int i);
  bool fieldKey(int i, QKeyEvent* key);
  void moveFocus(QWidget* from, bool forward);
  void choiceChosen(int k, int index);
  void count(int counter, int step);
  void copyAddress(int which);
  void quickFind();
  // The refresh of the opening, before the period applies: it finds nothing and empties 交易歷史.
  void stageOpeningHistory();
  void pickDate(int i);
  void pickProduct();
  // Brings the tab holding `w` to the front.
  void showTabOf(QWidget* w);
  void focusField(int i);
  int indexOf(QObject* o) const;

  const PartnerSide& side_;
  PartnerSettings settings_;
  records::FieldMap fields_;
  QString nameAtEdit_;
  bool renamePlanned_ = false;
  bool loading_ = true;
  std::vector<QWidget*> order_;  // the Enter order of the fields
};

class frmCus : public frmPartner {
  Q_OBJECT
 public:
  explicit frmCus(QWidget* parent = nullptr) : frmPartner(customerSide(), parent) {}
};

class frmCuFac : public frmPartner {
  Q_OBJECT
 public:
  explicit frmCuFac(QWidget* parent = nullptr) : frmPartner(supplierSide(), parent) {}
};

}  // namespace ganu::partners
