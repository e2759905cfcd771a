/*
 * Shows the lines of a document in a grid for a conversion and offers a button to convert and one
 * to cancel. The constructor builds the grid from the given lines, with column widths taken from
 * the settings, and done stores the widths again however the dialog ends. Both walk the columns in
 * the same order and leave out the second name when it is not shown, so that each stored width
 * finds its column again. Positions are given in twips and turned into pixels by at.
 */
#include "ganu/export/common/ExportConversionDialog.h"

#include <QPushButton>
#include <algorithm>

#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Twips.h"

namespace ganu::exporting::common {

QRect ExportConversionDialog::at(int left, int top, int width, int height) const {
  return QRect(platform::twipsToPx(this, left), platform::twipsToPx(this, top), platform::twipsToPx(this, width),
               platform::twipsToPx(this, height));
}

ExportConversionDialog::ExportConversionDialog(const QString& name, const documents::ColumnWidthSetting& widths,
                                               bool secondLanguage, const std::vector<OutlineLine>& lines,
                                               QWidget* parent)
    : QDialog(parent), widths_(widths), secondLanguage_(secondLanguage) {
  setObjectName(name);
  resize(at(0, 0, 11400, 6300).size());
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(50, 60, 11300, 5440));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), at(7800, 5700, 1600, 400), QStringLiteral("確定拋轉"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), at(9600, 5700, 1600, 400), QStringLiteral("取消"));
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { convert(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  const Session& s = session();
  // The fallback names just two widths; a column beyond the end of the remembered list takes 1000
  // in the loop below.
  const QList<int> remembered = documents::readColumnWidths(widths_, QStringLiteral("1000,1000,"));
  // Captions here and cells further down are indexed by column number, so both need an entry for
  // every column up to kLineColumns, in the same order.
  const QStringList captions{QString(), QStringLiteral("項"), QStringLiteral("類型"), s.gPrtNoLabel, s.gPrtNaLabel,
                             s.gPrtNaLabel + QLatin1Char('2'), QStringLiteral("數量"), QStringLiteral("單位"),
                             QStringLiteral("單價"), QStringLiteral("小計"), QStringLiteral("備註")};
  fa->setCols(kLineColumns);
  // Where a conversion lets the lines be corrected, a typed quantity, price or amount is read as in the document.
  setLineFigureRules(*fa);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setRowHeight(0, 300);
  // The remembered widths name the columns shown: without the second language, 品名2 takes none.
  int next = 0;
  // `next` advances only for columns that take a stored width. Without the second language, column
  // 4 takes entry 3, column 5 is hidden and column 6 takes entry 4; with it, column 6 takes entry
  // 5. A caption needing 1400 twips, its 16 extra pixels included, wins over a stored 1000.
  for (int c = 0; c < kLineColumns; ++c) {
    fa->setTextMatrix(0, c, captions[c]);
    if (c == 0) fa->setColWidth(c, 320);
    else if (c == kName2 && !secondLanguage_) fa->setColHidden(c, true);
    // A stored width never hides its caption (the user's terms for code and name can be long).
    else fa->setColWidth(c, std::max(int(platform::pxToTwips(fa, fa->fontMetrics().horizontalAdvance(captions[c]) + 16)),
                                     remembered.value(next++, 1000)));
  }
  for (int c : {kQuantity, kPrice, kAmount}) fa->setColAlignment(c, grid::Align::Right);
  fa->setColAlignment(kLineNo, grid::Align::Center);
  fa->setColAlignment(kUnit, grid::Align::Center);
  // One row more than there are lines, for the captions; without lines only the caption row
  // remains.
  fa->setRows(int(lines.size()) + 1);
  int row = 0;
  for (const OutlineLine& l : lines) {
    ++row;
    // Quantities are shown as they were handed over, while price and amount both go through the
    // session's price format.
    const QString cells[] = {QString::number(row), l.item, l.type, l.code, l.name, l.name2, l.quantity, l.unit,
                             grid::formatNumber(l.price, s.gPriceFmt), grid::formatNumber(l.amount, s.gPriceFmt), l.note};
    for (int c = 0; c < kLineColumns; ++c) fa->setTextMatrix(row, c, cells[c]);
  }
}

ExportConversionDialog::~ExportConversionDialog() = default;

// QDialog leads accept, reject and the close box through done, so the widths are kept after a
// cancel too.
void ExportConversionDialog::done(int result) {
  QList<int> widths;
  // Starts at 1 because column 0 has a fixed width, and skips the hidden name just as the
  // constructor does; a change to one loop needs the same change in the other.
  for (int c = 1; c < kLineColumns; ++c)
    if (c != kName2 || secondLanguage_) widths << fa->ColWidth(c);
  documents::saveColumnWidths(widths_, widths);
  QDialog::done(result);
}

void ExportConversionDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const double h = platform::pxToTwips(this, height());
  const double w = platform::pxToTwips(this, width());
  // Below this height the children keep their last places, as the subtractions would leave too
  // little grid. Qt delivers the constructor's resize only when the dialog is shown, so the grid
  // and buttons exist by then.
  if (h < 3000) return;
  // At the designed height of 6300 the grid is 5500 high and ends at 5560, and the buttons start
  // at 5795. They move only vertically.
  fa->setGeometry(at(50, 60, int(w - 105), int(h - 800)));
  Cmd_Ok->move(Cmd_Ok->x(), platform::twipsToPx(this, int(h - 505)));
  Cmd_Cancel->move(Cmd_Cancel->x(), platform::twipsToPx(this, int(h - 505)));
}

}  // namespace ganu::exporting::common
