#pragma once
#include <QString>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ganu/documents/DocumentWindow.h"

class QPushButton;

namespace ganu::documents {

// A sales document that comes before the delivery and moves no stock, posts no voucher and writes no invoice (the
// customer order, the quotation): header boxes Txt(0) .. Txt(20), the maker filled in for a new document, the
// save's checks and the offer of missing products, the partner row the only other file a save writes, the number
// length Nu by the window's numbering setting, totals taxed at the purchase rate gTaxRateIn.
class SalesDocumentWindow : public DocumentWindow {
  Q_OBJECT

 public:
  std::array<QLineEdit*, 21> Txt{};

 protected:
  // `newProductPrice`: the 產品 column the line price of a missing product is offered as (成本, 售價).
  SalesDocumentWindow(Parameters parameters, QString newProductPrice, QWidget* parent);

  // The window's numbering setting as it stands at the save.
  virtual bool numbersAutomatically() const = 0;

  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void recordSaved() override;
  void prepareNewRecord() override;
  QLineEdit* numberBox() const override { return Txt[0]; }
  double totalsTaxRate() const override;

  // The first page: the number row, the partner rows, Txt(3) under `box3Label` with the billing date and the note's
  // label, the currency row with the promised date, the note box; the window's action buttons (name, caption)
  // stacked at the right from the partner row down.
  std::vector<QPushButton*> placeSalesBasicPage(QWidget* page, const char* numberLabel, const char* dateLabel,
                                                const char* box3Label,
                                                std::initializer_list<std::pair<const char*, const char*>> commands);
  // The header's wiring with the customer lookup; the note and the first two money boxes walk on to the next box.
  void wireSalesHeader();

 private:
  QString newProductPrice_;
};

}  // namespace ganu::documents
