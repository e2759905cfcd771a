/*
 * Edits yearly target figures, twelve months and a year row, for one entry of a list at a time;
 * the TargetTwin passed in supplies the list query, captions, setting key and lock function.
 * Choosing a row, pressing Enter in the year box, stepping the year or a quick search all lead to
 * loadTargets, which fills the grid and notes the code and year it read. save writes the grid back
 * under that noted pair, not under what the list or year box shows at the moment. Editing and
 * saving depend on a lock taken at opening and given up in done or the destructor.
 */
#include "ganu/master/staff/frmTargets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/UsageLog.h"
#include "ganu/core/WindowParts.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::staff {

using text::u;

namespace {
// A figure typed keeps its text; one that is no number counts, and is stored, as 0.
const text::NonNumberRule kTypedFigure = text::NonNumberRule::keptAs(0);

// The record part of the lock key. Acquire and release must pass the same function and record, or
// the lock taken is not the one given back.
const QString kWholeWindow = QStringLiteral("A");
// Thirteen labels for grid rows 1 to 13; the last, at index 12, names the year row.
const char* const kMonths[] = {"一月", "二月", "三月", "四月",   "五月",   "六月",  "七月",
                               "八月", "九月", "十月", "十一月", "十二月", "年度"};

}  // namespace

// The twin is held by reference, not copied, so it must outlive the window; the destructor still
// reads it.
frmTargets::frmTargets(const TargetTwin& twin, QWidget* parent) : QDialog(parent), twin_(twin) {
  setObjectName(twin.windowName);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  setWindowTitle(twin.caption + u(" [") + session().gUserName + u("]"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(10200, dpi), platform::twipsToPixels(6600, dpi));
  Label1 = placeChild<QLabel>(this, u("Label1"), at(120, 150, 1100, 300), u("設定年度："));
  Text1 = placeChild<QLineEdit>(this, u("Text1"), at(1260, 120, 900, 330));
  Text1->setToolTip(u("輸入年度後請按<Enter>取得績效資料"));
  // The year's up-down arrows.
  UpDownUp = placeChild<QToolButton>(this, u("UpDown1Up"), at(2190, 120, 300, 165));
  UpDownUp->setArrowType(Qt::UpArrow);
  UpDownDown = placeChild<QToolButton>(this, u("UpDown1Down"), at(2190, 285, 300, 165));
  UpDownDown->setArrowType(Qt::DownArrow);
  fa2 = placeChild<grid::FlexGrid>(this, u("fa2"), at(120, 540, 3400, 4860));
  placeChild<QLabel>(this, u("Label2"), at(120, 5520, 700, 300), u("速查："));
  Text2 = placeChild<QLineEdit>(this, u("Text2"), at(840, 5490, 1300, 330));
  Text2->setToolTip(u("編號速查"));
  Text3 = placeChild<QLineEdit>(this, u("Text3"), at(2220, 5490, 1300, 330));
  Text3->setToolTip(twin.nameHeading + u("速查"));
  fa = placeChild<grid::FlexGrid>(this, u("fa"), at(3660, 120, 6420, 5100));
  const char* const buttons[] = {"載入績效", "存    檔", "存 檔 離 開", "離    開"};
  QPushButton** slots[] = {&Command4, &Command1, &Command2, &Command3};
  const char* const names[] = {"Command4", "Command1", "Command2", "Command3"};
  // Without setAutoDefault(false), Enter in one of the quick-search boxes would make the dialog
  // click a button, since push buttons in a QDialog are auto-default.
  for (int i = 0; i < 4; ++i) {
    *slots[i] = placeChild<QPushButton>(this, u(names[i]), at(3660 + 1620 * i, 5340, 1500, 420), u(buttons[i]));
    (*slots[i])->setAutoDefault(false);
  }
  Check1 = placeChild<QCheckBox>(this, u("Check1"), at(3660, 5880, 3600, 330), u("自動加總年度績效"));

  Check1->setChecked(text::readNumber(platform::GetSetting(u("Settings"), twin.settingKey, u("0"))) != 0);
  setupGrids();
  // The order counts: loadTargets reads the selected list row and the year box, so the list is
  // filled and the current year entered before it runs.
  fillList();
  Text1->setText(RocYear(platform::clock().today()));
  loadTargets();
  // If the lock is refused, the grid stays read-only and Command1 is disabled, while browsing
  // through years and entries still works.
  lockHeld_ = AcquireDocLock(twin.function, kWholeWindow);
  fa->setEditable(lockHeld_ ? grid::EditMode::KeyboardMouse : grid::EditMode::None);
  Command1->setEnabled(lockHeld_);

  Text1->installEventFilter(this);
  connect(UpDownUp, &QToolButton::clicked, this, [this] { stepYear(true); });
  connect(UpDownDown, &QToolButton::clicked, this, [this] { stepYear(false); });
  connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) { quickSearch(ListCode, t); });
  connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { quickSearch(ListName, t); });
  connect(Command1, &QPushButton::clicked, this, &frmTargets::save);
  // Without the lock there is nothing to store, so the button simply closes the window.
  connect(Command2, &QPushButton::clicked, this, [this] {
    // A failed save keeps the window open with what is on screen.
    if (!lockHeld_ || save()) close();
  });
  connect(Command3, &QPushButton::clicked, this, &QWidget::close);
  connect(Command4, &QPushButton::clicked, this, &frmTargets::loadTargets);
  for (int c = FigTarget; c < FigCols; ++c) fa->setColNumberRule(c, kTypedFigure);
  fa->onAfterEdit = [this](int, int) { afterEdit(); };
  fa2->onClick = [this] { loadTargets(); };
}

// Covers a window destroyed without passing through done; after done the flag is false and nothing
// is released twice.
frmTargets::~frmTargets() {
  if (lockHeld_) ReleaseDocLock(twin_.function, kWholeWindow);
}

void frmTargets::setupGrids() {
  fa->setCols(FigCols);
  // One header row, twelve months and the year row.
  fa->setRows(14);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  const char* const headings[] = {"月份", "責任額", "達成率", "責任毛利", "達成率"};
  const int widths[] = {1000, 1400, 1000, 1400, 1000};
  for (int c = FigMonth; c < FigCols; ++c) {
    fa->setTextMatrix(0, c, u(headings[c]));
    fa->setColWidth(c, widths[c]);
    fa->setColAlignment(c, c == FigMonth ? grid::Align::Left : grid::Align::Right);
    if (c > FigMonth) fa->setColDataType(c, grid::ColType::Number);
  }
  for (int r = 1; r <= 13; ++r) fa->setTextMatrix(r, FigMonth, u(kMonths[r - 1]));
  fa->setEditable(grid::EditMode::None);

  fa2->setCols(ListCols);
  fa2->setFixedRows(1);
  fa2->setFixedCols(1);
  fa2->setEditable(grid::EditMode::None);
  fa2->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// The twin's query must return the code as its first field and the name as its second. Selecting
// row 1 gives the first loadTargets a record to read.
void frmTargets::fillList() {
  const db::Recordset r = openConnection(&Session::gConnMaster).query(twin_.listSql);
  fa2->setRows(r.rowCount() + 1);
  const QString headings[] = {QString(), u("編號"), twin_.nameHeading};
  const int widths[] = {300, 1450, 1380};
  for (int c = ListNo; c < ListCols; ++c) {
    fa2->setTextMatrix(0, c, headings[c]);
    fa2->setColWidth(c, widths[c]);
    fa2->setColAlignment(c, grid::Align::Left);
  }
  for (int i = 0; i < r.rowCount(); ++i) {
    fa2->setTextMatrix(i + 1, ListCode, NzStr(r.value(i, 0)));
    fa2->setTextMatrix(i + 1, ListName, NzStr(r.value(i, 1)));
  }
  if (r.rowCount() > 0) fa2->select(1, ListCode);
}

void frmTargets::loadTargets() {
  // Only the header is there, so there is no record to load.
  if (fa2->Rows() < 2) {
    platform::inform(twin_.emptyText, twin_.emptyTitle);
    return;
  }
  // A current row of 0 or below, the header or no selection, falls back to the first entry.
  const int row = std::max(1, fa2->Row());
  const QString code = fa2->TextMatrix(row, ListCode);
  const int year = text::clampToInt<int>(text::readNumber(Text1->text()));
  // The figures of the record chosen are read before anything on screen changes: a read that fails leaves the
  // record loaded before, its figures, and its row and year chosen again, so that a save never stores the emptied
  // grid under a record that was never read.
  TargetFigures figures{};
  try {
    // The namespace is spelled out because the member function of the same name hides the free
    // one.
    figures = staff::loadTargets(twin_, code, year);
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), u("錯誤"));
    // When the very first read fails there is no earlier record to return to; loaded_ stays false
    // and save refuses.
    if (!loaded_) return;
    for (int r = 1; r < fa2->Rows(); ++r)
      if (fa2->TextMatrix(r, ListCode) == loadedCode_) {
        fa2->select(r, ListCode);
        break;
      }
    Text1->setText(rocYearText(loadedYear_));
    return;
  }
  showFigures(figures);
  // Set only after a successful read, so these three always describe the figures in the grid.
  loadedCode_ = code;
  loadedYear_ = year;
  loaded_ = true;
}

// Array indices count from 0, grid rows from 1 below the header: figures[2][2], March's 責任毛利, goes
// to row 3, column FigMargin.
void frmTargets::showFigures(const TargetFigures& figures) {
  for (int m = 0; m < 13; ++m)
    for (int c = 0; c < 4; ++c) fa->setTextMatrix(m + 1, FigTarget + c, text::numberText(figures[size_t(m)][size_t(c)]));
}

// The inverse of showFigures, with the same offsets; both must change together if the grid layout
// does.
TargetFigures frmTargets::figuresOnScreen() const {
  TargetFigures figures{};
  for (int m = 0; m < 13; ++m)
    for (int c = 0; c < 4; ++c) figures[size_t(m)][size_t(c)] = fa->ValueMatrix(m + 1, FigTarget + c);
  return figures;
}

// Runs after each cell edit while the box is ticked. Only row 13 is written back, so the month
// cells keep the text as typed.
void frmTargets::afterEdit() {
  if (!Check1->isChecked()) return;
  TargetFigures figures = figuresOnScreen();
  sumYearRow(figures);
  for (int c = 0; c < 4; ++c) fa->setTextMatrix(13, FigTarget + c, text::numberText(figures[12][size_t(c)]));
}

bool frmTargets::save() {
  // Returns false without a message when the window is read-only, nothing was loaded or the list
  // is empty. The log entry and the notice further down follow only a completed store.
  if (!lockHeld_ || !loaded_ || fa2->Rows() < 2) return false;
  try {
    saveTargets(twin_, loadedCode_, loadedYear_, figuresOnScreen());
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), u("錯誤"));
    return false;
  }
  LogUserAction(twin_.functionName, u("存檔"));
  platform::inform(u("儲存完成!"), u("存檔"));
  return true;
}

// The down arrow stops below 90: from 90 it still goes to 89, and from 89 it does nothing. If the
// new year can't be read, loadTargets puts the loaded year back into the box.
void frmTargets::stepYear(bool up) {
  const int year = text::clampToInt<int>(text::readNumber(Text1->text()));
  if (!up && year < 90) return;
  Text1->setText(rocYearText(up ? year + 1 : year - 1));
  loadTargets();
}

// Takes the first row whose text begins with what was typed, ignoring case, and loads it at once.
// No match leaves the selection and figures as they are; the search runs on every change of the
// text, not on Enter.
void frmTargets::quickSearch(int column, const QString& text) {
  for (int r = 1; r < fa2->Rows(); ++r) {
    if (fa2->TextMatrix(r, column).startsWith(text, Qt::CaseInsensitive)) {
      fa2->select(r, ListCode);
      loadTargets();
      return;
    }
  }
}

bool frmTargets::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Returning true consumes Enter, so neither the box nor the dialog handles it further.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      loadTargets();
      return true;
    }
    const QString typed = key->text();
    // Only printable characters are tested, so Backspace, Tab and the arrow keys still reach the
    // box; a character for which KeyDigitsOnly gives 0 is swallowed.
    if (!typed.isEmpty() && typed.at(0).isPrint() && KeyDigitsOnly(typed.at(0).unicode()) == 0) return true;
  } else if (watched == Text1 && event->type() == QEvent::FocusIn) {
    Text1->selectAll();
  }
  return QDialog::eventFilter(watched, event);
}

void frmTargets::done(int result) {
  // Clearing the flag keeps the destructor from releasing the lock again. The state of the
  // checkbox is remembered even when the window was read-only.
  if (lockHeld_) {
    ReleaseDocLock(twin_.function, kWholeWindow);
    lockHeld_ = false;
  }
  platform::RememberSetting(u("Settings"), twin_.settingKey, Check1->isChecked() ? u("1") : u("0"));
  QDialog::done(result);
}

}  // namespace ganu::staff
