#pragma once
#include <QString>
#include <array>
#include <functional>

#include "ganu/documents/SalesDocumentWindow.h"
#include "ganu/sales/quotations/QuoteSettings.h"
#include "ganu/sales/quotations/Quotation.h"

class QPushButton;

namespace ganu::sales::quotations {

// The quotation "報價單管理" over 報價單 and 報價單明細: the trade-document header with the validity and the price
// terms, the line grid of eleven columns whose last is the optional extra column 其他, the totals with the purchase
// tax rate, and the quotation's own commands: printing on the A4 quotation, the composition and stock analyses and
// the processing-cost calculator. A quotation moves no stock and posts no voucher.
class frmDQuote : public documents::SalesDocumentWindow {
  Q_OBJECT

 public:
  explicit frmDQuote(QWidget* parent = nullptr);
  ~frmDQuote() override;
  // The header boxes by the columns they show.
  using records::RecordWindow::fieldMap;
  // The quotation on display, read through the field map.
  QuoteHeader quoteHeader() const;

  // 批轉訂單: the stored quotation into a new customer order through frmDQuoteCD, after the question when it was
  // converted before; the quotation is shown again with its list of orders as stored.
  void convertToOrder();
  // The processing-cost calculator over one line; replaced in tests. It returns the price to take into the line,
  // or nothing when the user took none.
  std::function<std::optional<double>(QWidget* parent, const QString& code, const QString& name, double quantity,
                                      bool mayTakePrice)>
      costCalculator;
  const QuoteSettings& settings() const { return settings_; }
  // Lays the grid out anew, empty.
  void ResetLineGrid();

  // 產品加工計算: the calculator for the current line; a price taken becomes the line's price and amount.
  void calculateProcessingCost();
  // 產品組成分析: the composition of the current line's product.
  void analyseComposition();
  // 產品庫存分析: the shortage table of the lines on display, then the focus to the quick-find box.
  void analyseStock();
  // The print key: the print options, then the A4 quotation or the document style the settings choose.
  void PrintQuote();

  QPushButton* Command1 = nullptr;  // 批轉訂單
  QPushButton* Command2 = nullptr;  // 產品組成分析
  QPushButton* Command3 = nullptr;  // 產品庫存分析
  QPushButton* Command4 = nullptr;  // 產品加工計算

 protected:
  // The form: the header pages with the four action buttons, the lines with the extra column, the field map.
  void buildForm() override;
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void buildLines() override;
  void mapFields() override;
  void wireHeader() override;

  // The save's checks, then the extra column cut to what it stores.
  bool validateSave() override;
  bool numbersAutomatically() const override { return settings_.autoNumber; }
  // A new quotation starts with the default validity.
  void prepareNewRecord() override;
  void reloadSettings() override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override { PrintQuote(); }

 private:
  // The print header values of the quotation: validity, promised date, payment and price terms.
  print::reports::TradeDocPrint quotePrint() const;

  QuoteSettings settings_;
  QString processTypes_;  // the extra column's drop-down, read once when the window opens
};

}  // namespace ganu::sales::quotations
