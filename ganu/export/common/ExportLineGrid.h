#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "ganu/documents/DocumentLines.h"

class QKeyEvent;
class QWidget;

namespace grid {
class FlexGrid;
}

namespace ganu::picker {
class PickTargetRegistration;
}

// The editing of an export document's outline grid (quotation and order alike): the grid keys Delete, F3, F7, F8
// and F9 (only while adding or editing), the after-edit rule of the cells (quantity and price formatted, the amount
// computed, an empty type made H, the entry row kept last), the product lookup on Enter in 品號 or 品名 with the
// product's specification lines inserted under it, the phrase keys F5 and F6 in the description cells, and the
// re-numbering of column 0 after a sort. The product picker's hand-over reaches the grid only while the document is
// being added or edited.

namespace ganu::exporting::common {

// A two-language phrase as the export phrase picker gives it ("" when nothing was picked).
struct ExportPhrase {
  QString first, second;
};
// The phrase picker of the source (0 the export phrases of frmPhrase2, 1 the system phrases, which give no second
// text). Tests put a scripted one in its place.
using ExportPhrasePicker = std::function<ExportPhrase(QWidget* parent, int source)>;
ExportPhrasePicker setExportPhrasePicker(ExportPhrasePicker picker);
ExportPhrase pickExportPhrase(QWidget* parent, int source);
// F6: `text` offered as a phrase of the source; `fieldIndex` odd stores it as the first-language phrase, even as
// the second-language one (export phrases only).
void storeExportPhrase(const QString& text, int fieldIndex, int source);

class ExportLineGrid : public QObject {
 public:
  struct Context {
    QString pickKind;                     // the product picker's kind ("出報")
    std::function<bool()> editing;        // adding or editing
    std::function<void()> totalsChanged;  // the amounts changed
    std::function<int()> rowHeight;       // twips of a line row
    std::function<bool()> pickerKeys;     // Sys / AutoKeyF3
    std::function<int()> phraseSource;    // Trade / ExQutLg
    std::function<QString()> partner;     // the customer code, for the picker's price history
    // The line amount is the document's own figure (the manufacturing order): an amount typed by hand is
    // formatted as a price, and the cursor stays on it and on 單位 after an edit.
    bool ownAmounts = false;
    // F3 opens the product picker from the outline columns 項目 and 類型 (the order side) instead of from 品號 and
    // 品名 (the quotation); the double click stays on 品號 and 品名 for both.
    bool pickerKeyOnOutline = false;
  };
  ExportLineGrid(grid::FlexGrid& grid, Context context, QWidget* window);
  ~ExportLineGrid() override;

  grid::FlexGrid& grid() const { return grid_; }
  // The window's mode changed: the pick target and the grid's editing follow it.
  void modeChanged();

  // The grid keys; false when the key is none of them or the mode refuses it.
  bool gridKey(int key);
  void deleteLine();
  void copyLineAbove();
  void insertLine();
  void salesTaxLine();  // mSalesTax
  void openPicker();    // ShowProductPicker
  // The after-edit rule of cell (row, col).
  void afterEdit(int row, int col);
  // The save's check of the quantity, price and amount of every line, each read as a typed cell is (its column's
  // rule): a cell the check refuses is answered and selected, and false stops the save. A cell the plain reader
  // reads otherwise (" 1 2" is 12, not 1) takes the number as read.
  bool acceptLineNumbers();
  // The product's specification lines (產品詳規) inserted as H lines under `row`; their number.
  int expandSpecLines(const QString& code, int row);
  // Column 0 of rows 1 to the last line numbered 1, 2, 3 ...; the entry row's left empty.
  void renumber();
  // A new empty entry row when the last row holds anything.
  void ensureEntryRow();
  // The focus on the grid, on 項目 of row 1 (F4) or of the entry row.
  void focusFirstRow();
  void focusEntryRow();

 private:
  bool editorKey(int row, int col, QKeyEvent* key);
  // False when the lookup failed (said).
  bool lookupProduct(int row, int col, const QString& text);
  void fillPick(int row, int pick);
  void appendEntryRow();
  void recompute(int row);
  void select(int row, int col);
  // The first column from `col` on that the grid shows: the cursor never stops in a hidden column.
  int shownFrom(int col) const;

  grid::FlexGrid& grid_;
  Context context_;
  QWidget* window_;
  bool endedByNavKey_ = false;
  bool lookupPending_ = false;
  documents::LineBeforeTyping beforeLookup_;  // the line of a code or name ended with Enter, before it went in
  std::unique_ptr<picker::PickTargetRegistration> target_;
};

}  // namespace ganu::exporting::common
