#pragma once
// Header only: the support library sits below the report engine's users.
#include <QFontMetricsF>
#include <QStringList>
#include <cmath>
#include <vector>

#include "platform/report/Fonts.h"
#include "platform/report/Report.h"

namespace ganu::test {

// The labels of a laid-out page that do not print whole: among the items of `controls` (label names), a text wider
// than its box of one line (it would wrap out of it) or a box lower than a line of its font (the line's foot is
// cut), a box beyond the paper's width, and two texts of one printed line (boxes sharing more than half the lower
// one's height) drawn over each other. Page-number
// fields are left out.
inline QStringList labelsNotWhole(const report::Document& doc, const QStringList& controls) {
  QStringList found;
  if (doc.pages.empty()) return {QStringLiteral("no page")};
  struct Text {
    QString name;
    QRect box;
    int inkLeft, inkRight;
  };
  std::vector<Text> texts;
  for (const QString& name : controls) {
    for (const report::Item* it : doc.pages[0].find(name)) {
      if (it->text.isEmpty()) continue;
      const QFontMetricsF fm(report::printFont(it->font));
      const int width = report::textWidth(it->text, it->font);
      const bool oneLine = it->rect.height() < 2 * fm.lineSpacing();  // a grown box holds its text in lines
      if (oneLine && width > it->rect.width())
        found << QStringLiteral("%1 \"%2\" needs %3 of %4").arg(name, it->text).arg(width).arg(it->rect.width());
      if (it->rect.height() < int(std::ceil(fm.height())))
        found << QStringLiteral("%1 is %2 high for a line of %3").arg(name).arg(it->rect.height()).arg(fm.height());
      if (it->rect.right() >= doc.pageSize.width())
        found << QStringLiteral("%1 ends at %2, beyond the paper's %3").arg(name).arg(it->rect.right()).arg(doc.pageSize.width());
      const int ink = std::min(width, it->rect.width());
      int left = it->rect.left();
      if (it->align == report::Align::Right) left = it->rect.left() + it->rect.width() - ink;
      if (it->align == report::Align::Center) left = it->rect.left() + (it->rect.width() - ink) / 2;
      texts.push_back({name, it->rect, left, left + ink});
    }
  }
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const Text &a = texts[i], &b = texts[j];
      const int shared = std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top()) + 1;
      const bool sameLine = shared * 2 > std::min(a.box.height(), b.box.height());
      if (sameLine && a.inkLeft < b.inkRight && b.inkLeft < a.inkRight)
        found << QStringLiteral("%1 and %2 print over each other").arg(a.name, b.name);
    }
  return found;
}

}  // namespace ganu::test
