#pragma once
#include <QString>
#include <array>
#include <vector>

#include "ganu/core/Session.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/purchase/outsourcing/OutsourcedSettings.h"

class QCheckBox;
class QPushButton;

namespace ganu::purchase::outsourcing {

// One column of an outsourcing line grid: where it sits, its caption and how it holds its database column.
struct OutsourcedColumn {
  int gridColumn{};
  QString caption{};
  QString column{};  // the line table's column
  records::LineKind kind = records::LineKind::Text;
  QString format{};
  grid::Align align = grid::Align::Left;
  grid::ColType type = grid::ColType::Text;
  bool trimmed = false;  // stored without leading and trailing blanks
};

// What makes one outsourced document of the component: its table and function, texts, settings keys, header
// labels, its stock box and its line columns.
struct OutsourcedKind {
  int functionItem = 0;
  QString table;             // the header table, also the function name; the lines in table + "明細"
  ConnectionMember database = &Session::gConnSubTrade;  // the file of both tables
  QString title;             // the caption's head
  QString prefix;            // the Trade keys of its settings
  QString pickKind;          // the product picker's kind
  QString findKey;           // the query dialog's remembered settings
  QString kindLetter;        // the shortage analysis's document letter
  const char* numberLabel;
  std::array<const char*, 4> dateLabels;
  QString linesCaption;
  QString widthDefaults;     // the default column widths of grid columns 1 .. n, each followed by a comma
  const char* stockBox;      // the check box Chk(0) that makes the document move stock; null: it moves none
  QString stockColumn;       // its header column
  Sign stockSign = Sign::Minus;
  // The document moves its material in a stock mode (Comb(2), Ts), checked for shortage first; without stock modes
  // it posts its products only and asks nothing.
  bool stockModes = true;
  const char* secondBox = nullptr;  // a further flag box Chk(1) beside the stock box, stored in `secondColumn`
  QString secondColumn;
  QString linkColumn;        // the header column of Txt(3)
  const char* linkLabel = "批轉單號：";  // its label
  bool stamped = false;      // Txt(19) shows the statement stamp 對帳單號 (else it is hidden and stores nothing)
  bool blankProcessType = true;  // the process-type list ends with the blank entry
  std::array<const char*, 2> commands{};  // Command2 and Command3 (browse only)
  std::array<const char*, 2> imports{};   // Command1 and Command4 (adding and editing only); null: none
  int recordColumn = -1;     // the hidden link record of an imported line (-1: none)
  int deliveredUnitColumn = -1;  // 交單位: shown only when the settings say so
  bool frozenLines = false;  // the grid keeps its columns up to gTLockCol in view when it scrolls sideways
  // Added on a line of its own to the delete question of a document made in one piece from an outsourced
  // delivery (its link column "委" + the delivery's number); null: the question stays as it is.
  const char* convertedDeleteNote = nullptr;
  std::vector<OutsourcedColumn> lines;  // grid columns 0 .. n
  bool pickAtCost = true;    // a product entered comes at its cost (合計成本), else at its selling price

  // The grid column of a line-table column; -1 when the document has none.
  int gridColumnOf(const char* column) const;
  // How many grid columns, from 1, have remembered widths.
  int widthCount() const { return int(widthDefaults.count(QLatin1Char(','))); }

  // The outsourced delivery (委出單).
  static const OutsourcedKind& delivery();
  // The outsourced receipt (委入單).
  static const OutsourcedKind& receipt();
};

// The outsourced-document window: the trade-document header on one page with the supplier, the stock box and the
// stock mode, the outsourcing line grid (規格, 加工種類 with its processing price, 已交量, 預交日, 單號), the totals
// at the purchase tax rate with the cash and amount due the company pays, and a save that checks the stock it
// draws on and posts it, its components recorded, when the stock box is ticked.
class OutsourcedWindow : public documents::DocumentWindow {
  Q_OBJECT

 public:
  ~OutsourcedWindow() override;

  const OutsourcedKind& kind() const { return kind_; }
  // The header boxes by the columns they show.
  using records::RecordWindow::fieldMap;
  // Txt(19): the statement stamp; a kind without stamps shows it only, under no column.
  QLineEdit* statementBox() const { return Txt[19]; }
  const OutsourcedSettings& settings() const { return settings_; }
  // Lays the grid out anew, empty.
  virtual void ResetLineGrid();
  // The lines on display as the shortage analysis and the stock posting read them.
  GridLines stockLines() const;
  // 產品分析 (Command3): the shortage analysis of the lines on display, shown always, the document untouched; in the
  // document's stock mode, or its products alone when it has none.
  void analyseStock();
  // Shows another supplier's code and name, nothing else of the partner looked up.
  void showPartner(const QString& code, const QString& name) const;
  // A header field's text by its column.
  QString fieldText(const QString& column) const;

  std::array<QLineEdit*, 21> Txt{};  // Txt(16) and Txt(19) belong to no column
  std::array<QCheckBox*, 2> Chk{};   // the stock box; the second box when the kind has one
  QPushButton* Command1 = nullptr;   // the imports, when the kind has them
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;

 protected:
  OutsourcedWindow(const OutsourcedKind& kind, QWidget* parent);
  // The form with the whole header on one page.
  void buildForm() override { buildOutsourcedForm(true); }
  // The form with the header on one page (`onePage`) or on the two usual pages.
  void buildOutsourcedForm(bool onePage);

  // The form: one header page (the second page stays empty and is taken away), the lines, the fields.
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void buildLines() override;
  void mapFields() override;
  void wireHeader() override;
  QLineEdit* numberBox() const override { return Txt[0]; }
  // Outsourced documents are taxed at the purchase rate gTaxRateIn.
  double totalsTaxRate() const override;

  // A new document: the maker, the statement box's text, the stock mode of the settings.
  void prepareNewRecord() override;
  std::optional<QString> chooseRecordToFind() override;
  void reloadSettings() override;
  // The print options, the print feed from the lines in the outsourcing layout, the document's trade style.
  // The print key in the trade-document styles; `markedLines` and `printedInstead` as the document print takes them.
  void printTradeStyle(grid::FlexGrid* markedLines = nullptr, std::function<bool()> printedInstead = {});
  // The save: the usual checks; the shortage question and the stock plan while the stock box is ticked; the row
  // with Nu.
  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;

 private:
  static Parameters parametersOf(const OutsourcedKind& kind);
  // The save's plan of a document that moves its material in a stock mode: the shortage question, then the
  // posting with its components; false: the save stops.
  bool planMaterial(records::RecordPostings& postings);
  // A line of a stored document is about to be deleted in an edit (nothing to remember by default).
  virtual void lineRemoving(int /*row*/) {}
  // The after-edit rules of the process type and the delivered quantity.
  bool ownColumnEdited(int row, int col);

  const OutsourcedKind& kind_;
  OutsourcedSettings settings_;
  OutsourcedSettings layout_;  // the settings the grid's lists were laid out with at the window's start
  QString processTypes_;
  int headerExtra_ = 0;  // twips the header page is taller than the usual one
  records::FieldMap* fields_ = nullptr;
};

}  // namespace ganu::purchase::outsourcing
