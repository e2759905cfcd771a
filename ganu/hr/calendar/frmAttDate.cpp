/*
 * Draws fourteen days in two columns of labels and lets the user select, edit and page through
 * them by mouse or keyboard. BuildTwoWeeks computes cells_ from rules_ and the stored settings,
 * moves anchor_ and hands the cells to showCell; a new picker date, a turn or a pick in the
 * half-year calendar goes through it. editDay refreshes just the edited cell and the weekends.
 * rules_ has to be loaded before cells are built, since their colours come from it. The highlight
 * is not part of cells_: it lives in the background flag of the Lab boxes.
 */
#include "ganu/hr/calendar/frmAttDate.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/hr/attendance/frmAttHDaySet.h"
#include "ganu/hr/calendar/frmAttEdit.h"
#include "ganu/hr/calendar/frmAttpYear.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::calendar {

namespace {

// Monday comes first because cell i stands for mondayOf(anchor) plus i days, so i % 7 picks the
// name: cell 9 is a Wednesday.
const char* const kWeekdays[7] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
const QColor kHighlight(192, 255, 255);

void paintText(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

// The fill flag alone decides whether the colour is seen; the palette is set either way. editDay
// reads the same flag back to learn which boxes were lit.
void paintBox(QLabel* box, bool highlighted) {
  box->setAutoFillBackground(highlighted);
  QPalette p = box->palette();
  p.setColor(QPalette::Window, kHighlight);
  box->setPalette(p);
}

}  // namespace

frmAttDate::frmAttDate(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmAttDate"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowTitle(QStringLiteral("出勤日曆編輯") + QStringLiteral(" [") + session().gUserName + QStringLiteral("]"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(11760, dpi), platform::twipsToPixels(8160, dpi));
  DTPicker1 = placeChild<QDateEdit>(this, QStringLiteral("DTPicker1"), at(120, 120, 1800, 360));
  DTPicker1->setCalendarPopup(true);
  DTPicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(2160, 120, 1680, 360), QStringLiteral("半 年 曆 (&Y)"));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), at(3960, 120, 2400, 360), QStringLiteral("休假日及工時設定(&S)"));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), at(6480, 120, 1680, 360), QStringLiteral("離       開 (&X)"));
  Image1 = placeChild<QToolButton>(this, QStringLiteral("Image1"), at(120, 600, 360, 360));
  Image1->setArrowType(Qt::LeftArrow);
  Image1->setToolTip(QStringLiteral("按此圖形翻至上週"));
  Image1->setFocusPolicy(Qt::NoFocus);
  Image2 = placeChild<QToolButton>(this, QStringLiteral("Image2"), at(11280, 600, 360, 360));
  Image2->setArrowType(Qt::RightArrow);
  Image2->setToolTip(QStringLiteral("按此圖形翻至下週"));
  Image2->setFocusPolicy(Qt::NoFocus);
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), at(600, 600, 5160, 360));
  Label2 = placeChild<QLabel>(this, QStringLiteral("Label2"), at(6000, 600, 5160, 360));
  for (QLabel* heading : {Label1, Label2}) {
    heading->setAutoFillBackground(true);
    QPalette p = heading->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    heading->setPalette(p);
    heading->setAlignment(Qt::AlignCenter);
  }
  // Cells 0 to 6 fill the left column and 7 to 13 the right, one row every 990 twips: cell 9 sits
  // at left 5940, top 1080 + 2 * 990 = 3060.
  for (int i = 0; i < 14; ++i) {
    const int left = i < 7 ? 120 : 5940;
    const int top = 1080 + (i % 7) * 990;
    Week[size_t(i)] = placeChild<QLabel>(this, QStringLiteral("Week%1").arg(i), at(left, top, 900, 270),
                                         QString::fromUtf8(kWeekdays[i % 7]));
    DayNum[size_t(i)] = placeChild<QLabel>(this, QStringLiteral("DayNum%1").arg(i), at(left, top + 270, 900, 420));
    QFont big = DayNum[size_t(i)]->font();
    big.setPointSize(16);
    big.setBold(true);
    DayNum[size_t(i)]->setFont(big);
    FSDayTxt[size_t(i)] = placeChild<QLabel>(this, QStringLiteral("FSDayTxt%1").arg(i), at(left, top + 690, 900, 270));
    FSDayTxt[size_t(i)]->setAlignment(Qt::AlignCenter);
    FSDayTxt[size_t(i)]->setAutoFillBackground(true);
    QPalette white = FSDayTxt[size_t(i)]->palette();
    white.setColor(QPalette::Window, Qt::white);
    FSDayTxt[size_t(i)]->setPalette(white);
    FSDayTxt[size_t(i)]->hide();
    Lab[size_t(i)] = placeChild<QLabel>(this, QStringLiteral("Lab%1").arg(i), at(left + 960, top, 4620, 930));
    Lab[size_t(i)]->setFrameStyle(QFrame::Box | QFrame::Plain);
    Lab[size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lab[size_t(i)]->setFocusPolicy(Qt::StrongFocus);
    // A QLabel has no click signal, so eventFilter handles mouse and keys for the boxes; the focus
    // policy set above is what lets them receive keys.
    Lab[size_t(i)]->installEventFilter(this);
    Lab2[size_t(i)] = placeChild<QLabel>(this, QStringLiteral("Lab2%1").arg(i), at(left + 3360, top + 30, 1200, 870));
    Lab2[size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lab2[size_t(i)]->setWordWrap(true);
    // The note lies over the right end of the Lab box as its sibling; without this it would catch
    // the clicks meant for the box.
    Lab2[size_t(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
    paintText(Lab2[size_t(i)], QColor(128, 0, 128));
  }
  for (int i = 0; i + 1 < 14; ++i) setTabOrder(Lab[size_t(i)], Lab[size_t(i + 1)]);

  connect(Command1, &QPushButton::clicked, this, &frmAttDate::openHalfYear);
  connect(Command2, &QPushButton::clicked, this, &frmAttDate::openParameters);
  connect(Command3, &QPushButton::clicked, this, &QWidget::close);
  connect(Image1, &QToolButton::clicked, this, [this] { turn(-14); });
  connect(Image2, &QToolButton::clicked, this, [this] { turn(14); });
  fitCaptions(this);
  closeOnEscape(this);

  const QDate today = platform::clock().today();
  // What it shows is its opening read: a file held says so once, and it does not open.
  platform::openingRead(*this, [&] {
    platform::readSayingFailures(*this, [&] { rules_ = attendance::LoadDayRules(rules_); },
                                 [](const std::exception& e) { platform::showError(e); });
    // The picker gets its date before dateChanged is connected, so the opening build runs once,
    // through the direct call that follows.
    DTPicker1->setDate(today);
    BuildTwoWeeks(today);
  });
  connect(DTPicker1, &QDateEdit::dateChanged, this, [this](const QDate& d) { BuildTwoWeeks(d); });
}

// The full set of cells is computed before anything is assigned, so a setting read that throws
// leaves cells_, anchor_ and the labels on the former two weeks. An invalid date is ignored. A
// successful build also drops the selection, as showCell lights today's box only.
void frmAttDate::BuildTwoWeeks(const QDate& date) {
  if (!date.isValid()) return;
  platform::readSayingFailures(*this, [&] {
    const QDate today = platform::clock().today();
    cells_ = buildTwoWeeks(rules_, date, today, [](const QDate& d) { return readDaySetting(d); });
    anchor_ = date;
    for (int i = 0; i < 14; ++i) showCell(i);
    Label1->setText(leftHeading(date));
    Label2->setText(rightHeading(date));
  }, [&](const std::exception& e) {
    platform::showError(e);
  });
}

void frmAttDate::showCell(int i) {
  const DayCell& c = cells_[size_t(i)];
  DayNum[size_t(i)]->setText(QString::number(c.date.day()));
  DayNum[size_t(i)]->setToolTip(FormatDispDate(c.date));
  FSDayTxt[size_t(i)]->setText(c.mark);
  // The mark has a white ground of its own, so an empty one would show as a blank strip if it
  // stayed visible.
  FSDayTxt[size_t(i)]->setVisible(!c.mark.isEmpty());
  for (QLabel* l : {Week[size_t(i)], DayNum[size_t(i)], FSDayTxt[size_t(i)]}) paintText(l, c.colour);
  Lab[size_t(i)]->setText(c.periods);
  Lab2[size_t(i)]->setText(c.note);
  paintBox(Lab[size_t(i)], c.today);
}

// Lights box i and clears the other thirteen, today's included. cells_ keeps its today flag, so
// the next build moves the highlight back.
void frmAttDate::selectCell(int i) {
  for (int j = 0; j < 14; ++j) paintBox(Lab[size_t(j)], j == i);
  Lab2[size_t(i)]->raise();
}

void frmAttDate::editDay(int i) {
  {
    frmAttEdit dialog(this);
    dialog.setEditDate(cells_[size_t(i)].date);
    // The dialog's result is not looked at: the cell is read again after a cancel too.
    dialog.exec();
  }
  try {
    // The boxes keep their backgrounds; the cell and the weekend colours are read again.
    std::array<bool, 14> lit{};
    // showCell paints a box by its today flag and would lose the selection, so the flags are saved
    // here and put back after the cells are shown.
    for (size_t j = 0; j < 14; ++j) lit[j] = Lab[j]->autoFillBackground();
    const QDate d = cells_[size_t(i)].date;
    cells_[size_t(i)] = makeCell(rules_, d, platform::clock().today(), readDaySetting(d));
    // makeCell knows nothing of the weekend colours; without this pass an edited Saturday or
    // Sunday would come back without them.
    colourWeekends(rules_, cells_);
    // The pass works on all four weekend cells, so they are shown again with the edited one. When
    // i is itself 5, 6, 12 or 13 it is shown twice, with the same result.
    for (int j : {i, 5, 6, 12, 13}) showCell(j);
    for (size_t j = 0; j < 14; ++j) paintBox(Lab[j], lit[j]);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

void frmAttDate::openHalfYear() {
  frmAttpYear dialog(this);
  dialog.setYmrDate(anchor_);
  dialog.exec();
  // YND is 1 only after a pick; closing the calendar in another way leaves the view as it is.
  if (dialog.ynd() == 1) BuildTwoWeeks(dialog.ymrDate());
}

void frmAttDate::openParameters() {
  attendance::openWorkParameters(this);
  try {
    // The rules are renewed before the build that colours cells with them. A failed load is shown,
    // and the two weeks are still built.
    rules_ = attendance::LoadDayRules(rules_);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
  BuildTwoWeeks(DTPicker1->date());
}

void frmAttDate::turn(int days) {
  const QDate next = anchor_.addDays(days);
  BuildTwoWeeks(next);
  // setDate would emit dateChanged and build the same two weeks a second time.
  const QSignalBlocker quiet(DTPicker1);
  DTPicker1->setDate(next);
}

void frmAttDate::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The anchor lies in the week that starts the view, so its box is in the left column: a
  // Wednesday gives cell 2. There is no anchor until a build has succeeded.
  if (anchor_.isValid()) Lab[size_t(anchorCell(anchor_))]->setFocus();
}

// Returning true keeps an event from the label. A plain press is passed on after selecting. A
// double-click arrives after its first press, so the box is already lit when the dialog opens.
bool frmAttDate::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 14; ++i) {
    if (watched != Lab[size_t(i)]) continue;
    if (event->type() == QEvent::MouseButtonPress) {
      selectCell(i);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      editDay(i);
      return true;
    } else if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          editDay(i);
          return true;
        case Qt::Key_Space:
          selectCell(i);
          return true;
        case Qt::Key_Down:
          // Up and Down follow the dates, so Down on cell 6 goes to cell 7 at the top of the right
          // column. Only the focus moves; Space or a click moves the highlight.
          if (i + 1 < 14) Lab[size_t(i + 1)]->setFocus();
          return true;
        case Qt::Key_Up:
          if (i > 0) Lab[size_t(i - 1)]->setFocus();
          return true;
        case Qt::Key_Right:
          // Seven cells on is the same weekday one week later: from cell 3 to cell 10. At the edge
          // the key is swallowed and nothing moves.
          if (i < 7) Lab[size_t(i + 7)]->setFocus();
          return true;
        case Qt::Key_Left:
          if (i >= 7) Lab[size_t(i - 7)]->setFocus();
          return true;
        case Qt::Key_PageUp:
          turn(-14);
          return true;
        case Qt::Key_PageDown:
          turn(14);
          return true;
        default:
          break;
      }
    }
    break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace ganu::calendar
