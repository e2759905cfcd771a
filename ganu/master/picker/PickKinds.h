#pragma once
#include <QString>
#include <vector>

namespace ganu::picker {

// How a pick is laid out in the target of a kind: which columns of a line the hand-over writes.
enum class PickLayout {
  Stock,                 // 0 line, 1 code, 2 name, 3 stock, 4 quantity 0, 5 unit, 6 price, 7 amount 0, 8 stock reference
  Process,               // 0 line, 1 code, 2 name, 5 quantity 0, 6 unit, 7 price, 8 amount 0
  Requisition,           // as Process, the name split at the specification mark into columns 2 and 3
  StockOnly,             // 0 line, 1 code, 2 name, 3 stock, 4 quantity 0, 5 unit
  Inspection,            // 0 line, 1 code, 2 name, 3 price, 4 to 9 zero figures, 10 "合格"
  Invoice,               // 0 line, 1 code, 2 name, 3 quantity 0, 4 unit, 5 price, 6 amount 0
  ExportWithSecondName,  // export line with the foreign name in column 5, then detail lines with both texts
  Export,                // export line without a second name, its figures under the grid's captions, then detail
                         // lines with the detail text only
  Bom,                   // 0 line, 1 component code, 2 name without its specification, 3 quantity 1, 4 cost
  TextBoxes,             // the code and name of the first pick into two text boxes
};

// Which pick field fills the price column of a kind.
enum class PickPrice { None, Selling, Cost };

// A document kind (the text the opening window gives the picker) whose window receives the picks.
struct PickKind {
  QString startMe;
  PickLayout layout;
  PickPrice price;
  int endCol;  // the column that gets the focus afterwards; -1 for the text boxes
};

// The kinds with a target, in the order they are compared.
const std::vector<PickKind>& pickKinds();
// The kind of that exact text; null for a kind without a target (nothing is handed over for it).
const PickKind* findPickKind(const QString& startMe);

bool isGridLayout(PickLayout layout);
bool isExportLayout(PickLayout layout);

}  // namespace ganu::picker
