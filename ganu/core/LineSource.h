#pragma once
#include <QString>
#include <vector>

namespace grid {
class FlexGrid;
}

namespace ganu {

// One line of a document as the explosion, the shortage analysis and the stock posting read it, by meaning
// rather than by grid column. Values a window does not have stay empty or 0.
struct DocLine {
  QString code{};          // product code; "SalesTax" marks the tax line, an empty code an empty line
  QString name{};          // product name; a specification line carries the mark and the specification
  double stock = 0;      // stock on hand as the window shows it
  double quantity = 0;   // the quantity the line moves
  QString unit{};          // the line's unit
  double unitPrice = 0;  // the line's unit price
  double newStock = 0;   // stock after this document, as the window computed it
  QString orderText{};     // manufacturing-order text of a customer-order line
  QString link{};          // the line's 單號: the note a return line sends back
};

// The lines of one document: the detail grid of a document window, or plain rows. Only real lines are offered:
// neither the caption row nor the empty entry row at the bottom of a grid.
class LineSource {
 public:
  virtual ~LineSource() = default;
  virtual int lineCount() const = 0;
  virtual DocLine line(int index) const = 0;  // 0 <= index < lineCount()
};

// Lines held in memory.
class PlainLines : public LineSource {
 public:
  PlainLines() = default;
  explicit PlainLines(std::vector<DocLine> lines) : lines(std::move(lines)) {}
  int lineCount() const override { return static_cast<int>(lines.size()); }
  DocLine line(int index) const override { return lines.at(static_cast<size_t>(index)); }

  std::vector<DocLine> lines;
};

// Where a document window's detail grid keeps each value; -1 for a value the grid does not have.
struct GridColumns {
  int code = 1;
  int name = 2;
  int stock = 3;
  int quantity = 4;
  int unit = 5;
  int unitPrice = 6;
  int newStock = 8;
  int orderText = -1;
  int link = -1;

  // The trade-document grid (delivery notes, receipts, returns); customer orders add the order text in 12.
  static GridColumns trade() { return {}; }
  static GridColumns customerOrder() {
    GridColumns c;
    c.orderText = 12;
    return c;
  }
  // The outsourcing grids (outsourced delivery and receipt, contract work order): specification in 3, process
  // kind in 4, quantity in 5, unit in 6, subtotal in 8; no stock or new-stock column.
  static GridColumns outsourcing() {
    GridColumns c;
    c.stock = -1;
    c.quantity = 5;
    c.unit = 6;
    c.unitPrice = -1;
    c.newStock = -1;
    return c;
  }
};

// The lines of a detail grid: rows 1 to Rows - 2 (row 0 holds the captions, the last row is the entry row).
class GridLines : public LineSource {
 public:
  GridLines(const grid::FlexGrid& grid, GridColumns columns) : grid_(grid), columns_(columns) {}
  int lineCount() const override;
  DocLine line(int index) const override;

 private:
  const grid::FlexGrid& grid_;
  GridColumns columns_;
};

}  // namespace ganu
