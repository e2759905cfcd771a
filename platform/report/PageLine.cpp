/*
 * Sets a report's page line as two labels in a section, reusing labels already there by name, so
 * that a second call moves them instead of adding more. The caption is measured first, because its
 * width decides where the numbers begin.
 */
#include "platform/report/PageLine.h"

namespace report {

int printableRight(const Report& r) { return r.pageSize().width() - r.LeftMargin - r.RightMargin; }

namespace {

Control& placeLabel(Section& section, const QString& name, const QString& caption, int left, int top, int width,
                    int height, const FontSpec& font, Align align) {
  Control* c = section.find(name);
  if (!c) return section.addLabel(name, caption, left, top, width, height, font, align);
  c->Caption = caption;
  c->Left = left, c->Top = top, c->Width = width, c->Height = height;
  c->Font = font;
  c->Alignment = align;
  return *c;
}

}  // namespace

void placePageLine(Report& r, Section& section, const PageLine& line) {
  const int captionWidth = textWidth(line.caption, line.captionFont);
  placeLabel(section, line.captionName, line.caption, line.left, line.top, captionWidth, line.height, line.captionFont,
             Align::Left);
  // With left 200, a caption 900 wide and right 10000, the numbers' box starts at 1100 and is 8900
  // wide.
  const int from = line.left + captionWidth;
  const int right = line.right == PageLine::kReportEdge ? printableRight(r) : line.right;
  placeLabel(section, line.numbersName, line.numbers, from, line.top, right - from, line.height, line.numbersFont,
             line.numbersAlign);
}

}  // namespace report
