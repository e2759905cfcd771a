#pragma once
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ganu/core/LineSource.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/documents/DocumentVoucher.h"
#include "ganu/documents/DocumentLines.h"
#include "ganu/documents/LinkMarks.h"
#include "ganu/documents/SettingValues.h"
#include "ganu/records/RecordWindow.h"
#include "ganu/print/reports/TradeDocPrint.h"
#include "platform/grid/FlexGrid.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

class QCheckBox;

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

// One column of a line grid's layout: caption, alignment and data type.
struct GridColumnLayout {
  QString caption;
  grid::Align align = grid::Align::Left;
  grid::ColType type = grid::ColType::Text;
};

// Remembered column widths of a line grid: a settings key holding whole numbers each followed by ",".
struct ColumnWidthSetting {
  QString section;
  QString key;
  QString defaults;  // the default list, in the stored form
  int count = 0;     // how many widths the list holds (grid columns 1 .. count)
};
// The stored widths; a list of fewer than `count` whole numbers falls back to the default list. `appended` is put
// after the stored list before it is read: the width of a column added since the list was stored.
QList<int> readColumnWidths(const ColumnWidthSetting& setting, const QString& appended = {});
void saveColumnWidths(const ColumnWidthSetting& setting, const QList<int>& widths);
// The items of a list setting of section Settings (PayKn, ComSet1), split at ",", empty items kept.
QStringList tradeList(const QString& key, const QString& fallback);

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
  // The window's settings dialog; replaced in tests.
  std::function<void(QWidget* parent)> settingsDialog;
  // The settings key shows a `Dialog` modally.
  template <class Dialog>
  void useSettingsDialog() {
    settingsDialog = [](QWidget* parent) {
      Dialog dialog(parent);
      dialog.exec();
    };
  }
  // Stores the grid's current widths of columns 1 to n as the remembered widths.
  void SaveColumnWidths();

  // The controls every trade document has, named as the form names them. Txt(0) .. Txt(20) are the window's own
  // array (setTextBoxes); Txt(7) is the several-line note box Txt7.
  std::array<QLineEdit*, 4> MBox_Imp{};
  std::array<QToolButton*, 4> Cmd_Date{};
  std::array<QComboBox*, 3> Comb{};   // 付款方式, 幣別, 庫存增減
  std::array<QRadioButton*, 3> Op{};  // 免稅, 內含, 外加
  QButtonGroup* OpGroup = nullptr;
  QPlainTextEdit* Txt7 = nullptr;     // 單據附註
  QLabel* Lab_Imp = nullptr;
  QToolButton* Cmd_FacData = nullptr;
  QToolButton* Cmd_User = nullptr;
  QToolButton* Cmd_Part = nullptr;
  QToolButton* Cmd_Down = nullptr;
  QToolButton* UpDownUp = nullptr;    // UpDown1: the discount spinner
  QToolButton* UpDownDown = nullptr;
  QLineEdit* TxtFind = nullptr;
  QTabWidget* SSTab1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  grid::FlexGrid* fa = nullptr;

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
  // The partner lookup of the code typed: name, discount rate and information label. Enter in the code box runs
  // it; a code typed and left another way (Tab, a click elsewhere) or saved straight from its box gets it too.
  void partnerLookup();
  // The pickers of the header; each changes nothing in browse mode or when closed without a choice.
  void pickDate(QLineEdit* dateBox);
  void pickPartner();
  // Another partner for the document: its code and name, with the partner's information label and discount rate
  // looked up (no code: an empty label and the rate 100).
  void takePartner(const QString& code, const QString& name);
  // The partner code the document carries now.
  QString partnerCode() const;
  void pickStaff(QLineEdit* name, QLineEdit* department);
  void pickDepartment(QLineEdit* department);
  // The invoice-number picker: while adding or editing, the chosen number goes into 發票號碼, and an 發票日期 other
  // than today asks whether to change it to today.
  void pickInvoiceNumber();
  // The "..." button of a line's date cell: the date picker on the cell's date, and, while adding or editing, the
  // chosen date in the cell (in its open editor, when the editor is still open, so that ending it keeps the date).
  void pickLineDate(int row, int col);
  // The quick find: Enter in browse mode shows the document of that number, or "查無" + the text.
  void quickFind();
  // Expands or collapses the note box (tool tip "展開單據附註編輯" / "關閉單據附註編輯").
  void toggleNoteBox();
  bool noteBoxExpanded() const;

 protected:
  DocumentWindow(Parameters parameters, QWidget* parent = nullptr);

  // --- Set-up by the window ------------------------------------------------------------------------------------
  // How a conversion the window started ended.
  enum class ConversionOutcome { Done, Failed, Meanwhile };
  // Runs `convert` while the window shows itself busy: an error is shown in the error box (Failed); a source that
  // changed since the user was asked (ConvertedMeanwhile) gives Meanwhile, and the caller reads it and asks again.
  ConversionOutcome runConversion(const std::function<void()>& convert);
  // The lines of the document `number` as stored now, read from its line table and shown as the window's grid shows
  // them, in a grid of their own (caption row, the lines, the blank entry row): what a conversion dialog lists, so
  // that it offers what another workstation saved since this window read the document.
  std::unique_ptr<grid::FlexGrid> storedLines(const QString& number) const;

  // The line editing of `lines`; a stored line shown takes the lines' own display unless `lines` has its own step.
  DocumentLines& setDocumentLines(records::LineMap& lines, LineColumns columns, LineContext context);
  void setMoneyBoxes(const MoneyBoxes& boxes);
  void setCurrencyBoxes(QComboBox* currency, QLineEdit* rate);
  void setPartnerBoxes(const PartnerBoxes& boxes);
  // Enter in `box` while adding or editing moves the focus to `next` (after `action`, when given).
  void setEnter(QWidget* box, QWidget* next, std::function<void()> action = {});
  // Enter walks from the note box to 折扣款, from there to 折扣率 and on to 折讓額.
  void enterThroughDiscount();
  // A date box: its Enter chain, F3 (with the picker keys on) and its button open the date picker; it is typed in
  // the session's date form.
  void addDateBox(QLineEdit* box, QToolButton* button, QWidget* next);
  // The grid column whose cells' "..." button picks a date (pickLineDate).
  void setLineDateColumn(int col);
  // A header box (QLineEdit or QPlainTextEdit) that takes the function keys F4, F5 and F6.
  void addHeaderBox(QWidget* box);
  // A control usable only while adding or editing (a picker button, a list).
  void addEditOnly(QWidget* control);
  // A command usable only while browsing a stored document (a conversion, an analysis).
  void addBrowseOnly(QWidget* control);
  // A command that opens a window of a part of the program that may not be there: usable only while `available`
  // says it is, whatever the mode allows, so that no button looks usable and does nothing.
  void addCommandNeeding(QWidget* control, std::function<bool()> available);
  void setQuickFindBox(QLineEdit* box);
  // The note box with its button: collapsed and expanded geometry in pixels.
  void setNoteBox(QWidget* box, QToolButton* button, QRect collapsed, QRect expanded);
  // The save's check of the line codes: a code holding ' stops the save with the current cell on it.
  bool checkLineCodes();
  // The products the lines name but 產品 lacks (the sales-tax line aside), collected with their prices for the
  // price column `priceColumn` (售價 for a sales document) and offered for creation.
  void offerMissingProducts(const QString& priceColumn);
  // The shortage question of a save that moves stock: AnalyzeStockShortage over `lines` with the edit's kept
  // give-back, offering OK and "強制出貨(&D)". True to post, false to save without moving stock (the dialog's OK);
  // nothing: stop. With the warning off (message mode 0) the save posts into a shortage; a shortage that no
  // dialog could ask about is never taken as leave to post and stops with "產品庫存不足，無法存檔！".
  std::optional<bool> askShortage(const LineSource& lines, int messageMode, int stockMode, const QString& kindLetter);
  // The product picker keys (F3, double click) and F3 in a date box.
  bool pickerKeysOn() const;
  // The save's first check: an empty number box stops it with "編號空白,請重新輸入!".
  bool checkNumberFilled();
  // The checks of a document's save in their usual order: the number filled, the partner (checkPartnerOnSave),
  // the line codes; then the missing products offered for creation with their `priceColumn` price.
  bool checkNumberPartnerAndLines(const QString& priceColumn);
  // The save's partner check (CheckPartnerOnSave over the partner boxes): the questions are asked now, and a
  // partner to add or rename is written inside the save's run by writeDetails, so a save that stops later adds
  // no partner.
  bool checkPartnerOnSave();
  // The partner file joins the save's run when the partner check left a row to write.
  bool partnerRepairPending() const { return partnerRepair_.kind != PartnerRepair::Kind::None; }
  // The header fields into the row; in an edit, first the stamp check: a statement that stamped the document (its
  // 對帳單號) since the window read it refuses the save with RecordHeld, CheckDocEditable's text for 修改.
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  // The lines, then the partner row the save's partner check asked for.
  void writeDetails(SaveRun& run) override;
  // A typed number of a new document, or a number corrected in an edit, that the header table (or
  // numberTakenElsewhere) holds already stops the save ("編號重複，請重新輸入！"); automatic numbers of a new
  // document are replaced by the next free one instead.
  bool checkTypedNumberFree();
  // "編號重複，請重新輸入！" titled "編號重複", the focus in the number box.
  void reportTakenNumber() override;
  // A document stored with a typed number (Nu 0) keeps its number box open in 修改; one numbered automatically
  // keeps its number.
  bool numberOpenInEdit() const override;
  // Writes Nu, the length tag of the number: length(gDocNoPrefix) + gDocNoDigits when the window numbers
  // automatically (as the numbering setting stands at the save, an edit included), 0 for a typed number.
  void storeNumberLength(db::Snapshot& records, bool automatic) const;
  // A number that something besides the header table holds (none by default).
  virtual bool numberTakenElsewhere(const QString& /*number*/) const { return false; }
  // A line import while adding or editing: without a partner code "請先輸入廠商(客戶)資料！" titled `title`;
  // otherwise the dialog registered as `dialogName` (none registered: nothing happens) writes its chosen lines into
  // the grid from the current row (row 1 when the caption row is current), and the totals are computed again when
  // its property `doneFlag` says 1.
  void importLines(const QString& dialogName, const char* doneFlag, const QString& title);
  // The voucher of a save when `ticked` and vouchers are posted (gAutoCm below 2): the line set of `accounts`
  // over the partner name and the money boxes, then PlanVoucherFromDocument of type "轉帳" with the total, the
  // department Txt(6) and the first date box, its source settled by `settleSource` after the confirmation.
  // Nothing when no voucher is posted; the source is settled all the same. Ticked while vouchers are switched off
  // (gAutoCm 2): a document with a voucher keeps it unchanged, as a kept voucher (result 1, nothing written), and
  // says so at every save (VoucherNotFollowingText); any other writes none and says so once a window
  // (VouchersOffText), both titled "拋轉傳票".
  std::optional<VoucherPlan> planTradeVoucher(bool ticked, const VoucherAccounts& accounts,
                                              const std::function<QString()>& settleSource);
  // The up-down of the discount rate: the rate box's number plus `step`, without bounds (adding and editing only).
  void stepDiscount(int step);
  // The tax rate of the totals: the sales rate gTaxRateOut unless a window states its own.
  virtual double totalsTaxRate() const;

  // The parameters of a trade-document window whose header table is `kind` (also its function name) with the
  // lines in `kind` + "明細": numbered as documents while Trade / `numberingKey` is on, with the delete texts
  // kind + "資料庫尚內無資料!" and "確定要刪除" + kind + "嗎?".
  static Parameters tradeParameters(int functionItem, const QString& kind, const QString& title,
                                    ConnectionMember database, const QString& numberingKey);

  // The remembered column widths: the list setting, and the mode setting Trade / `modeKey` (0: stored when the
  // settings dialog closes, 1: stored whenever the window closes). The list is read at once.
  void setColumnWidths(const ColumnWidthSetting& setting, const QString& modeKey, const QString& appended = {});
  const QList<int>& columnWidths() const { return widths_; }
  int columnWidthMode() const;
  // The settings key: the dialog, the widths as the mode says, the window's settings read again (reloadSettings),
  // the lines on display laid out again.
  void runSettings() override;
  // Read again at the window's start too, after the form is built.
  virtual void reloadSettings() {}
  // The line options every document reads from its settings; the rest stay as they are.
  LineRules& setLineRules(int rowHeight, bool pickerKeys, bool showPictures);
  void windowClosing() override;
  void focusAfterCancel() override;
  // After a save the quick-find box has the focus.
  void recordSaved() override;

  // Builds the form in this order: the two header pages in their tabs, the lines, the totals frame at `totalsTop`
  // twips, the field map, the header wiring. Called by the window's buildForm, after construction.
  void buildTradeForm(std::span<QLineEdit*> txt, int totalsTop, bool paying = false);
  virtual QWidget* buildBasicPage() = 0;
  virtual QWidget* buildAdvancedPage() = 0;
  virtual void buildLines() = 0;
  virtual void mapFields() = 0;
  virtual void wireHeader() = 0;

  // --- Building the trade form --------------------------------------------------------------------------------
  // The window's array of header boxes Txt(0) .. Txt(n); set first.
  void setTextBoxes(std::span<QLineEdit*> txt) { txt_ = txt; }
  // The two header pages in SSTab1 (" &1. 基本資料  ", " &2. 進階資料  ") with the quick-find box beside them.
  void placeTabs(QWidget* basic, QWidget* advanced);
  static QWidget* newPage(const char* name);
  // The first row of the first page: the number Txt(0), the document date MBox_Imp(0) and "製單員：" Txt(4).
  void placeNumberRow(QWidget* page, const char* numberLabel, const char* dateLabel);
  // The fourth row of the first page: `box3Label` with Txt(3), "請款日期：" MBox_Imp(1) and the note box's label.
  void placeLinkRow(QWidget* page, const char* box3Label = "批轉單號：", int box3Width = 2200);
  // The first three rows of a billed document's first page: the number row with the stock box Chk(0)
  // (`stockCaption`) at its right, the partner rows with the voucher box Chk(2) "自動拋轉傳票" and, when
  // `secondCaption` is given, Chk(1) under it.
  void placeLedgerRows(QWidget* page, const char* numberLabel, const char* dateLabel, std::array<QCheckBox*, 3>& boxes,
                       const char* stockCaption, const char* secondCaption = nullptr);
  // A label and a text box of a header page at twip positions; the box becomes Txt(i), named "Txt<i>".
  void placeLabel(QWidget* page, const char* text, int left, int top, int width = 1000);
  QLineEdit* placeBox(QWidget* page, int i, int left, int top, int width);
  // A label at `labelLeft` and the box Txt(i) on the same row.
  QLineEdit* placeLabelledBox(QWidget* page, const char* text, int labelLeft, int i, int left, int top, int width);
  // A date box MBox_Imp(i) with its picker button Cmd_Date(i) inside its right end.
  QLineEdit* placeDateBox(QWidget* page, int i, int left, int top);
  // The partner rows of the first page: "廠商編號：" Txt(1) with its picker and Txt(2), `personLabel` Txt(5) with
  // its picker; "廠商資料：" Lab_Imp, "部    門：" Txt(6) with its picker.
  void placePartnerRows(QWidget* page, const char* personLabel = "業務員：");
  // "幣別：" Comb(1) and the rate Txt(20) at `top`; "付款方式：" Comb(0); "庫存增減：" Comb(2) with the three stock modes.
  void placeCurrencyRow(QWidget* page, int top);
  void placePaymentList(QWidget* page, int left, int top);
  void placeStockModeList(QWidget* page, int left, int top);
  // The note box Txt7 with its expand button Cmd_Down on the last row of the first page.
  void placeNoteBox(QWidget* page);
  // The lines frame Frame2 with its caption and the grid fa, `height` twips high.
  void placeLinesFrame(const QString& caption, int height);
  // The totals frame Frame3 at `top` twips: 折扣款, 折扣率 with its up-down, 折讓額, 合計, 稅金, 總計, 現款, 應款
  // into Txt(8) .. Txt(15), and the tax options; the money boxes and the up-down are wired to the totals, and the
  // frames follow the window's height. A document that pays its partner labels the pair 現付 / 應付 (`paying`).
  void buildTotalsFrame(int top, bool paying = false);
  // A header page taller by `twips` than the usual one: the tabs grow and the lines frame starts lower by as much;
  // set before the form is built.
  void setHeaderExtraHeight(int twips) { headerExtra_ = twips; }
  // Once the pages are laid out (the window's start): when a page's lowest control (the note box expanded
  // included) would not lie whole inside its page, the tabs grow by what is missing and the lines' frame starts
  // lower by as much.
  void fitHeaderPages();
  // The tax options Op(0) .. Op(2) ("免稅", "內含", "外加") in OpGroup, side by side from (left, top) twips.
  void placeTaxOptions(QWidget* frame, int left, int top);
  // The line table of the grid: the columns every trade document stores in grid columns 0 to 7 (項次, 品號, 品名,
  // 庫存, 數量, 單位, 單價, 小計) and the new-stock column 8, then the window's own.
  records::LineMap& setTradeLines(records::LineTable table, const std::vector<records::LineColumn>& own);
  // The captions, alignments and types of grid columns 0 to 8 that every trade document shows alike.
  static std::vector<GridColumnLayout> tradeGridColumns();
  // The money columns 折扣款 .. 應款 of Txt(8) .. Txt(15) in the field map.
  void mapMoneyFields(records::FieldMap& fields) const;
  // The tax option (稅金種類) and the stock mode list (Ts, kept when a new document starts) in the field map.
  void mapTaxAndStockMode(records::FieldMap& fields) const;
  // A new billed document's own defaults: the maker Txt(4), "未入帳" in Txt(19), the stock box ticked as the
  // window's setting says and the voucher box as gCTmA says (a null box is left alone). Call while filling.
  void fillNewLedgerDocument(QCheckBox* stockBox, bool stockTicked, QCheckBox* voucherBox);
  // The stock mode Ts in Comb(2), kept when the form is cleared.
  void mapStockMode(records::FieldMap& fields) const;
  // The header of a document that is billed, paid and stamped by statements (delivery note, returns, goods receipt):
  // Txt(0) .. Txt(6), the note, the money boxes, 發票號碼 Txt(16), 支票號碼 Txt(17), 備註 `remarks`, 對帳單號 Txt(19)
  // with `statement` access, 匯率 Txt(20), the four dates, payment, the flags 狀況 / 委外 / 拋轉傳票 (a null box is not
  // mapped), currency and the tax kind. 匯率 reads as the number its text starts with, 0 when it starts with none,
  // unless the kind's write converts the text as typed (`rateWrittenAsTyped`), which refuses a text that is no
  // number.
  void mapLedgerHeader(records::FieldMap& fields, QObject* remarks, records::FieldAccess statement,
                       const std::array<QCheckBox*, 3>& flags, bool rateWrittenAsTyped = false) const;
  // Lays the line grid out empty: captions, widths (column 0 280 twips, then `widths`), alignments and types; the
  // caption row 300 twips high and the entry row `rowHeight`.
  void layoutLineGrid(const std::vector<GridColumnLayout>& columns, const QList<int>& widths, int fontSize,
                      int rowHeight);
  // Lays a trade document's grid out empty: columns 0 to 8 of tradeGridColumns, then `own`, at the remembered
  // widths; the stock columns 3 and 8 are hidden when the new-stock column is off (gTNewStock 1).
  void layoutTradeGrid(const std::vector<GridColumnLayout>& own, int fontSize, int rowHeight);
  // Keeps the line grid's columns up to the system's locked column (gTLockCol) in view when the grid scrolls
  // sideways, for the documents whose grids lock them.
  void freezeLeadingLineColumns();
  // --- Steps of the save shared by the documents (DocumentSteps.cpp) -------------------------------------------
  // The voucher source of the document numbered `number`: the function name (or the name set apart), ":" and it.
  QString voucherSource(const QString& number) const;
  // The lines whose hidden record column holds a link record.
  std::vector<LinkedLine> linkedLines() const;
  // A line-import dialog registered as `dialogName`, run while adding or editing over the lines from the current
  // row on (row 1 when none is current); the totals follow when its property `answer` reads 1 afterwards.
  void runLineImport(const QString& dialogName, const char* answer,
                     const std::vector<std::pair<const char*, QVariant>>& properties);
  // The user's stock-price right (gStockPriceRight 1) keeps the lines' quantities, prices and amounts out of sight.
  void hideLineMoneyWithoutStockPriceRight();
  // The header's wiring: the money, currency and partner (客戶 or 廠商) boxes, the Enter chain (number, first date,
  // partner code with its lookup, name, maker, second date; Txt(3) to the salesperson, the salesperson to the
  // lines, the department to the number; Txt(10) to the tax options, Txt(11), Txt(12) to the payment list; the
  // date boxes to Txt(1), Txt(3), Txt(6) and nowhere), the function keys of every box, the quick find and the
  // pickers.
  void wireTradeHeader(const QString& partnerTable);
  // The find key's choice through the query dialog of kind `setTy` over the header table.
  std::optional<QString> chooseDocumentToFind(const QString& setTy);

  // The trade document on display as a document to print: the kind, the customer or supplier line, the note and
  // the header values every document shows (title from the print options, date, number, money in "#,##" and the
  // price format, salesperson, maker, discount text, partner name).
  print::reports::TradeDocPrint tradePrint(const QString& kind, const QString& partyLabel) const;
  // The same for a stock document that prints its invoice number (Txt(16)) and its link (批轉單號, Txt(3)) in the
  // header's two fields of the kind.
  print::reports::TradeDocPrint tradePrintWithInvoice(const QString& kind, const QString& partyLabel) const;
  // The print key: the print options for `kind`, the print feed from the lines, then the document `build` gives.
  // `markedLines` and `printedInstead` as in PrintSteps.
  void printTradeDocument(const QString& kind, const std::function<print::reports::TradeDocPrint()>& build,
                          grid::FlexGrid* markedLines = nullptr, std::function<bool()> printedInstead = {});
  // The steps of a print key: the print options for `kind` (`defaultPage` as DfPrPage); once they are confirmed,
  // `feedMode` gives the print-feed mode, the feed is filled from the lines, `build` gives the document (its lines
  // read from the feed) and `output` prints it. A failing fill or feed read prints nothing.
  struct PrintSteps {
    int defaultPage = 0;
    std::function<int()> feedMode;
    std::function<print::reports::TradeDocPrint()> build;
    std::function<void(const print::reports::TradeDocPrint&)> output;
    // The grid whose lines the print options mark for printing (null: none).
    grid::FlexGrid* markedLines = nullptr;
    // Once the options are confirmed: true when it printed the document its own way, and the steps stop.
    std::function<bool()> printedInstead;
  };
  void printDocument(const QString& kind, const PrintSteps& steps);
  void resizeEvent(QResizeEvent* event) override;

  // --- Record steps --------------------------------------------------------------------------------------------
  // The window's start: every date box takes the session's date input mask.
  void prepareWindow() override;
  void showRecord() override;
  void clearForm() override;
  void applyModeEditability(records::RecordMode mode) override;
  // The first box of the Enter chain (from the number box) that the mode leaves open.
  QWidget* firstBoxToFill() const override;
  // Tab walks the header's Enter chain from the number box in the chain's order; what the chain passes over (a
  // tick box placed between two of its boxes) comes after it.
  void orderTabsByEnterChain();
  // What every document starts with after New: the remembered rate and the rate box 1, the first currency of the
  // list, the default tax option, 0 in the money boxes.
  void prepareNewRecord() override;
  // Edit start: the lines are read again from the database, so that the edit starts from what is stored (and
  // given back), not from what another workstation has changed since the note was shown.
  void editStarted() override;
  // Edit and delete of a stored document: refused (CheckDocEditable, with its messages) when its voucher has been
  // reviewed or a statement has stamped it. The voucher source is the function name, ":" and the number; the
  // stamp is the stored 對帳單號 as it stands now ("未入帳" for a header without one).
  bool checkEditable(const QString& key) override;
  // A partner code typed and not looked up yet is looked up first, so that the save's checks see its partner.
  bool checkTypedValues() override;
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
  // A typed character that the money and rate boxes cannot hold (KeyGroupedDecimalOnly shows why).
  bool refusesNumberKey(QObject* watched, const QKeyEvent& key) const;
  // Looks the partner up (the session's partner name and discount follow it) and shows its information label.
  PartnerInfo showPartnerInfo(const QString& code);
  // The lookup of a partner code typed since the code box was last filled or looked up; nothing otherwise, so that
  // a stored document's partner name and rate stay as they were saved.
  void lookUpTypedPartner();
  void moneyChanged(QLineEdit* box);
  double value(QLineEdit* box) const;

  DocumentLines* documentLines_ = nullptr;
  MoneyBoxes money_;
  PartnerBoxes partner_;
  PartnerRepair partnerRepair_;
  std::optional<VoucherPlan> voucherWhilePostingOff(const QString& source);
  bool toldVouchersOff_ = false;  // the ticked voucher box was told to post nothing while vouchers are off
  bool partnerTyped_ = false;  // the partner code box has been typed in since its last lookup or filling
  QComboBox* currency_ = nullptr;
  QLineEdit* rateBox_ = nullptr;
  QLineEdit* quickFind_ = nullptr;
  QWidget* noteBox_ = nullptr;
  QToolButton* noteButton_ = nullptr;
  QRect noteCollapsed_, noteExpanded_;
  std::span<QLineEdit*> txt_;
  QString pickKind_;
  ColumnWidthSetting widthSetting_;
  QString widthModeKey_;
  QList<int> widths_;
  struct Enter {
    QWidget* next = nullptr;
    std::function<void()> action;
  };
  std::map<QObject*, Enter> enter_;
  std::map<QObject*, QLineEdit*> dateBoxes_;
  std::vector<QObject*> headerBoxes_;
  std::vector<QWidget*> editOnly_;
  std::vector<QWidget*> browseOnly_;
  std::vector<std::pair<QWidget*, std::function<bool()>>> needing_;
  double rememberedRate_ = 1;
  int filling_ = 0;
  QString voucherSourceName_;
  int headerExtra_ = 0;
  bool focusFirstBox_ = false;  // New has run: once the mode display has opened the boxes, the first one gets the focus
};

}  // namespace ganu::documents
