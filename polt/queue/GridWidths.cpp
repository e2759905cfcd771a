/*
 * Measures the grid's texts in pixels and converts the result to twips, the unit in which widths
 * and heights are set. Row 0 is the caption row, so the loops over data rows start at 1.
 */
#include "polt/queue/GridWidths.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>

#include "platform/grid/FlexGrid.h"

namespace polt::queue {

void widenColumnsToTexts(grid::FlexGrid& g) {
  const QFontMetrics cell(g.font()), caption(g.horizontalHeader()->font());
  // Style frame margin plus one pixel on both sides, then 6 more: a frame margin of 2 gives 2 * 3
  // + 6 = 12 pixels.
  const int margin = 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1) + 6;
  static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]"));
  for (int c = 0; c < g.Cols(); ++c) {
    int widest = 0;
    // A caption's header may draw its lines as one, so it gets the room of its whole text.
    widest = caption.horizontalAdvance(QString(g.TextMatrix(0, c)).remove(lineBreak));
    for (int r = 1; r < g.Rows(); ++r)
      for (const QString& line : g.TextMatrix(r, c).split(lineBreak)) widest = std::max(widest, cell.horizontalAdvance(line));
    const int needed = g.pixelsToTwips(widest + margin);
    if (needed > g.ColWidth(c)) g.setColWidth(c, needed);
  }
}

void fitRowsToLines(grid::FlexGrid& g) {
  const int spacing = QFontMetrics(g.font()).lineSpacing();
  static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]"));
  for (int r = 1; r < g.Rows(); ++r) {
    int lines = 1;
    for (int c = 0; c < g.Cols(); ++c) lines = std::max(lines, int(g.TextMatrix(r, c).split(lineBreak).size()));
    const int needed = g.pixelsToTwips(lines * spacing + 10);
    // A row whose lines fit the default height is not touched, so it keeps any height set earlier.
    if (needed > g.DefaultRowHeight()) g.setRowHeight(r, needed);
  }
}

}  // namespace polt::queue
