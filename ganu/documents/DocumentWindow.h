#pragma once
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "ganu/documents/DocumentLines.h"
#include "ganu/records/RecordWindow.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ganu::documents {

// The money boxes of a document's totals frame and its tax option.
struct MoneyBoxes {
  QLineEdit* discount = nullptr;    // 折扣款, always computed
  QLineEdit* rate = nullptr;        // 折扣率
  QLineEdit* allowance = nullptr;   // 折讓額
  QLineEdit* subtotal = nullptr;    // 合計
  QLineEdit* tax = nullptr;         // 稅金
  QLineEdit* total = nullptr;       // 總計
  QLineEdit* cash = nullptr;        // 現款
  QLineEdit* receivable = nullptr;  // 應款
  QButtonGroup* taxMode = nullptr;  // 免稅, 內含, 外加
};

// The partner fields of a document's header.
struct PartnerBoxes {
  QString table;               // 客戶 or 廠商
  QLineEdit* code = nullptr;
  QLineEdit* name = nullptr;
  QLineEdit* rate = nullptr;   // takes the partner's discount rate
  QLabel* info = nullptr;      // contact, telephone and address; the same text as its tool tip
};

// The trade-document window: the record window with what every document repeats. Its header fields follow an
// Enter chain (new and edit mode only), F4 takes the focus to the lines, F5 appends a phrase and F6 stores the
// selection as a phrase; the date boxes open their picker on F3; the money boxes recompute the totals as they
// change; the currency and the rate reprice the lines; the partner code looks the partner up; the quick-find box
// jumps to a document. Nothing in the header or the lines changes in browse mode, by typing, a phrase key, a
// picker or the product picker's hand-over; and showing a stored document recomputes nothing.
class DocumentWindow : public records::RecordWindow {
  Q_OBJECT

 public:
  // The product-creation dialog over the unknown products of the exchange buffer; replaced in tests.
  std::function<void(QWidget* parent)> addProductsDialog;

  DocumentLines* documentLines() const { return documentLines_; }
  bool editing() const { return mode() != records::RecordMode::Browse; }
  // The rate on which the line prices stand.
  double rememberedRate() const { return rememberedRate_; }

  // RecalcTotals over the lines and the money boxes.
  void RecalcTotals();
  // A currency chosen from the list: the latest rate of it, then the repricing offer.
  void currencyChosen();
  // The rate check: when the rate box differs from the remembered rate, offers the repricing.
  void rateEntered();
  // The offer to convert the line prices from the old rate to the new one ("匯率變更").
  void RepriceLinesForRate(double oldRate, double newRate);
  // The partner lookup of the code typed: name, discount rate and information label.
  void partnerLookup();
  // The pickers of the header; each changes nothing in browse mode or when closed without a choice.
  void pickDate(QLineEdit* dateBox);
  void pickPartner();
  void pickStaff(QLineEdit* name, QLineEdit* department);
  void pickDepartment(QLineEdit* department);
  void pickInvoiceNumber(QLineEdit* invoice);
  // The quick find: Enter in browse mode shows the document of that number, or "查無" + the text.
  void quickFind();
  // Expands or collapses the note box (tool tip "展開單據附註編輯" / "關閉單據附註編輯").
  void toggleNoteBox();
  bool noteBoxExpanded() const;

 protected:
  DocumentWindow(Parameters parameters, QWidget* parent = nullptr);

  // --- Set-up by the window ------------------------------------------------------------------------------------
  DocumentLines& setDocumentLines(records::LineMap& lines, LineColumns columns, LineContext context);
  void setMoneyBoxes(const MoneyBoxes& boxes);
  void setCurrencyBoxes(QComboBox* currency, QLineEdit* rate);
  void setPartnerBoxes(const PartnerBoxes& boxes);
  // Enter in `box` while adding or editing moves the focus to `next` (after `action`, when given).
  void setEnter(QWidget* box, QWidget* next, std::function<void()> action = {});
  // A date box: its Enter chain, F3 (with the picker keys on) and its button open the date picker; it is typed in
  // the session's date form.
  void addDateBox(QLineEdit* box, QToolButton* button, QWidget* next);
  // A header box (QLineEdit or QPlainTextEdit) that takes the function keys F4, F5 and F6.
  void addHeaderBox(QWidget* box);
  // A control usable only while adding or editing (a picker button, a list).
  void addEditOnly(QWidget* control);
  void setQuickFindBox(QLineEdit* box);
  // The note box with its button: collapsed and expanded geometry in pixels.
  void setNoteBox(QWidget* box, QToolButton* button, QRect collapsed, QRect expanded);
  // The save's check of the line codes: a code holding ' stops the save with the current cell on it.
  bool checkLineCodes();
  // The products the lines name but 產品 lacks (the sales-tax line aside), collected with their prices for the
  // price column `priceColumn` (售價 for a sales document) and offered for creation.
  void offerMissingProducts(const QString& priceColumn);
  // The product picker keys (F3, double click) and F3 in a date box.
  bool pickerKeysOn() const;

  // --- Record steps --------------------------------------------------------------------------------------------
  // The window's start: every date box takes the session's date input mask.
  void prepareWindow() override;
  void showRecord() override;
  void clearForm() override;
  void applyModeEditability(records::RecordMode mode) override;
  // The number and quantity values a window shows after New: the remembered rate becomes 1.
  void prepareNewRecord() override;
  // Edit start: the lines are read again from the database, so that the edit starts from what is stored (and
  // given back), not from what another workstation has changed since the note was shown.
  void editStarted() override;
  // Edit and delete of a stored document: refused (CheckDocEditable, with its messages) when its voucher has been
  // reviewed or a statement has stamped it. The voucher source is the function name, ":" and the number; the
  // stamp is the stored 對帳單號 as it stands now ("未入帳" for a header without one).
  bool checkEditable(const QString& key) override;
  // The voucher source's name when it is not the function name.
  void setVoucherSourceName(const QString& name) { voucherSourceName_ = name; }
  bool eventFilter(QObject* watched, QEvent* event) override;
  // True while a stored document is being shown or the form is being filled: the change handlers stay quiet.
  bool filling() const { return filling_ > 0; }

  struct Filling {
    explicit Filling(DocumentWindow& w) : w_(w) { ++w_.filling_; }
    ~Filling() { --w_.filling_; }
    DocumentWindow& w_;
  };

 private:
  bool headerKey(QWidget* box, int key);
  // The focus to the first box of the Enter chain (from the number box) that the mode leaves open, on its page.
  void focusFirstBox();
  // Looks the partner up (the session's partner name and discount follow it) and shows its information label.
  void showPartnerInfo(const QString& code);
  void moneyChanged(QLineEdit* box);
  double value(QLineEdit* box) const;

  DocumentLines* documentLines_ = nullptr;
  MoneyBoxes money_;
  PartnerBoxes partner_;
  QComboBox* currency_ = nullptr;
  QLineEdit* rateBox_ = nullptr;
  QLineEdit* quickFind_ = nullptr;
  QWidget* noteBox_ = nullptr;
  QToolButton* noteButton_ = nullptr;
  QRect noteCollapsed_, noteExpanded_;
  struct Enter {
    QWidget* next = nullptr;
    std::function<void()> action;
  };
  std::map<QObject*, Enter> enter_;
  std::map<QObject*, QLineEdit*> dateBoxes_;
  std::vector<QObject*> headerBoxes_;
  std::vector<QWidget*> editOnly_;
  double rememberedRate_ = 1;
  int filling_ = 0;
  QString voucherSourceName_;
  bool focusFirstBox_ = false;  // New has run: once the mode display has opened the boxes, the first one gets the focus
};

}  // namespace ganu::documents
