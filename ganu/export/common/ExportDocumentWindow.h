#pragma once
#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "ganu/documents/DocumentWindow.h"
#include "ganu/export/common/ExportLineGrid.h"
#include "ganu/export/common/ExportSettings.h"
#include "ganu/export/common/ExportText.h"

class QCheckBox;
class QPushButton;

// The export document window: the record window that the export quotation, the export order and the export
// manufacturing order are configurations of. It holds what the three share: the header boxes Txt(0) to Txt(23)
// (number, customer, link, maker, salesperson, department, note, total, the texts of the kind, remarks, rate),
// the two date boxes, the currency with its rate that re-prices the lines, the outline grid of typed lines (H, A
// to F, S) with the product lookup and picker, the total of every line, the phrase keys F4, F5 and F6 of the
// header, the line frame with its 展開 / 還原 toggle and, where the kind has them, the line tools 列為報價項目 and
// 回存產品規格 with the column ticks 品號 / 品名1 / 品名2. Each kind gives its tables, settings keys, header pages
// and its own commands.

namespace ganu::exporting::common {

// What makes one export document window differ from another.
struct ExportWindowKind {
  documents::DocumentWindow::Parameters parameters;
  QString settingPrefix;   // "ExQut", "ExOrder", "ExMk"
  QString pickKind;        // the product picker's caller kind
  QString findKey;         // the document search's SetTy
  QString defaultWidths;   // the remembered widths' default list
  std::function<ExportNumbering()> numbering;
  // The grid's 品名2 column (stored as 品名2) and the header's second-language texts; without it the column is
  // hidden and not stored.
  bool secondLanguage = true;
  // 列為報價項目, 回存產品規格 and the column ticks in the line frame.
  bool lineTools = true;
  // Header text columns of the kind besides the shared ones, by box: (column, Txt index).
  std::vector<std::pair<QString, int>> ownTexts;
  // The grid cell a line's product picture shows in, when <prefix>ShowPic is on.
  int pictureColumn = kName;
  // The boxes the window has (Txt(0) .. Txt(boxCount - 1), those the layout places).
  int boxCount = 23;
  // The line columns kept in view while the grid scrolls sideways: the document grids' gTLockCol and these (the
  // outline columns 項目 and 類型; the manufacturing order keeps one of them).
  int frozenOutlineColumns = 2;
  // The line amounts are the document's own figures (ExportLineGrid::Context::ownAmounts).
  bool ownAmounts = false;
  // F3 opens the product picker from 項目 and 類型 (ExportLineGrid::Context::pickerKeyOnOutline).
  bool pickerKeyOnOutline = false;
  // The caption of the total box.
  const char* totalLabel = "合    計：";
};

// The quotation-history import dialog every export window offers under 匯入報價資料; the export quotations
// register it when the program starts.
using QuoteHistoryDialog = std::function<void(QWidget* parent, grid::FlexGrid& target)>;
void setQuoteHistoryDialog(QuoteHistoryDialog dialog);

// The header texts kept in two languages: each column and its twin with the suffix 2.
inline constexpr const char* kExportTerms[] = {"報價項目", "交貨條件", "付款條件", "其他事項", "交貨時間", "有效期限"};

class ExportDocumentWindow : public documents::DocumentWindow {
  Q_OBJECT

 public:
  ~ExportDocumentWindow() override;

  std::array<QLineEdit*, 24> Txt{};
  QPushButton* Command1 = nullptr;  // the kind's conversion
  QPushButton* Command2 = nullptr;  // 展開 / 還原
  QPushButton* Command3 = nullptr;  // 匯入報價資料
  QPushButton* Command4 = nullptr;  // 列為報價項目
  QPushButton* Command5 = nullptr;  // 回存產品規格
  std::array<QCheckBox*, 3> Chk1{};  // 品號, 品名1, 品名2: show or hide grid columns 3, 4, 5

  // The quotation-history import over the grid from its current row (the one the quotations register at start).
  // Replaced in tests.
  std::function<void(QWidget* parent, grid::FlexGrid& target)> importDialog;

  const ExportWindowKind& kind() const { return kind_; }
  ExportLineGrid* lines() const { return lines_; }
  const ExportWindowOptions& options() const { return options_; }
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
  // 匯入報價資料, 列為報價項目, 回存產品規格, 展開 / 還原.
  void importHistory();
  void takeAsQuotedItem();
  void saveBackProduct();
  void toggleGridSize();
  bool gridEnlarged() const;
  // The document on display as the prints, texts and mail read it: the header fields the kind holds, by column,
  // and every grid row, the entry row included.
  ExportRecord record() const;
  // The header box of a column the field map holds (null for one it does not).
  QLineEdit* fieldBox(const QString& column) const;
  // The report (0), the text file (1) or the e-mail (2) of the document on display in `language`. The report
  // always opens as a preview, whatever print mode the print options chose.
  void printExport(const ExportPrintKind& printKind, Language language, int output);

 protected:
  ExportDocumentWindow(ExportWindowKind kind, QWidget* parent);

  void buildForm() override;
  void buildLines() override;
  void mapFields() override;
  void wireHeader() override;
  // The Enter chain of the kind's own header boxes (number, customer, link, salesperson and department are
  // chained for every kind); the default walks the quotation's boxes.
  virtual void wireEnterKeys();
  // The kind's conversion command (Command1).
  virtual void convert() {}

  // The rows every export document's first page opens with: number, date and maker; customer, salesperson,
  // partner information and department; 批轉單號 and the note box; currency with rate; 合計 and the tax options.
  void placeHeadRows(QWidget* page, const char* numberLabel, const char* dateLabel);
  // The kind's conversion (Command1, captioned `conversion`) and 匯入報價資料 (Command3) at their places in twips
  // (left, top, width).
  void placeCommands(QWidget* page, const QString& conversion, QRect conversionAt, QRect importAt);
  // A labelled pair of boxes, the first-language text and its second-language twin, per term, one row each.
  void placeTermRows(QWidget* page, const std::vector<std::pair<const char*, int>>& terms, int top);

  QString proposeNumber() override;
  bool validateSave() override;
  // A customer added by answering the save's question is written in the save's run, with the document.
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void showRecord() override;
  void prepareNewRecord() override;
  void applyModeEditability(records::RecordMode mode) override;
  void prepareWindow() override;
  void reloadSettings() override;
  void windowClosing() override;
  std::optional<QString> chooseRecordToFind() override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The second-language box of a first-language term box (報價項目 ... 有效期限); null for any other box.
  QLineEdit* secondLanguageTwin(const QWidget* box) const;
  bool headerFunctionKey(QWidget* box, int key);
  int boxIndex(QObject* box) const;
  void layoutLinesFrame();
  void placeFrameButtons();
  QString columnKey(size_t i) const;

  ExportWindowKind kind_;
  ExportWindowOptions options_;
  ExportLineGrid* lines_ = nullptr;
  records::FieldMap* fields_ = nullptr;
  double lastRate_ = 1;
};

}  // namespace ganu::exporting::common
