/*
 * Measures the widgets of a laid-out window against the space they really have and reports each
 * misfit as a line of text, so an empty result means that nothing was found. One walk over the
 * window's descendants hands each visible widget to a check chosen by its type; labels and most
 * buttons end in a shared text measurement. Two further checks compare geometry only: controls
 * against the page holding them, and the window's frame against the screen. Sizes come from the
 * widget's current font, style and geometry, so the layout must be settled before a call. Nothing
 * is kept between calls, and only the low-placement check changes the window.
 */
#include "tests/support/layout/LayoutCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QGuiApplication>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <optional>

namespace ganu::test {

namespace {

// Whether `text`, drawn with `font` in `room` with `flags` as labels and buttons draw it, stays inside `room`:
// its lines' advances across, the ink of its glyphs up and down (a caption whose line box overhangs a little
// is drawn whole; one whose strokes are cut is not).
std::optional<QString> clipped(const QWidget* w, const QString& shown, const QRect& room, int flags) {
  // An empty optional means the text fits; otherwise it holds the finding. The room must be in the
  // widget's own coordinates, and the flags must match how the widget draws, because they decide
  // where the text box lies inside the room.
  const QFontMetrics fm = w->fontMetrics();
  const QRect box = fm.boundingRect(room, flags | Qt::TextShowMnemonic, shown);
  const QStringList lines = shown.split(QLatin1Char('\n'));
  const QRect inkFirst = fm.tightBoundingRect(lines.first());
  const QRect inkLast = fm.tightBoundingRect(lines.last());
  // tightBoundingRect measures from the baseline, so its top is normally negative. With a box top
  // of 0, an ascent of 12 and ink starting at -9, the ink begins at row 3, although the line box
  // begins at row 0.
  const int inkTop = box.top() + fm.ascent() + inkFirst.top();
  // The last baseline is found from the bottom of the box, as the box may hold several lines. The
  // + 1 is there because QRect::bottom() is the last row inside the rectangle, not the one after
  // it.
  const int inkBottom = box.bottom() - fm.descent() + inkLast.bottom() + 1;
  // Wrapped text must also fit by its full box height: the ink figures look only at the first and
  // last lines split at explicit newlines and know nothing of the breaks that wrapping adds.
  if (box.width() <= room.width() && inkTop >= room.top() && inkBottom <= room.bottom() + 1 &&
      !(flags & Qt::TextWordWrap && box.height() > room.height()))
    return std::nullopt;
  return QStringLiteral("%1/%2 (%3) \"%4\": needs %5x%6 (ink %7..%8), has %9x%10 (%11..%12)")
      .arg(w->window()->objectName(), w->objectName(), QString::fromLatin1(w->metaObject()->className()), shown)
      .arg(box.width())
      .arg(box.height())
      .arg(inkTop)
      .arg(inkBottom)
      .arg(room.width())
      .arg(room.height())
      .arg(room.top())
      .arg(room.bottom() + 1);
}

std::optional<QString> clippedLabel(const QLabel* label) {
  const QString text = label->text();
  // Rich text is passed over because plain font metrics would measure its tags as if they were
  // shown characters.
  if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text)) return std::nullopt;
  const int m = label->margin();
  // The label's margin lies inside its contents rectangle, so it comes off all four sides:
  // contents 100 wide with a margin of 3 leave 94 for the text.
  const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
  return clipped(label, text, room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0));
}

std::optional<QString> clippedButton(const QAbstractButton* button) {
  const QString text = button->text();
  if (text.isEmpty()) return std::nullopt;
  // A tool button is judged whole by its size hint, in which the style already counts the icon and
  // padding beside the text; it never reaches the text measurement below.
  if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
    const QSize needs = tool->sizeHint();
    if (needs.width() <= tool->width() && needs.height() <= tool->height()) return std::nullopt;
    return QStringLiteral("%1/%2 (QToolButton) \"%3\": needs %4x%5, has %6x%7")
        .arg(tool->window()->objectName(), tool->objectName(), text)
        .arg(needs.width())
        .arg(needs.height())
        .arg(tool->width())
        .arg(tool->height());
  }
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = text;
  opt.icon = button->icon();
  opt.iconSize = button->iconSize();
  // The style gives the contents rectangle for each kind of button. For check boxes and radio
  // buttons it leaves out the indicator, so using the push button's element for them would
  // overstate the room.
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
  QRect room = button->style()->subElementRect(contents, &opt, button);
  // An icon takes its width and a gap of 4 pixels from the left: a 16 pixel icon moves the left
  // edge of the room by 20.
  if (!opt.icon.isNull()) room.setLeft(room.left() + opt.iconSize.width() + 4);
  const int align = contents == QStyle::SE_PushButtonContents ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
  return clipped(button, text, room, align);
}

std::optional<QString> clippedTitle(const QGroupBox* box) {
  if (box->title().isEmpty()) return std::nullopt;
  QStyleOptionGroupBox opt;
  opt.initFrom(box);
  opt.text = box->title();
  opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect room = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, box);
  const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
  // Only the horizontal extent counts, since a style may draw the title across or above the
  // frame's top line. The label is therefore reduced to a strip one pixel high at the frame's top.
  // In a frame 200 wide from 0, a title 195 wide from 10 ends at 204 and is reported.
  if (room.contains(QRect(label.left(), room.top(), label.width(), 1))) return std::nullopt;
  return QStringLiteral("%1/%2 (QGroupBox) \"%3\": title %4 wide from %5, frame %6 wide")
      .arg(box->window()->objectName(), box->objectName(), box->title())
      .arg(label.width())
      .arg(label.left())
      .arg(room.width());
}

// A label's text covered by a control drawn over it (a later sibling that paints its own background, such as a
// box or a list): the text is placed as the label draws it, within its contents.
bool paintsOver(const QWidget* w) {
  // inherits() also matches subclasses by name, so QAbstractScrollArea takes in lists, tables and
  // text editors.
  return w->autoFillBackground() || w->inherits("QLineEdit") || w->inherits("QComboBox") ||
         w->inherits("QAbstractSpinBox") || w->inherits("QAbstractScrollArea");
}

std::optional<QString> coveredLabel(const QLabel* label) {
  const QString text = label->text();
  const QWidget* parent = label->parentWidget();
  if (text.isEmpty() || !parent || Qt::mightBeRichText(text)) return std::nullopt;
  const QRect room = label->contentsRect();
  const int flags = int(label->alignment()) | Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
  // Text outside the contents is not drawn and cannot be covered, hence the intersection. Moving
  // the result by the label's position puts it in the parent's coordinates, the same ones the
  // siblings' geometry() uses.
  const QRect drawn = label->fontMetrics().boundingRect(room, flags, text).intersected(room).translated(label->pos());
  const QObjectList& siblings = parent->children();
  // Qt keeps child widgets in stacking order, so only those after the label can be drawn over it.
  // The first one that covers the text ends the search.
  for (qsizetype i = siblings.indexOf(const_cast<QLabel*>(label)) + 1; i < siblings.size(); ++i) {
    const auto* over = qobject_cast<const QWidget*>(siblings.at(i));
    if (over && !over->isWindow() && over->isVisibleTo(label->window()) && paintsOver(over) &&
        over->geometry().intersects(drawn))
      return QStringLiteral("%1/%2 \"%3\" is under %4").arg(label->window()->objectName(), label->objectName(), text,
                                                             over->objectName());
  }
  return std::nullopt;
}

// The width a text needs in a cell of `view`: its advance and the item's margins on both sides.
int cellWidthNeeded(const QTableView* view, const QFont& font, const QString& text) {
  // Qt's common style insets item text by this same metric plus one on each side. With a metric of
  // 2 and a widest line of 50, the cell needs 50 + 2 * 3 = 56.
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
  return widest + 2 * margin;
}

// A grid's column captions that do not fit their columns, and, while the grid leaves room unused to the right of
// its last column, the shown cells whose texts are cut.
QStringList clippedGridTexts(const QTableView* view) {
  QStringList found;
  const QAbstractItemModel* model = view->model();
  if (!model) return found;
  const QHeaderView* header = view->horizontalHeader();
  const auto describe = [&](const QString& text, int col, int needs) {
    return QStringLiteral("%1/%2 column %3 \"%4\": needs %5, has %6")
        .arg(view->window()->objectName(), view->objectName())
        .arg(col)
        .arg(text)
        .arg(needs)
        .arg(view->columnWidth(col));
  };
  int used = 0;
  for (int c = 0; c < model->columnCount(); ++c)
    if (!view->isColumnHidden(c)) used += view->columnWidth(c);
  const bool roomLeft = used < view->viewport()->width();
  // rowAt() gives -1 where there is no row. At the top that becomes row 0; at the bottom it means
  // the rows end above the viewport's edge, so the model's last row is taken. An empty model
  // leaves lastRow at -1, and the cell loop does not run.
  const int firstRow = std::max(0, view->rowAt(0));
  int lastRow = view->rowAt(view->viewport()->height() - 1);
  if (lastRow < 0) lastRow = model->rowCount() - 1;
  for (int c = 0; c < model->columnCount(); ++c) {
    if (view->isColumnHidden(c) || view->columnWidth(c) <= 0) continue;
    if (header->isVisible()) {
      const QString caption = model->headerData(c, Qt::Horizontal).toString();
      const int margin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      const int needs = QFontMetrics(header->font()).horizontalAdvance(caption) + 2 * margin;
      if (!caption.isEmpty() && needs > view->columnWidth(c)) found << describe(caption, c, needs);
    }
    // Captions are checked in every shown column, but cells only if the columns leave part of the
    // viewport free.
    if (!roomLeft) continue;
    for (int r = firstRow; r <= lastRow; ++r) {
      const QModelIndex cell = model->index(r, c);
      const QString text = cell.data().toString();
      if (text.isEmpty()) continue;
      const QVariant font = cell.data(Qt::FontRole);
      const QFont cellFont = font.isValid() ? font.value<QFont>() : view->font();
      if (view->wordWrap()) {
        // A wrapping grid cuts a text only when its lines need more height than the row has.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect room(0, 0, view->columnWidth(c) - 2 * margin, view->rowHeight(r));
        // The huge height leaves the wrapped text unbounded downwards, so the result tells the
        // height all its lines need. Two lines of 16 need 32 and are reported in a row 20 high;
        // the width test catches a single word too long to wrap.
        const QRect needs = QFontMetrics(cellFont).boundingRect(QRect(room.topLeft(), QSize(room.width(), 1 << 20)),
                                                                Qt::TextWordWrap, text);
        if (needs.width() > room.width() || needs.height() > room.height())
          found << describe(text, c, needs.width()) + QStringLiteral(" (%1 high of %2)").arg(needs.height()).arg(room.height());
        continue;
      }
      const int needs = cellWidthNeeded(view, cellFont, text);
      if (needs > view->columnWidth(c)) found << describe(text, c, needs);
    }
  }
  return found;
}

}  // namespace

// Every visible caption or label of the window whose text does not fit its control.
QStringList clippedTexts(const QWidget* window) {
  QStringList found;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    // Visibility is asked relative to the window, so controls on a tab page that is not current
    // are skipped; each page has to be made current to be checked.
    if (!w->isVisibleTo(window)) continue;
    std::optional<QString> f;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      f = clippedLabel(label);
      // The covering check runs only for a label whose text fits, which keeps it to one finding
      // per label.
      if (!f) f = coveredLabel(label);
    }
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
      f = clippedButton(button);
    else if (const auto* box = qobject_cast<const QGroupBox*>(w))
      f = clippedTitle(box);
    else if (const auto* view = qobject_cast<const QTableView*>(w))
      found << clippedGridTexts(view);
    if (f) found << *f;
  }
  return found;
}

QStringList cutByTheirPage(const QWidget* window) {
  QStringList found;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    const QWidget* page = w->parentWidget();
    if (!page || w->isWindow() || !w->isVisibleTo(window)) continue;
    // QTabWidget holds its pages in an inner QStackedWidget, so a page is recognised by its parent
    // and grandparent. Only direct children of a page or group box are compared; a control nested
    // in a plain container is not measured against the page.
    const bool tabPage = page->parentWidget() && page->parentWidget()->inherits("QStackedWidget") &&
                         page->parentWidget()->parentWidget() && page->parentWidget()->parentWidget()->inherits("QTabWidget");
    if (!tabPage && !qobject_cast<const QGroupBox*>(page)) continue;
    // Both rectangles are in the page's coordinates. In a page 300 high, a control 24 high at y
    // 280 reaches row 303, past the last row 299, and is reported.
    if (page->rect().contains(w->geometry())) continue;
    found << QStringLiteral("%1/%2 (%3) at %4,%5 %6x%7 is cut by %8 (%9x%10)")
                 .arg(window->objectName(), w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                 .arg(w->x())
                 .arg(w->y())
                 .arg(w->width())
                 .arg(w->height())
                 .arg(page->objectName())
                 .arg(page->width())
                 .arg(page->height());
  }
  return found;
}

// Empty when the window's frame lies whole on the available area of its screen.
QString outsideScreen(const QWidget* window) {
  const QScreen* screen = window->screen();
  // Without a screen the area is a null rectangle, which contains nothing, so the window is
  // reported against an area of 0x0.
  const QRect area = screen ? screen->availableGeometry() : QRect();
  const QRect frame = window->frameGeometry();
  if (area.contains(frame)) return {};
  return QStringLiteral("%1: frame %2,%3 %4x%5 outside %6,%7 %8x%9")
      .arg(window->objectName())
      .arg(frame.x())
      .arg(frame.y())
      .arg(frame.width())
      .arg(frame.height())
      .arg(area.x())
      .arg(area.y())
      .arg(area.width())
      .arg(area.height());
}

QString outsideScreenWhenPutLow(QWidget* window) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // The top edge goes about 100 pixels above the bottom of the area, so a taller window starts out
  // overhanging. With the bottom at 1039, a frame 400 high from 939 would end at 1338.
  window->move(area.left() + 40, area.bottom() - 100);
  window->show();
  // qWaitFor keeps processing events while it polls, so a correction made after the window is
  // shown can take effect; it returns as soon as the frame fits.
  if (QTest::qWaitFor([&] { return area.contains(window->frameGeometry()); }, 2000)) return QString();
  return outsideScreen(window);
}

}  // namespace ganu::test
