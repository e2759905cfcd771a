#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/documents/DocumentWindow.h"
#include "platform/grid/FlexGrid.h"

// The grid layout every conversion and import dialog shares: a header row of captions over column 0 that holds
// the mark "●" of a chosen line (drawn red), columns laid out from a table with remembered widths, the cells the
// user may type in dark blue, and a number cell rewritten in its format after an edit.

namespace ganu::documents {

inline const QString kMark = QStringLiteral("●");

// A listed column: caption, alignment and data type, as a document's line grid lays its columns out.
using PickColumn = GridColumnLayout;

// Lays the empty grid out: one header row of 300 twips, column 0 unnamed, 320 twips wide and centred, then
// `columns` from column 1 with the remembered `widths`.
void layoutPickGrid(grid::FlexGrid& fa, const std::vector<PickColumn>& columns, const QList<int>& widths);
// Column 0 red at font size 11 in every row, the header's too.
void paintMarks(grid::FlexGrid& fa);
// Columns `from` to `to` of the data rows drawn in dark blue: the cells the user may type.
void paintEditable(grid::FlexGrid& fa, int from, int to);
// The cell's number rewritten in `format` (a text that is no number becomes 0); returns the number.
double rewriteNumber(grid::FlexGrid& fa, int row, int col, const QString& format);
// After the user typed a quantity: the quantity rewritten in the quantity format and the amount beside it
// recomputed as price × quantity in the price format.
void rewriteQuantityAndAmount(grid::FlexGrid& fa, int row, int quantityCol, int priceCol, int amountCol);

// One trade line's cells as the conversion lists show them: code, name, stock, quantity, unit, price, amount and
// the stock after the conversion (`newStock`), the numbers in the session's quantity and price formats.
struct TradeLineCells {
  QString code, name, unit;
  double stock = 0, quantity = 0, price = 0, amount = 0, newStock = 0;
};
QStringList tradeLineCells(const TradeLineCells& line);

}  // namespace ganu::documents
