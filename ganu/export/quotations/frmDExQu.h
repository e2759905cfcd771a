#pragma once
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "ganu/documents/DocumentWindow.h"
#include "ganu/export/common/ExportLineGrid.h"
#include "ganu/export/common/ExportText.h"
#include "ganu/export/quotations/ExportQuotes.h"

class QCheckBox;
class QPushButton;

namespace ganu::exporting {

// The export quotation "出報單管理" over 出報單 and 出報單明細 of the export database: a header of bilingual fields
// on two tabs (the native text and its second-language twin side by side), the outline grid of lines with their
// types (H, A to F, S), the total 合計 of every line, the currency with its rate that re-prices the lines, and the
// quotation's own commands: 批轉訂單 (into an export order), 匯入報價資料 (lines of earlier quotations),
// 列為報價項目, 回存產品規格 (into the product master), 展開 / 還原 of the grid, and the print in two languages as a
// report, a text file or an e-mail. Numbers are typed, the system's (date prefix and serial) or defined (a prefix
// and a width) as Trade / ExQutANum says.
class frmDExQu : public documents::DocumentWindow {
  Q_OBJECT

 public:
  explicit frmDExQu(QWidget* parent = nullptr);
  ~frmDExQu() override;

  std::array<QLineEdit*, 23> Txt{};
  QPushButton* Command1 = nullptr;  // 批轉訂單
  QPushButton* Command2 = nullptr;  // 展開 / 還原
  QPushButton* Command3 = nullptr;  // 匯入報價資料
  QPushButton* Command4 = nullptr;  // 列為報價項目
  QPushButton* Command5 = nullptr;  // 回存產品規格
  std::array<QCheckBox*, 3> Chk1{};  // 品號, 品名1, 品名2: show or hide grid columns 3, 4, 5

  // The conversion dialog over the stored quotation `number` whose link the window shows: the new order's number,
  // nothing when it was cancelled or failed. Replaced in tests.
  std::function<std::optional<QString>(QWidget* parent, const QString& number, const QString& link)> conversionDialog;
  // The history import over the grid from its current row. Replaced in tests.
  std::function<void(QWidget* parent, grid::FlexGrid& target)> importDialog;

  ExportLineGrid* lines() const { return lines_; }
  const ExportQuoteOptions& options() const { return options_; }
  double lastRate() const { return lastRate_; }

  // 合計 from every line's amount.
  void SumLineTotals();
  // The re-pricing offer of a rate change ("匯率變更是否修正明細的[單價]欄位？").
  void ApplyRateChange(double oldRate, double newRate);
  // A currency chosen: its latest rate into 匯率, then the re-pricing offer.
  void currencyChosen();
  // Enter in 匯率: the re-pricing offer when the rate differs from the one the prices stand in.
  void rateEntered();
  void ResetLineGrid();
  // 批轉訂單, 匯入報價資料, 列為報價項目, 回存產品規格, 展開 / 還原.
  void convertToOrder();
  void importHistory();
  void takeAsQuotedItem();
  void saveBackProduct();
  void toggleGridSize();
  bool gridEnlarged() const;
  // The quotation on display as the outputs read it.
  ExportHeaderTexts headerTexts() const;
  // The print key after the options: the report (0), the text file (1) or the e-mail (2) in the chosen language.
  void printQuotation(Language language, int output);

 protected:
  void buildForm() override;
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void buildLines() override;
  void mapFields() override;
  void wireHeader() override;

  QString proposeNumber() override;
  bool validateSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void deleteDetails(SaveRun& run, const QString& key) override;
  void showRecord() override;
  void prepareNewRecord() override;
  void applyModeEditability(records::RecordMode mode) override;
  void reloadSettings() override;
  void windowClosing() override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override;
  void prepareWindow() override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // F4, F5 and F6 in a header box; true when handled.
  bool headerFunctionKey(QWidget* box, int key);
  int boxIndex(QObject* box) const;
  void layoutLinesFrame();

  ExportQuoteOptions options_;
  ExportLineGrid* lines_ = nullptr;
  records::FieldMap* fields_ = nullptr;
  double lastRate_ = 1;
};

}  // namespace ganu::exporting
