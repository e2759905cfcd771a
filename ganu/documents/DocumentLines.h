#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "ganu/records/LineMap.h"
#include "ganu/records/RecordPattern.h"

class QMenu;
class QWidget;

namespace grid {
class FlexGrid;
}

namespace ganu::picker {
class PickTargetRegistration;
}

namespace ganu::documents {

// The rule of a trade document's line figures (quantities, prices, amounts, stock, a ratio typed over): a text that
// is no number is 0, put in its place without a word.
inline const ::text::NonNumberRule kLineFigure = ::text::NonNumberRule::stored(0);

// Where a trade document's grid keeps each part of a line. The delivery-note layout is the default; a document
// with other columns names its own (-1: the document has no such column).
struct LineColumns {
  int lineNo = 0;
  int code = 1;
  int name = 2;
  int stock = 3;
  int quantity = 4;
  int unit = 5;
  int price = 6;
  int amount = 7;
  int newStock = 8;
  int link = 9;
  int other = 10;
  int note = 11;
  int record = 12;  // the hidden link record, the grid's last column
  bool notePhrases = true;  // F5 and F6 act in the note column as well as in the other column
  std::vector<int> copied;  // further columns F7 copies from the line above (a specification, a use)
  std::vector<int> zeroed;  // further quantity columns F7 sets to 0 (an inspection's sampled and defective)
};

// The options of the lines, as the window's settings load reads them.
struct LineRules {
  int rowHeight = 300;         // height of the line rows in twips
  bool pickerKeys = true;      // Sys / AutoKeyF3: F3 and a double click open the product picker
  bool unitsTyped = false;     // units typed by hand: no per-product unit list
  bool historyPrice = false;   // a product entered takes the partner's last price of it
  bool stockComesIn = false;   // the document brings its quantities in: the new stock is stock + quantity
  bool unlinkWorkOrders = false;  // deleting a line in an edit queues it for the work-order unlinking
  bool unlinkOrders = false;      // ... for the order unlinking
  bool showPictures = false;      // a loaded line shows its product's picture in the name cell
  bool pickCost = false;          // a product entered takes its cost (合計成本) as the price, not its selling price
  int columnAfterPick = -1;       // the current column after a lookup filled its products; -1: the quantity
  bool salesTaxKey = true;        // F9 makes the line the tax line (documents with money only)
  bool productUnits = true;       // with gCUnit 1 the unit cell lists the product's own units with their prices
};

// What the lines need of their window.
struct LineContext {
  QString pickKind;       // the product picker's kind for this window ("出貨"); the picks land in this grid only
  QString documentTable;  // the header table whose lines give the history price ("出貨單")
  std::function<records::RecordMode()> mode;
  std::function<QString()> partner;     // the header's partner code
  std::function<QString()> sourceLink;  // the header's 批轉單號
  std::function<void()> totalsChanged;  // the lines' amounts changed: recompute the totals
  // The window's own rule for the end of an edit of a column (before the common ones); true when it handled the
  // column. The totals are recomputed after it either way.
  std::function<bool(int row, int col)> ownAfterEdit;
  // A line of a stored document being edited is about to be deleted (the window remembers what it unlinks).
  std::function<void(int row)> lineRemoving;
  // A lookup filled a product into `row`: the window's own columns of a fresh line.
  std::function<void(int row)> productFilled;
  // The door of the window's commands that the picture menu's commands run through (RecordWindow::guarded); unset:
  // they run as they are.
  std::function<void(const std::function<void()>& command)> door;
};

// A line of a grid as it was when a text typed into it was ended (its cells, and the rows of the grid): put back when
// the lookup of a typed code or name fails, the text is refused and the line holds no code without its product.
class LineBeforeTyping {
 public:
  LineBeforeTyping() = default;
  LineBeforeTyping(const grid::FlexGrid& grid, int row);
  void putBack(grid::FlexGrid& grid) const;

 private:
  int row_ = -1;
  int rows_ = 0;
  QStringList cells_;
};

// The entry of a work-order unlink list: 品號, 品名, 庫存, 數量, 單位 and the row, each followed by a line feed.
QString workOrderEntry(const grid::FlexGrid& grid, const LineColumns& c, int row);
// The entry of an order unlink list: 品號, 品名, 庫存, 數量, 單位, 單價, 單號 and the row, each followed by a line feed.
QString orderEntry(const grid::FlexGrid& grid, const LineColumns& c, int row);

// The editing of a trade document's line grid: the grid keys Del, F3, F7, F8, F9 and F10 (only while adding or
// editing), the product lookup on Enter in the code or name cell, the after-edit rules of the computed columns,
// the per-product unit list, phrase keys in the text columns, the picture pop-up menu, reordering with the entry
// row kept last, and the deleted-line lists of an edit. The product picker's hand-over reaches the grid only while
// the document is being added or edited: the grid is registered under the window's kind in those modes alone.
class DocumentLines : public QObject {
 public:
  DocumentLines(records::LineMap& lines, LineColumns columns, LineContext context, QWidget* window);
  ~DocumentLines() override;

  LineRules rules;
  records::DeletedLines workOrderLines;  // DelEwkList
  records::DeletedLines orderLines;      // DelOdList

  grid::FlexGrid& grid() const { return lines_.grid(); }
  const LineColumns& columns() const { return c_; }
  bool editing() const { return context_.mode() != records::RecordMode::Browse; }
  // The window's mode changed: the pick target follows it.
  void modeChanged();

  // The grid keys; false when the key is not one of them or the mode refuses it.
  bool gridKey(int key);
  void deleteLine();
  void copyLineAbove();
  void insertLine();
  void salesTaxLine();  // mSalesTax
  void openPicker();
  void listPriceDiscount();
  // Enter in the code or name cell of `row` with the typed text. A text no product holds opens the product
  // picker, so that the user finds the product in the list instead of meeting silence. False when the lookup failed
  // (said): the cursor is back on the cell.
  bool lookupProduct(int row, int col, const QString& text);
  // Puts the focus on the grid with the code cell of the blank entry line current, where the next line starts.
  void focusEntryRow();
  // Puts the focus on the grid with the code cell of the first line current (F4 from the header).
  void focusFirstRow();
  // A stored line just loaded into `row`: its new stock, the row heights (the blank entry row after it too) and,
  // with pictures on, its product's picture.
  void lineLoaded(int row);
  // The after-edit rules of a column. A typed figure has been read by its column's rule (kLineFigure) before.
  void afterEdit(int row, int col);
  // One column right from `col`, unless the edit ended with a key that moves the cursor itself: for a window's own
  // after-edit rule.
  void advanceFrom(int row, int col);
  void enterCell(int row, int col);
  // The sum of the line amounts over every row that has a product code (the rows a save stores).
  double amountSum() const;
  // Every line's price converted from one rate to another; false when nothing was converted.
  bool reprice(double oldRate, double newRate);
  // The current line's unit list ("" when none).
  const QString& unitList() const { return unitList_; }
  QMenu* pictureMenu() const { return menu_; }
  void paintSketch();
  void viewPicture();

 private:
  bool editorKey(int row, int col, int key);
  // Enter on a cell that is not being edited: the line walk goes on as after an edit that kept the cell's text.
  void enterWithoutEdit();
  void appendEntryRow();
  // Fills `row` with a product: line number, code, name, stock, quantity 0, unit, price, amount 0, new stock.
  void fillProduct(int row, int pick);
  void recomputeLine(int row);
  // The stock after this document of a line, in the quantity format.
  QString newStock(int row) const;
  QString qty(double v) const;
  QString price(double v) const;
  // One column right, to the next column shown, unless the edit ended with a key that moves the cursor itself.
  void moveRight(int row, int col);
  // Makes `col` of `row` current, or the next column shown when `col` is hidden.
  void selectShown(int row, int col);
  // The Enter walk after a cell: the next column shown, or, after the last one shown, the next line's code.
  void walkOn(int row, int col);

  records::LineMap& lines_;
  LineColumns c_;
  LineContext context_;
  QWidget* window_;
  // The grid whose hooks this sets, held apart from the line map: the hooks are cleared with this object, also when
  // the line map has gone before it.
  QPointer<grid::FlexGrid> grid_;
  QString unitList_;
  bool keepColumn_ = false;
  QString pendingLookup_;  // the text of a code or name cell ended with Enter
  bool lookupPending_ = false;
  LineBeforeTyping beforeLookup_;  // its line before the text went in
  QMenu* menu_;
  std::unique_ptr<picker::PickTargetRegistration> target_;
};

}  // namespace ganu::documents
