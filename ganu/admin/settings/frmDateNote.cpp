/*
 * Shows and edits two weeks of day notes, one small grid for each day. A date from the picker, the
 * arrow buttons or the half-year dialog goes to fillFortnight, which sets base_ and monday_, reads
 * the notes of each box and then paints the weekly rest over the holiday colours. boxDate derives
 * a box's day from monday_, so box k and its date stay in step. boxLines gathers the grids' text
 * for both save and print, after open cell editors are committed. loadMarks must run before the
 * boxes are filled, because fillBox takes the holidays from marks_.
 */
#include "ganu/admin/settings/frmDateNote.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include "ganu/admin/settings/RptDateNote.h"
#include "ganu/admin/settings/frmDateNoteTxt.h"
#include "ganu/core/CaptionFit.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/SettingsCatalogue.h"
#include "platform/errors/ErrorText.h"
#include "platform/errors/NumberedError.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::admin::settings {

namespace {

// Tops of the seven day rows in twips, Monday first. Boxes k and k + 7 share a row: box 9 takes
// kTops[2], 2770, in the right half.
const int kTops[] = {920, 1840, 2770, 3700, 4630, 5560, 6490};
const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);

void setColour(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

// Republic of China year, counted from 1911: 5 March 2025 gives 114/03/05.
QString rocDay(const QDate& d) {
  return QString::number(d.year() - 1911) + QLatin1Char('/') + d.toString(QStringLiteral("MM/dd"));
}

}  // namespace

frmDateNote::frmDateNote(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmDateNote"));
  setWindowTitle(QStringLiteral("行事曆編輯 [") + session().gUserName + QLatin1Char(']'));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(9420, dpi), platform::twipsToPixels(7560, dpi));

  DTPicker1 = placeChild<QDateEdit>(this, QStringLiteral("DTPicker1"), at(120, 120, 1560, 360));
  DTPicker1->setCalendarPopup(true);
  DTPicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  Image1 = placePictureButton(this, QStringLiteral("Image1"), at(1740, 120, 420, 360), QStyle::SP_ArrowLeft,
                              QStringLiteral("按此圖形翻至上週 (Alt+←)"));
  Image2 = placePictureButton(this, QStringLiteral("Image2"), at(2200, 120, 420, 360), QStyle::SP_ArrowRight,
                              QStringLiteral("按此圖形翻至下週 (Alt+→)"));
  Image1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
  Image2->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
  Command5 = placeChild<QPushButton>(this, QStringLiteral("Command5"), at(2700, 120, 1150, 360), QStringLiteral("列印 (&P)"));
  Command4 = placeChild<QPushButton>(this, QStringLiteral("Command4"), at(3900, 120, 1150, 360), QStringLiteral("儲  存 (&S)"));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), at(5100, 120, 1250, 360), QStringLiteral("半年曆 (&Y)"));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(6400, 120, 1800, 360), QStringLiteral("休假日及工時設定"));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), at(8250, 120, 1100, 360), QStringLiteral("離  開 (&X)"));
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), at(120, 560, 4900, 300));
  Label2 = placeChild<QLabel>(this, QStringLiteral("Label2"), at(5150, 560, 4200, 300));
  setColour(Label1, QColor(0, 0, 128));
  setColour(Label2, QColor(0, 0, 128));

  // Read before the loop because layOutGrid picks one or two columns by it. The format then stays
  // fixed for the life of the window, even if the setting changes meanwhile.
  timeFormat_ = text::readNumber(readSetting(QStringLiteral("Sys"), QStringLiteral("DateNoteType"))) != 0;
  QWidget* previous = Command2;
  for (int k = 0; k < 14; ++k) {
    const int left = k < 7 ? 1110 : 6140;
    const int top = kTops[k % 7];
    const QString index = QString::number(k);
    // The frame label is made before the other parts of its box, so they lie on top of it: Qt
    // stacks later siblings above earlier ones.
    Lab[size_t(k)] = placeChild<QLabel>(this, QStringLiteral("Lab_") + index, at(left - 1020, top - 30, 4000, 900));
    Lab[size_t(k)]->setFrameShape(QFrame::Box);
    Week[size_t(k)] = placeChild<QLabel>(this, QStringLiteral("Week_") + index, at(left - 990, top, 900, 255),
                                         weekdayCaption(k));
    DayNum[size_t(k)] = placeChild<QLabel>(this, QStringLiteral("DayNum_") + index, at(left - 990, top + 270, 900, 300));
    FSDayTxt[size_t(k)] = placeChild<QLabel>(this, QStringLiteral("FSDayTxt_") + index, at(left - 990, top + 585, 900, 255));
    FSDayTxt[size_t(k)]->setAutoFillBackground(true);
    FSDayTxt[size_t(k)]->setStyleSheet(QStringLiteral("background: white"));
    auto* g = placeChild<grid::FlexGrid>(this, QStringLiteral("fa_") + index, at(left, top, 2970, 840));
    fa[size_t(k)] = g;
    layOutGrid(g);
    g->setTabLeavesGrid(true);
    g->onAfterEdit = [this, k](int row, int col) { afterEdit(k, row, col); };
    g->onDblClick = [this, k] { editNote(k); };
    setTabOrder(previous, g);
    previous = g;
  }

  connect(DTPicker1, &QDateEdit::dateChanged, this, [this](const QDate& d) { fillFortnight(d); });
  connect(Image1, &QPushButton::clicked, this, [this] { turn(-14); });
  connect(Image2, &QPushButton::clicked, this, [this] { turn(14); });
  connect(Command4, &QPushButton::clicked, this, [this] { save(); });
  connect(Command5, &QPushButton::clicked, this, [this] { print(); });
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
  // Both dialogs are opened by name, so a button stays disabled when its window is not registered.
  Command3->setEnabled(isWindowRegistered(QStringLiteral("frmAttpYear")));
  Command1->setEnabled(isWindowRegistered(QStringLiteral("frmAttHDaySet")));
  connect(Command3, &QPushButton::clicked, this, [this] {
    // The base day goes in as the property YmrDate and the chosen day comes back in the same one.
    // YND equal to 1 marks a choice; anything else leaves the fortnight as it is.
    const auto year = runDialogByName(QStringLiteral("frmAttpYear"), {{"YmrDate", base_}});
    if (year && year->property("YND").toInt() == 1) fillFortnight(year->property("YmrDate").toDate());
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    runDialogByName(QStringLiteral("frmAttHDaySet"));
    // The dialog may have changed the holidays or the rest rule, so the marks are read again
    // before the boxes that show them.
    loadMarks();
    fillFortnight(DTPicker1->date());
  });
  closeOnEscape(this);

  // The rules of the days and the first fortnight are the window's opening read: a file held says so once, and the
  // window does not open.
  {
    platform::openingRead(*this, [this] {
      loadMarks();
      // Without the blocker setDate would emit dateChanged and fill the fortnight a second time.
      const QSignalBlocker quiet(DTPicker1);
      DTPicker1->setDate(platform::clock().today());
      fillFortnight(platform::clock().today());
    });
  }
  fitCaptions(this);
}

// The grids are child widgets, deleted by QWidget's destructor after this class's own members are
// gone. Their hooks capture this, so they are cut first.
frmDateNote::~frmDateNote() {
  for (grid::FlexGrid* g : fa) g->clearHooks();
}

// Three rows is the least a box holds; fillBox and afterEdit add more. The widths come to 2940
// twips in both formats (525 + 2415 with times).
void frmDateNote::layOutGrid(grid::FlexGrid* g) {
  g->setFixedRows(0);
  g->setFixedCols(0);
  g->setCols(timeFormat_ ? 2 : 1);
  g->setRows(3);
  if (timeFormat_) {
    g->setColWidth(0, 525);
    g->setColWidth(1, 2415);
    g->setColAlignment(0, grid::Align::Center);
    g->setColAlignment(1, grid::Align::Left);
  } else {
    g->setColWidth(0, 2940);
    g->setColAlignment(0, grid::Align::Left);
  }
}

void frmDateNote::readShowingErrors(const std::function<void()>& read) {
  runShowingErrors(*this, read);
}

void frmDateNote::loadMarks() {
  readShowingErrors([&] {
    DiaryMarks marks = loadDiaryMarks();
    // A missing rule row leaves the rule as it was.
    if (!marks.weeklyRest) marks.weeklyRest = marks_.weeklyRest;
    // Assigned after the read has succeeded, so a failure leaves the earlier marks in use.
    marks_ = std::move(marks);
  });
}

void frmDateNote::fillFortnight(const QDate& date) {
  if (!date.isValid()) return;
  base_ = date;
  monday_ = fortnightStart(date);
  const int b = baseBox(date);
  // The base day's box is read first, then those before it going back, then those after it. With b
  // = 9 the order is 9, 8 down to 0, then 10 to 13.
  std::vector<int> order = {b};
  for (int k = b - 1; k >= 0; --k) order.push_back(k);
  for (int k = b + 1; k < 14; ++k) order.push_back(k);
  readShowingErrors([&] {
    for (int k : order) fillBox(k);
  });
  // Has to follow fillBox, which colours the labels by holiday alone; the weekly rest then
  // overrides that on the weekend boxes.
  paintWeeklyRest();
  Label1->setText(weekHeading(base_, boxDate(0), boxDate(0)));
  Label2->setText(weekHeading(base_, boxDate(13), boxDate(7)));
}

void frmDateNote::fillBox(int k) {
  const QDate e = boxDate(k);
  grid::FlexGrid* g = fa[size_t(k)];
  DayNum[size_t(k)]->setText(QString::number(e.day()));
  const bool today = e == platform::clock().today();
  // The grid carries the day's shade, the frame behind it the lighter one.
  // The current line is marked only in the box being typed in.
  g->setStyleSheet((today ? QStringLiteral("QTableView { background: rgb(255, 104, 180); }")
                          : QStringLiteral("QTableView { background: rgb(89, 255, 255); }")) +
                   QStringLiteral(" QTableView:!focus { selection-background-color: transparent; selection-color: black; }"));
  Lab[size_t(k)]->setStyleSheet(today ? QStringLiteral("QLabel { background: rgb(255, 206, 231); }")
                                      : QStringLiteral("QLabel { background: rgb(200, 255, 255); }"));
  // A holiday turns the day's labels red. Without one the name label is hidden and the others go
  // back to black, which also undoes the colours of the fortnight shown before.
  const QString holiday = marks_.holidayOf(e);
  FSDayTxt[size_t(k)]->setVisible(!holiday.isEmpty());
  FSDayTxt[size_t(k)]->setText(holiday);
  for (QLabel* l : {FSDayTxt[size_t(k)], DayNum[size_t(k)], Week[size_t(k)]}) setColour(l, holiday.isEmpty() ? kBlack : kRed);
  const QString tip = rocDay(e);
  g->setToolTip(tip);
  const std::vector<DiaryLine> lines = loadDayNotes(e);
  // One note still gives three rows, five notes give five. Every cell is then emptied, since text
  // left from the previous day would otherwise be gathered by boxLines and saved under this one.
  g->setRows(std::max(3, int(lines.size())));
  for (int i = 0; i < g->Rows(); ++i)
    for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(i, c, QString());
  for (size_t i = 0; i < lines.size(); ++i) {
    if (timeFormat_) {
      g->setTextMatrix(int(i), 0, lines[i].time);
      g->setTextMatrix(int(i), 1, lines[i].note);
    } else {
      g->setTextMatrix(int(i), 0, lines[i].note);
    }
  }
  DayNum[size_t(k)]->setToolTip(tip);
}

void frmDateNote::paintWeeklyRest() {
  if (!marks_.weeklyRest) return;
  // Box 0 is a Monday, so these are the Saturdays and Sundays of both weeks. Unchanged keeps the
  // holiday colour that fillBox gave.
  for (int k : {5, 6, 12, 13}) {
    const DayColour colour = weeklyRestColour(*marks_.weeklyRest, boxDate(k));
    if (colour == DayColour::Unchanged) continue;
    const QColor c = colour == DayColour::Off ? kRed : colour == DayColour::Half ? kBlue : kBlack;
    for (QLabel* l : {Week[size_t(k)], FSDayTxt[size_t(k)], DayNum[size_t(k)]}) setColour(l, c);
  }
}

// Runs after an edit in either column, so typing a note also checks the time of its row. A text
// that heldTime refuses stays in the cell and no row is added. An accepted edit in the last row
// appends an empty one: with three rows, editing row 2 makes a fourth.
void frmDateNote::afterEdit(int k, int row, int) {
  if (!timeFormat_) return;
  grid::FlexGrid* g = fa[size_t(k)];
  const std::optional<QString> time = heldTime(g->TextMatrix(row, 0), platform::clock().now().time());
  if (!time) {
    platform::inform(QStringLiteral("13 型態不符合"), QStringLiteral("錯誤"));
    return;
  }
  g->setTextMatrix(row, 0, *time);
  if (row == g->Rows() - 1) g->setRows(g->Rows() + 1);
}

void frmDateNote::editNote(int k) {
  grid::FlexGrid* g = fa[size_t(k)];
  const int noteCol = timeFormat_ ? 1 : 0;
  // Only a double click on the note column opens the editor; the time is typed in the grid itself.
  if (g->Col() != noteCol || g->Row() < 0) return;
  frmDateNoteTxt editor(this);
  editor.sTxtm2 = g->TextMatrix(g->Row(), noteCol);
  editor.sTxtm3 = rocDay(boxDate(k));
  if (timeFormat_) editor.sTxtm4 = g->TextMatrix(g->Row(), 0);
  editor.exec();
  // An empty note, whether from cancelling or from confirming an emptied box, leaves the line
  // untouched, its time included.
  if (editor.sTxtm2.isEmpty()) return;
  if (timeFormat_) g->setTextMatrix(g->Row(), 0, editor.sTxtm4);
  g->setTextMatrix(g->Row(), noteCol, editor.sTxtm2);
}

// Rows without text are passed on too, so an entry's position equals its grid row. In the plain
// format the time is an empty string.
Fortnight frmDateNote::boxLines() const {
  Fortnight boxes;
  for (int k = 0; k < 14; ++k) {
    const grid::FlexGrid* g = fa[size_t(k)];
    for (int j = 0; j < g->Rows(); ++j)
      boxes[size_t(k)].push_back(timeFormat_ ? DiaryLine{g->TextMatrix(j, 0), g->TextMatrix(j, 1)}
                                             : DiaryLine{QString(), g->TextMatrix(j, 0)});
  }
  return boxes;
}

bool frmDateNote::save() {
  // A cell still being typed in has not reached the grid's text yet; without this its last edit
  // would be missing from boxLines.
  for (grid::FlexGrid* g : fa) g->commitEditor();
  const Fortnight boxes = boxLines();
  try {
    return runShowingErrors([&] { saveFortnight(monday_, boxes, timeFormat_, platform::clock().now().time()); });
  } catch (const DiaryLineError& e) {
    // The message names the place, for example "114/03/05 第 2 行：" and then the reason; the window
    // keeps what was typed.
    platform::inform(rocDay(e.day) + QStringLiteral(" 第 %1 行：").arg(e.line) + e.reason, QStringLiteral("錯誤"));
    return false;
  }
}

// Prints what the boxes hold at this moment, whether it has been saved or not.
bool frmDateNote::print() {
  for (grid::FlexGrid* g : fa) g->commitEditor();
  return printDiary(monday_, boxLines(), timeFormat_, Label1->text() + QStringLiteral(" ~ ") + Label2->text(), this);
}

// Moving by 14 days keeps the weekday of the base day. fillFortnight sets base_ first; the picker
// then follows with its signal blocked, so the boxes are not read twice.
void frmDateNote::turn(int days) {
  fillFortnight(base_.addDays(days));
  const QSignalBlocker quiet(DTPicker1);
  DTPicker1->setDate(base_);
}

}  // namespace ganu::admin::settings
