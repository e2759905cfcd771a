/*
 * Builds the record windows' toolbar from the key table, paints its pictures in code and reports
 * clicks by key name. Each of the seventeen positions owns a QAction, and the buttons take
 * caption, picture and enabled state from theirs, so the window switches keys through the actions
 * and never through the buttons. A click travels from button to action to the keyClicked signal.
 * When the bar's height changes, the pictures are resized to fit between 16 and 32 pixels.
 */
#include "ganu/records/RecordToolbar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <QtMath>
#include <algorithm>

#include "ganu/records/RecordPattern.h"

namespace ganu::records {

namespace {

// Both the side of the painted pixmap and the largest icon size. The drawing functions use fixed
// coordinates on this 32 by 32 area, so changing the number alone would crop or misplace the
// pictures.
constexpr int kSize = 32;
constexpr int kSmallestPicture = 16;

// A sheet of paper with a folded corner, the base of the new, edit and delete pictures.
void drawSheet(QPainter& p) {
  QPainterPath sheet;
  sheet.moveTo(6, 3);
  sheet.lineTo(19, 3);
  sheet.lineTo(25, 9);
  sheet.lineTo(25, 29);
  sheet.lineTo(6, 29);
  sheet.closeSubpath();
  p.setPen(QPen(QColor(90, 90, 90), 1.2));
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  // Draws the two inner edges of the fold; the slanted outer edge is already part of the sheet's
  // outline.
  p.drawPolyline(QPolygonF({QPointF(19, 3), QPointF(19, 9), QPointF(25, 9)}));
  p.setPen(QPen(QColor(170, 170, 170), 1));
  for (int y = 13; y <= 25; y += 4) p.drawLine(QPointF(9, y), QPointF(22, y));
}

// The tip lies at tipX on the middle line y = 16 and the base 11 pixels behind it: a tip at 22
// pointing right has its base at 11. Pen and brush stay changed on the painter, as with the other
// helpers, so a caller sets its own before drawing on.
void drawTriangle(QPainter& p, double tipX, bool pointsLeft, const QColor& c) {
  const double back = pointsLeft ? tipX + 11 : tipX - 11;
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(QPolygonF({QPointF(tipX, 16), QPointF(back, 6), QPointF(back, 26)}));
}

void drawBar(QPainter& p, double x, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawRect(QRectF(x, 6, 3.5, 20));
}

void drawGear(QPainter& p) {
  const QPointF c(16, 16);
  QPainterPath gear;
  constexpr int kTeeth = 8;
  // Sixteen steps of 22.5 degrees alternate between radius 13 for a tooth and 10 for a gap. Step 0
  // runs from 0 to 22.5 degrees at 13; step 1 starts at the same angle at 10, and the line between
  // the two points forms the side of the tooth.
  for (int i = 0; i < kTeeth * 2; ++i) {
    const double a0 = (i * M_PI) / kTeeth, a1 = ((i + 1) * M_PI) / kTeeth;
    const double r = (i % 2 == 0) ? 13 : 10;
    const QPointF from = c + QPointF(r * qCos(a0), r * qSin(a0));
    const QPointF to = c + QPointF(r * qCos(a1), r * qSin(a1));
    if (i == 0)
      gear.moveTo(from);
    else
      gear.lineTo(from);
    gear.lineTo(to);
  }
  gear.closeSubpath();
  gear.addEllipse(c, 4.5, 4.5);
  // With the odd-even rule the inner circle counts as outside, so the hub stays a transparent
  // hole.
  gear.setFillRule(Qt::OddEvenFill);
  p.setPen(QPen(QColor(70, 70, 90), 1));
  p.setBrush(QColor(150, 160, 185));
  p.drawPath(gear);
}

// The number is the key's place among the thirteen keys, not its toolbar position: save is picture
// 5 but stands at position 6. An unknown number gives a fully transparent picture.
QPixmap paintPicture(int picture) {
  QPixmap pm(kSize, kSize);
  // A new QPixmap has undefined content, so it is cleared before anything is drawn.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor navigate(40, 110, 190);
  switch (picture) {
    case 1:  // new: a sheet with a plus
      drawSheet(p);
      p.setPen(QPen(QColor(20, 150, 50), 3.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(22, 17), QPointF(22, 29));
      p.drawLine(QPointF(16, 23), QPointF(28, 23));
      break;
    case 2:  // edit: a sheet with a pencil
      drawSheet(p);
      p.setPen(QPen(QColor(210, 150, 30), 4.5, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(13, 27), QPointF(27, 13));
      p.setPen(QPen(QColor(60, 60, 60), 2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(11, 29), QPointF(13, 27));
      break;
    case 3:  // delete: a sheet crossed out
      drawSheet(p);
      p.setPen(QPen(QColor(200, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(9, 9), QPointF(26, 27));
      p.drawLine(QPointF(26, 9), QPointF(9, 27));
      break;
    case 4: {  // cancel: an arrow turning back
      QPainterPath arc;
      arc.moveTo(9, 14);
      arc.cubicTo(QPointF(14, 6), QPointF(28, 8), QPointF(26, 20));
      arc.cubicTo(QPointF(25, 26), QPointF(18, 28), QPointF(13, 26));
      p.setPen(QPen(QColor(220, 110, 20), 3.5, Qt::SolidLine, Qt::RoundCap));
      // The curve is open, and a brush would fill the area between it and the straight line
      // joining its ends.
      p.setBrush(Qt::NoBrush);
      p.drawPath(arc);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(220, 110, 20));
      p.drawPolygon(QPolygonF({QPointF(4, 8), QPointF(14, 10), QPointF(7, 18)}));
      break;
    }
    case 5:  // save: a disk
      p.setPen(QPen(QColor(30, 50, 110), 1.2));
      p.setBrush(QColor(50, 90, 180));
      p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(9, 4, 14, 9));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(8, 18, 16, 10));
      p.setBrush(QColor(30, 50, 110));
      p.drawRect(QRectF(18, 6, 3, 5));
      break;
    case 6:  // first
      // The bar covers x 6 to 9.5, just before the first tip at 10. The triangles span 10 to 21
      // and 17 to 28, overlapping so that both fit in the picture. The picture for last mirrors
      // this with its bar on the right.
      drawBar(p, 6, navigate);
      drawTriangle(p, 10, true, navigate);
      drawTriangle(p, 17, true, navigate);
      break;
    case 7:  // previous
      drawTriangle(p, 10, true, navigate);
      break;
    case 8:  // next
      drawTriangle(p, 22, false, navigate);
      break;
    case 9:  // last
      drawTriangle(p, 15, false, navigate);
      drawTriangle(p, 22, false, navigate);
      drawBar(p, 22.5, navigate);
      break;
    case 10:  // find: a magnifier
      // The handle comes first so that the lens, drawn over it, hides its rounded inner end.
      p.setPen(QPen(QColor(80, 60, 40), 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(19, 19), QPointF(28, 28));
      p.setPen(QPen(QColor(60, 60, 60), 2.5));
      p.setBrush(QColor(200, 230, 250));
      p.drawEllipse(QPointF(13, 13), 8.5, 8.5);
      break;
    case 11:  // print: a printer with a sheet
      p.setPen(QPen(QColor(80, 80, 80), 1.2));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(9, 3, 14, 10));
      p.setBrush(QColor(150, 150, 160));
      p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
      // This lower sheet is painted after the printer's body so that it seems to come out in front
      // of it.
      p.setBrush(Qt::white);
      p.drawRect(QRectF(8, 19, 16, 10));
      p.setPen(QPen(QColor(150, 150, 150), 1));
      p.drawLine(QPointF(11, 23), QPointF(21, 23));
      p.drawLine(QPointF(11, 26), QPointF(21, 26));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 180, 60));
      p.drawEllipse(QPointF(25, 15.5), 1.5, 1.5);
      break;
    case 12:  // settings: a gear
      drawGear(p);
      break;
    case 13: {  // close: a door with an arrow leaving it
      p.setPen(QPen(QColor(110, 70, 30), 1.2));
      p.setBrush(QColor(170, 110, 60));
      p.drawRect(QRectF(5, 3, 14, 26));
      p.setBrush(QColor(240, 220, 120));
      p.drawEllipse(QPointF(16, 17), 1.3, 1.3);
      p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(14, 16), QPointF(25, 16));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 30, 30));
      p.drawPolygon(QPolygonF({QPointF(30, 16), QPointF(23, 10), QPointF(23, 22)}));
      break;
    }
    default:
      break;
  }
  return pm;
}

}  // namespace

// The icon holds a single 32 pixel pixmap; QIcon scales it down when a button asks for a smaller
// size.
QIcon RecordToolbar::keyPicture(int picture) { return QIcon(paintPicture(picture)); }

RecordToolbar::RecordToolbar(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Toolbar1"));
  setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(1);
  const std::vector<ToolbarKey>& table = toolbarKeys();
  // Counts keys while the loop counts positions. The two drift apart by one at each separator, so
  // the table must hold exactly one entry for each position that is not a separator.
  size_t next = 0;
  for (int position = 1; position <= kToolbarPositions; ++position) {
    auto* a = new QAction(this);
    // Separators are stored too, so no slot is left empty and actionAt can return any position in
    // range.
    positions_[position - 1] = a;
    if (isSeparatorPosition(position)) {
      a->setSeparator(true);
      // The bar is a plain frame with a layout, which does not draw separator actions itself, so a
      // sunken line stands in the row instead.
      auto* line = new QFrame(this);
      line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
      row->addWidget(line);
      continue;
    }
    const ToolbarKey& k = table[next++];
    a->setObjectName(k.key);
    a->setText(k.caption);
    a->setToolTip(k.toolTip);
    // The counter has already moved on, which makes it the picture number counted from 1: save is
    // entry 4 of the table, the counter is 5, and picture 5 is the disk.
    a->setIcon(keyPicture(int(next)));
    // The button shows the caption without taking Alt + its letter: the window's key handler runs the key
    // through the same entry as a click, and only while the key is enabled.
    a->setIconText(QString(k.caption).remove(QLatin1Char('&')));
    auto* button = new QToolButton(this);
    button->setObjectName(k.key);
    // From here the button follows the action's text, picture, tool tip and enabled state.
    button->setDefaultAction(a);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(kSize, kSize));
    button->setAutoRaise(true);
    // A click leaves the keyboard focus in the field being edited, so the button itself causes no
    // focus change there.
    button->setFocusPolicy(Qt::NoFocus);
    row->addWidget(button);
    buttons_.push_back(button);
    const QString key = k.key;
    // The lambda keeps its own copy of the name. A disabled action does not emit triggered, so a
    // disabled key sends nothing.
    connect(a, &QAction::triggered, this, [this, key] { Q_EMIT keyClicked(key); });
  }
  // Takes up the spare width so that the buttons stay together at the left.
  row->addStretch(1);
  // Never so low that a caption is cut, even with the smallest pictures.
  const QMargins m = row->contentsMargins();
  const int chrome = frameWidth() * 2 + m.top() + m.bottom();
  // The size hint was measured with 32 pixel pictures, so that share is replaced by 16. If a
  // button wants 58 pixels, 42 remain, plus the frame and margins.
  setMinimumHeight(chrome + buttons_.front()->sizeHint().height() - kSize + kSmallestPicture);
}

int RecordToolbar::pictureSizeFor(int height) const {
  const QToolButton* sample = buttons_.front();
  const QMargins m = layout()->contentsMargins();
  const int room = height - frameWidth() * 2 - m.top() - m.bottom();
  // Taking off the current picture leaves the height of caption and padding, so the result does
  // not depend on the size in use now. With 20 pixels for these and 44 of room the picture becomes
  // 24; with 60 of room it is held at 32. The first button stands for the others.
  const int besidesPicture = sample->sizeHint().height() - sample->iconSize().height();
  return std::clamp(room - besidesPicture, kSmallestPicture, kSize);
}

void RecordToolbar::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  const int picture = pictureSizeFor(height());
  // A size is set only where it differs, so a change of width alone leaves the buttons untouched
  // and starts no new layout.
  for (QToolButton* button : buttons_)
    if (button->iconSize().height() != picture) button->setIconSize(QSize(picture, picture));
}

// Gives null for an unknown key name, so callers must test the result. Positions count from 1 and
// the array from 0.
QAction* RecordToolbar::action(const QString& key) const {
  const ToolbarKey* k = findToolbarKey(key);
  return k ? positions_[k->position - 1] : nullptr;
}

QAction* RecordToolbar::actionAt(int position) const {
  return position >= 1 && position <= kToolbarPositions ? positions_[position - 1] : nullptr;
}

// A position out of range is ignored. Disabling the action greys its button and stops its clicks
// in one step.
void RecordToolbar::setPositionEnabled(int position, bool enabled) {
  if (QAction* a = actionAt(position)) a->setEnabled(enabled);
}

// Reads the state last set on the action, unlike the free function of the same name in
// RecordPattern, which works out what the state should be. Out of range counts as disabled.
bool RecordToolbar::isPositionEnabled(int position) const {
  const QAction* a = actionAt(position);
  return a && a->isEnabled();
}

}  // namespace ganu::records
