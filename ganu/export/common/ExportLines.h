#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace platform {
class SettingsSave;
}

namespace grid {
class FlexGrid;
}

// The outline lines the export documents share (the export quotation and the export order): their eleven grid
// columns, the line types, the indent of a line by its type, the second-language unit words, the total and the
// repricing after a rate change.

namespace ganu::exporting::common {

// The grid columns of an export document's lines; row 0 holds the captions and the last row is the empty entry
// row.
enum LineColumn : int {
  kLineNo = 0,
  kItem = 1,      // 項目
  kType = 2,      // 類型
  kCode = 3,      // 品號
  kName = 4,      // 品名
  kName2 = 5,     // 品名2
  kQuantity = 6,  // 數量
  kUnit = 7,      // 單位
  kPrice = 8,     // 單價
  kAmount = 9,    // 小計
  kNote = 10,     // 備註 (明細備註)
  kLineColumns = 11,
};

// The drop-down of the type column: H continuation, A priced item, B to F outline levels, S text line.
inline const QString kLineTypeList = QStringLiteral("H|A|B|C|D|E|F|S");

// The rule put on the number columns (數量, 單價, 小計) of a grid laid out as the export lines: a document line's
// figure (documents::kLineFigure), a typed text read as every number cell reads it and one that is no number 0,
// rewritten so; every reader of the cell reads it so. Any other cell takes its text as typed.
void setLineFigureRules(grid::FlexGrid& grid);

// One line as the outputs read it: the cell texts, and the numbers of the price and amount cells.
struct OutlineLine {
  QString item, type, code, name, name2, quantity, unit, note;
  double price = 0;
  double amount = 0;
};

// The grid's rows from row 1 on: every line, and the empty entry row too when `withEntryRow`.
std::vector<OutlineLine> gridLines(const grid::FlexGrid& grid, bool withEntryRow);

// The leading blanks of lines of types A to F, as the settings keep them (Trade / ExQutA .. ExQutF for the
// quotation, ExOrderA .. ExOrderF for the order; defaults 0, 0, 4, 4, 4, 4). A stored text is read by its leading
// number, rounded; a negative count counts as none.
struct Indents {
  std::array<int, 6> spaces{0, 0, 4, 4, 4, 4};
};
Indents readIndents(const QString& keyPrefix);
// The six stored texts as they are (the settings dialog shows them), the defaults where none is stored.
std::array<QString, 6> storedIndentTexts(const QString& keyPrefix);
// The one writer of the six keys: each typed text stored as its number, inside the caller's settings save (the
// quotation's settings dialog), which writes them.
void saveIndents(platform::SettingsSave& save, const QString& keyPrefix, const std::array<QString, 6>& typed);

// The indent text of a line: for the types "A" .. "F" (exact, upper-case) as many blanks as that type's indent;
// any other type keeps `previousIndent`.
QString QuotationIndentForType(const QString& itemType, const Indents& indents, const QString& previousIndent);

// The second-language word of a native unit word: the entry of Settings / PRTSet61 at the position of the last
// entry of Settings / PRTSet6 that equals `unit` exactly; "" when none does, or when the second list has no entry
// at that position.
QString TranslateUnitWord(const QString& unit);
// The two unit lists as the settings hold them (the second defaults to the first).
QStringList nativeUnitWords();
QStringList secondUnitWords();

// 合計: the sum of the amount cells of rows 1 to the last (empty cells count 0), every type included.
double sumLineTotals(const grid::FlexGrid& grid);
// The prices of every row whose price is not 0 converted from `oldRate` to `newRate` (price × old ÷ new), written
// in the price format, and their amounts recomputed from the quantities. A new rate of 0 converts nothing. False
// when nothing was converted.
bool repriceLines(grid::FlexGrid& grid, double oldRate, double newRate);
// The amount of a row: quantity × price, in the price format's decimals.
double lineAmount(double quantity, double price);

}  // namespace ganu::exporting::common
