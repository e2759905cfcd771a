// Labels sized to their captions in the print font: the layouts are designed with faces whose glyphs are
// narrower and lines lower than the installed print faces, so that a caption cut to its designed box would wrap
// out of it or lose the bottom of its line.
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/report/Fonts.h"
#include "platform/report/Report.h"

namespace report {

namespace {

bool hasCaption(const Control& c) { return c.Kind == ControlKind::Label && c.Visible && !c.Caption.isEmpty(); }

// A page number or title field: its text is known only when the page prints; its box stays as designed.
bool isField(const Control& c) { return c.Caption.contains(QLatin1Char('%')); }

// Whether the box holds one line only (as the layout counts lines: the leading below the last line allowed).
bool holdsOneLine(const Control& c, const QFontMetricsF& fm) {
  const double line = std::max(1.0, fm.lineSpacing());
  const double leading = std::max(0.0, line - c.Font.Size * 20);
  return std::floor((c.Height + leading) / line) <= 1;
}

// Where the label's text is drawn across the page: its extent within its box by the alignment.
struct Ink {
  Control* label;
  int left, right;
};

Ink inkOf(Control& c) {
  if (isField(c)) return {&c, c.Left, c.Left + c.Width};
  const int width = std::min(c.Width, textWidth(drawable(c.Caption).section(QLatin1Char('\n'), 0, 0), c.Font));
  switch (c.Alignment) {
    case Align::Right: return {&c, c.Left + c.Width - width, c.Left + c.Width};
    case Align::Center: {
      const int left = c.Left + (c.Width - width) / 2;
      return {&c, left, left + width};
    }
    default: return {&c, c.Left, c.Left + width};
  }
}

void shift(Ink& ink, int by) {
  ink.label->Left += by;
  ink.left += by;
  ink.right += by;
}

// Two labels print on one line when their boxes share more than half the height of the lower one.
bool onOneLine(const Control& a, const Control& b) {
  const int shared = std::min(a.Top + a.Height, b.Top + b.Height) - std::max(a.Top, b.Top);
  return shared * 2 > std::min(a.Height, b.Height);
}

// Texts of one printed line that now run into each other are moved apart, to the right as far as needed, then back
// to the left from the right edge where a line ends beyond it.
void settleLines(const std::vector<Control*>& labels, int rightLimit) {
  std::vector<Ink> inks;
  for (Control* c : labels) inks.push_back(inkOf(*c));
  std::sort(inks.begin(), inks.end(), [](const Ink& a, const Ink& b) {
    return a.left != b.left ? a.left < b.left : a.label->Left < b.label->Left;
  });
  const size_t n = inks.size();
  for (size_t i = 0; i < n; ++i) {
    int reached = 0;
    for (size_t j = 0; j < i; ++j)
      if (onOneLine(*inks[i].label, *inks[j].label)) reached = std::max(reached, inks[j].right);
    if (inks[i].left < reached) shift(inks[i], reached - inks[i].left);
  }
  for (size_t i = n; i-- > 0;) {
    Ink& ink = inks[i];
    int bound = rightLimit;
    for (size_t j = i + 1; j < n; ++j)
      if (onOneLine(*ink.label, *inks[j].label)) bound = std::min(bound, inks[j].left);
    const int over = std::max(ink.right - bound, ink.label->Left + ink.label->Width - rightLimit);
    if (over > 0) shift(ink, -std::min(over, ink.label->Left));
  }
}

}  // namespace

void fitLabelToText(Control& label) {
  if (!hasCaption(label) || isField(label)) return;
  const QFontMetricsF fm(printFont(label.Font));
  const int lineHeight = int(std::ceil(fm.height()));
  const bool oneLine = holdsOneLine(label, fm);
  if (oneLine) label.Height = std::max(label.Height, lineHeight);
  const QString text = drawable(label.Caption);
  if (!oneLine || label.CanGrow || text.contains(QLatin1Char('\n'))) return;
  const int more = textWidth(text, label.Font) - label.Width;
  if (more <= 0) return;
  label.Width += more;
  if (label.Alignment == Align::Right) label.Left -= more;
  if (label.Alignment == Align::Center) label.Left -= more / 2;
}

void fitLabelsToText(Section& section, int rightLimit) {
  std::vector<Control*> labels;
  for (Control& c : section.controls()) {
    if (!hasCaption(c)) continue;
    fitLabelToText(c);
    labels.push_back(&c);
  }
  settleLines(labels, rightLimit);
}

void fitLabelsToText(Report& report) {
  const int rightLimit = report.pageSize().width() - report.LeftMargin - report.RightMargin;
  for (Section& s : report.sections()) fitLabelsToText(s, rightLimit);
}

}  // namespace report
