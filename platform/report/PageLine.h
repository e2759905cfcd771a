#pragma once
#include <QString>

#include "platform/report/Report.h"

namespace report {

// A report's page line: its caption ("頁次：") in a box as wide as its text at (left, top), and the page numbers
// after it, "%p / %P" (or "%p") in one box from the caption's text to `right` (twips from the section's left edge;
// by default the paper's right edge less the margins, so that a report narrower than its numbers still prints them).
// The page and the page count then print side by side and whole at any length that room holds, where a box per
// number held one digit and the count ran past the paper's edge.
struct PageLine {
  QString captionName = QStringLiteral("Label30");
  QString numbersName = QStringLiteral("Label14");
  int left = 0;
  int top = 0;
  int height = 270;
  FontSpec captionFont;
  FontSpec numbersFont;
  QString caption = QStringLiteral("頁次：");
  QString numbers = QStringLiteral("%p / %P");  // or the page alone, "%p"
  int right = kReportEdge;
  Align numbersAlign = Align::Left;
  static constexpr int kReportEdge = -1;
};

// Adds the page line's two labels to `section` of `r` (whose paper and margins are set), or, when the section has
// them, places them anew: a layout that moves the line's caption moves its numbers with it.
void placePageLine(Report& r, Section& section, const PageLine& line);

// Where a line of `r` may end: the paper's width less the margins, from the left margin.
int printableRight(const Report& r);

}  // namespace report
