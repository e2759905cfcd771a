/*
 * Measures a caption in its own font and, when it is wider than its box, rewrites it with shorter
 * blank runs; a caption that fits, or has no run of two blanks, stays untouched.
 */
#include "ganu/print/reports/CaptionSpacing.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/report/Fonts.h"

namespace ganu::print::reports {

void fitBlankRuns(report::Control& label) {
  const int width = report::textWidth(label.Caption, label.Font);
  if (width <= label.Width) return;
  static const QRegularExpression runs(QStringLiteral(" {2,}"));
  const int blank = std::max(1, report::textWidth(QStringLiteral("  "), label.Font) / 2);
  int blanks = 0;
  for (auto it = runs.globalMatch(label.Caption); it.hasNext();) blanks += int(it.next().capturedLength());
  if (blanks == 0) return;
  const double fixed = width - double(blanks) * blank;
  // A caption 1000 wide in a 900 box, with 20 run blanks of 20 each, has 600 fixed: the scale is
  // 300 / 400 = 0.75 and a run of 10 becomes 7.
  const double scale = std::clamp((label.Width - fixed) / (double(blanks) * blank), 0.0, 1.0);
  QString fitted;
  qsizetype from = 0;
  for (auto it = runs.globalMatch(label.Caption); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    fitted += label.Caption.mid(from, m.capturedStart() - from);
    fitted += QString(std::max<qsizetype>(1, qsizetype(std::floor(m.capturedLength() * scale))), QLatin1Char(' '));
    from = m.capturedEnd();
  }
  label.Caption = fitted + label.Caption.mid(from);
}

}  // namespace ganu::print::reports
