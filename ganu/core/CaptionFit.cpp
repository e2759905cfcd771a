#include "ganu/core/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace ganu {

namespace {

// The widest line of a caption as drawn, without the '&' that marks its Alt letter.
int textAdvance(const QWidget* w, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, w->fontMetrics().size(Qt::TextShowMnemonic, line).width());
  return widest;
}

// A push button draws its caption inside the style's contents rectangle; it needs that rectangle's margins.
int pushButtonWidthNeeded(const QPushButton* button) {
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = button->text();
  opt.icon = button->icon();
  opt.iconSize = button->iconSize();
  const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
  int needs = textAdvance(button, button->text()) + (button->width() - room.width());
  if (!button->icon().isNull()) needs += button->iconSize().width() + 4;
  return needs;
}

// Whether the widget's place is its own: not managed by a layout and not a window of its own.
bool placedByHand(const QWidget* w) {
  return !w->isWindow() && w->parentWidget() && !w->parentWidget()->layout();
}

void growBy(QWidget* w, int dx);

// Opens a strip `dx` wide at x = `at` across `container`: its children at or right of `at` move over, those
// reaching across grow, and the container itself grows.
void openStrip(QWidget* container, int at, int dx) {
  for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    const QRect g = child->geometry();
    if (g.left() >= at)
      child->move(g.left() + dx, g.top());
    else if (g.left() + g.width() > at)
      child->resize(g.width() + dx, g.height());
  }
  growBy(container, dx);
}

// Widens a container by `dx`: a window is resized (a fixed size stays fixed); a control opens a strip in its own
// container at its right edge, which moves its neighbours over and grows it.
void growBy(QWidget* w, int dx) {
  if (w->isWindow()) {
    const QSize size(w->width() + dx, w->height());
    if (w->minimumSize() == w->maximumSize())
      w->setFixedSize(size);
    else
      w->resize(size);
    return;
  }
  if (placedByHand(w)) openStrip(w->parentWidget(), w->geometry().right() + 1, dx);
  w->resize(w->width() + dx, w->height());
}

// Grows the first control found whose caption needs more width; false when every caption fits.
bool widenOne(QWidget* window) {
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!placedByHand(control) || control->window() != window) continue;
    const int missing = captionWidthNeeded(control) - control->width();
    if (missing > 0) {
      growBy(control, missing);
      return true;
    }
  }
  return false;
}

}  // namespace

int captionWidthNeeded(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText ||
        Qt::mightBeRichText(label->text()))
      return 0;
    return label->sizeHint().width();
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(control))
    return box->title().isEmpty() ? 0 : box->minimumSizeHint().width();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    if (button->text().isEmpty()) return 0;
    if (const auto* push = qobject_cast<const QPushButton*>(button)) return pushButtonWidthNeeded(push);
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button) ||
        qobject_cast<const QToolButton*>(button))
      return button->sizeHint().width();
  }
  return 0;
}

int fitCaptions(QWidget* window) {
  if (!window) return 0;
  const int before = window->width();
  // Each widening moves other controls, so the search starts again; every round fixes one caption for good.
  for (int round = 0; round < 500 && widenOne(window); ++round) {
  }
  return window->width() - before;
}

}  // namespace ganu
