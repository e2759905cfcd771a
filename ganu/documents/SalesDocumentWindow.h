#pragma once
#include <QString>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ganu/documents/DocumentWindow.h"

#include <QPushButton>

namespace ganu::records {
class FieldMap;
}

namespace ganu::documents {

// A trade document that comes before the delivery or the receipt and moves no stock, posts no voucher and writes no
// invoice (the customer order, the quotation, the purchase order): header boxes Txt(0) .. Txt(20), the maker filled in for a new document, the
// save's checks and the offer of missing products, the partner row the only other file a save writes, the number
// length Nu by the window's numbering setting, totals taxed at the purchase rate gTaxRateIn.
class SalesDocumentWindow : public DocumentWindow {
  Q_OBJECT

 public:
  std::array<QLineEdit*, 21> Txt{};

 protected:
  // What a sales document window is.
  struct Kind {
    int functionItem = 0;
    const char* kind = "";             // the header table, also the function name ("報價單")
    const char* title = "";            // the mode display's caption word ("報價單管理")
    const char* numberingKey = "";     // Trade / <key>: automatic numbering
    int heightTwips = 0;               // the designed client height
    const char* newProductPrice = "";  // the 產品 column a missing product's line price is offered as (成本, 售價)
    const char* partnerTable = "客戶";  // the partner the header names (客戶, or 廠商 for a purchase)
  };
  SalesDocumentWindow(const Kind& kind, QWidget* parent);

  // The window's numbering setting as it stands at the save.
  virtual bool numbersAutomatically() const = 0;

  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void recordSaved() override;
  // Edit and delete are never refused: such a document posts no voucher and no statement stamps it, so a voucher
  // or a stamp that names its number belongs to another document.
  bool checkEditable(const QString& /*key*/) override { return true; }
  void prepareNewRecord() override;
  QLineEdit* numberBox() const override { return Txt[0]; }
  double totalsTaxRate() const override;

  // The first page: the number row, the partner rows (Txt(5) under `personLabel`), Txt(3) under `box3Label` with the
  // billing date and the note's label, the currency row with the promised date, the note box; the window's action
  // buttons (name, caption) stacked at the right from the partner row down.
  std::vector<QPushButton*> placeSalesBasicPage(QWidget* page, const char* numberLabel, const char* dateLabel,
                                                const char* box3Label,
                                                std::initializer_list<std::pair<const char*, const char*>> commands,
                                                const char* personLabel = "業務員：");
  // The line editing of a sales document: products picked under `pickKind`, history prices from its own header
  // table, the customer in Txt(1); deleting a line asks first while `linkBox` (批轉單號) names linked documents.
  DocumentLines& setSalesLines(records::LineMap& lines, const LineColumns& columns, const char* pickKind,
                               QLineEdit* linkBox);
  // Action buttons that work on the stored document (conversions, the stock analysis): usable while browsing only.
  void setBrowseOnlyCommands(const std::vector<QPushButton*>& commands) {
    for (QPushButton* command : commands) addBrowseOnly(command);
  }
  // The field map of the header: the text boxes (column, Txt index) the window names, then what every sales document
  // has: the note, the money boxes, the four dates, payment, currency and the tax kind.
  records::FieldMap& mapSalesFields(std::initializer_list<std::pair<const char*, int>> texts);
  // The header's wiring with the partner lookup; the note and the first two money boxes walk on to the next box.
  void wireSalesHeader();
  // The header's wiring with the partner lookup alone, the Enter chain of the billed documents.
  void wirePartnerHeader() { wireTradeHeader(partnerTable_); }

 private:
  static Parameters parametersOf(const Kind& kind);
  QString newProductPrice_;
  QString partnerTable_;
};

}  // namespace ganu::documents
