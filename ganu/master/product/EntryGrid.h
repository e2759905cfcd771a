#pragma once
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/grid/FlexGrid.h"

namespace ganu::product {

// How a column of an entry grid holds its value.
enum class CellKind {
  LineNo,    // column 0: the line number
  Text,      // the text as typed
  Quantity,  // a number shown in gQtyFmt
  Price,     // a number shown in gPriceFmt
  Choice,    // a text chosen from the column's list
  Computed,  // shown only (a subtotal, a stock figure): never stored
};

struct EntryColumn {
  EntryColumn(QString header, int widthTwips, grid::Align align, CellKind kind, QString dbColumn = {},
              QString choices = {}, bool price = false)
      : header(std::move(header)), widthTwips(widthTwips), align(align), kind(kind), dbColumn(std::move(dbColumn)),
        choices(std::move(choices)), price(price) {}
  QString header;
  int widthTwips = 1000;
  grid::Align align = grid::Align::Left;
  CellKind kind = CellKind::Text;
  QString dbColumn;      // the column of the line table; empty for column 0 and computed columns
  QString choices;       // Choice: the list, "a|b|c"
  bool price = false;    // hidden or read-only by the user's price right
};

// One cell: the text on screen and, for a cell loaded from the table, the stored value with the text it was
// shown as. While the text is unchanged the stored value is what the cell is worth, so that a quantity of 1.5
// shown as "2" is saved as 1.5 again unless the user typed over it.
struct EntryCell {
  QString text;
  QVariant stored;
  QString shownAs;
  bool loaded = false;
};

// Where the cursor goes after an edit.
struct GridCursor {
  int row = 1;
  int col = 1;
};

// The model of the product editor's detail grids, apart from any widget: row 0 holds the captions, rows 1 to n
// the lines and the last row is always one blank entry row where a new line is typed. Each grid configures it with
// its columns and its after-edit rule; the window shows it in a FlexGrid and hands the user's edits back.
class EntryGrid {
 public:
  explicit EntryGrid(std::vector<EntryColumn> columns);

  const std::vector<EntryColumn>& columns() const { return columns_; }
  int rows() const { return int(rows_.size()) + 1; }  // with the caption row, as the grid counts
  int cols() const { return int(columns_.size()); }
  int lastRow() const { return rows() - 1; }
  int lineCount() const { return rows() - 2; }  // lines above the entry row

  QString text(int row, int col) const;
  // Sets a cell's text. The stored value stays with the cell; it counts only while the text is what was shown.
  void setText(int row, int col, const QString& text);
  // The cell's number: its stored value while its text is unchanged, otherwise the text read as a number
  // ("1,500" is 1500; empty or not a number gives 0).
  double value(int row, int col) const;
  // A number written by the program into a cell, in the column's format.
  void setNumber(int row, int col, double value);
  // Rewrites an edited number cell in its column's format (a cell whose text is unchanged keeps it).
  void reformat(int row, int col);
  // The cell itself, and whether it still holds the stored value it was loaded with.
  const EntryCell& cellAt(int row, int col) const { return cell(row, col); }
  bool unchanged(int row, int col) const;
  // The value of a cell for the table: text, or the number of a number column.
  QVariant storedValue(int row, int col) const;

  // Rows added (blank) or taken from the end until the grid has `rows` rows with the captions (at least 2).
  void resizeRows(int rows);
  // The caption row and one blank entry row numbered "1".
  void reset();
  // A stored line added above the entry row; values by the columns' database columns, the line number as stored.
  void loadLine(const std::vector<QVariant>& values, const QVariant& lineNo);
  // Makes row `row` a line: its number, and a new entry row when it was the entry row.
  void startLine(int row);
  bool rowIsBlank(int row) const;
  // The row's cells from column 1 on all empty.
  void clearRow(int row);
  // Line numbers 1, 2, 3 ... in column 0 of every row below the captions, the entry row included.
  void renumber();

  // Delete: removes the row (row >= 1), keeps a blank entry row at the end, renumbers. False when refused.
  bool deleteRow(int row);
  // F7: copies the row above into `row` (row >= 2); on the entry row the copy becomes a line.
  bool copyAbove(int row);
  // F8: inserts a blank line at `row` (row >= 1), moving the rows below down.
  bool insertRow(int row);
  // The move buttons: exchange with the row above / below; refused on the captions, at the ends and on the entry
  // row.
  bool moveUp(int row);
  bool moveDown(int row);

  // Sum over the lines (rows 1 to lastRow() - 1) of column `col`, or of `col` times `times`.
  double sum(int col) const;
  double sumOfProducts(int col, int times) const;

  // The rows to store: rows 1 to lastRow() whose `required` cell (or any of them) is not empty.
  std::vector<int> filledRows(const std::vector<int>& required) const;

 private:
  EntryCell& cell(int row, int col);
  const EntryCell& cell(int row, int col) const;
  QString formatOf(int col) const;
  void appendEntryRow();
  void checkRow(int row) const;

  std::vector<EntryColumn> columns_;
  std::vector<std::vector<EntryCell>> rows_;  // rows 1 to n + entry row; the captions come from the columns
};

// The number formats of the session for a number column ("0", "0.00" ...).
QString quantityPattern();
QString pricePattern();

}  // namespace ganu::product
