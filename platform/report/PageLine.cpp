#include "platform/report/PageLine.h"

namespace report {

int printableRight(const Report& r) { return r.pageSize().width() - r.LeftMargin - r.RightMargin; }

void addPageLine(Report& r, Section& section, const PageLine& line) {
  const int captionWidth = textWidth(line.caption, line.captionFont);
  section.addLabel(line.captionName, line.caption, line.left, line.top, captionWidth, line.height, line.captionFont);
  const int from = line.left + captionWidth;
  const int right = line.right == PageLine::kReportEdge ? printableRight(r) : line.right;
  section.addLabel(line.numbersName, line.numbers, from, line.top, right - from, line.height,
                   line.numbersFont, line.numbersAlign);
}

}  // namespace report
