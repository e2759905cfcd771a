#include "ganu/records/RecordWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>
#include <vector>

#include "ganu/core/WindowParts.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::records {

namespace {

constexpr int kToolbarTwips = 795;
constexpr int kStatusBarTwips = 345;

}  // namespace

// The toolbar's letters, seen before any control and before the window's own key handling: an application filter
// of its own, so that a window overriding eventFilter (a number box's key check, an Enter chain) never takes Alt +
// a letter for typing.
//
// A key pressed in a modal dialog stays the dialog's until it is released. Alt+S chooses in a pick and closes it;
// the key still held then repeats into this window, and the first repeat after the focus moved can come as a
// fresh press (the system pairs a repeat with a release sent to the window that had the focus). So every press of
// that key here, and its shortcut check, is swallowed until the key comes up or another key is pressed (only the
// last key pressed repeats); a repeat of it is never this window's.
class RecordWindow::ToolbarLetters : public QObject {
 public:
  explicit ToolbarLetters(RecordWindow* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease) return false;
    if (!watched->isWidgetType()) return false;
    auto& key = *static_cast<QKeyEvent*>(event);
    if (isModifier(key.key())) return false;
    if (type == QEvent::KeyRelease) {
      if (!key.isAutoRepeat() && key.key() == pressedElsewhere_) stillDown_ = false;
      return false;
    }
    const bool here = static_cast<QWidget*>(watched)->window() == window_;
    if (here && key.key() == pressedElsewhere_ && (stillDown_ || key.isAutoRepeat())) {
      key.accept();  // a shortcut check taken here fires no shortcut either
      return true;
    }
    if (!key.isAutoRepeat()) {
      pressedElsewhere_ = here ? 0 : key.key();
      stillDown_ = !here;
    }
    // A press that a dialog's button letter takes arrives only as its shortcut check, never as a key press.
    if (type == QEvent::ShortcutOverride) return false;
    return window_->runToolbarLetter(watched, key);
  }

 private:
  static bool isModifier(int key) {
    return key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
  }

  RecordWindow* window_;
  int pressedElsewhere_ = 0;  // the key last pressed, when it was pressed in another window
  bool stillDown_ = false;    // and it has not come up since
};

// The window's own key rules (its eventFilter: a box's Enter, a picker's function key) as the application hands
// them every event, run through the guard of the window's commands, as its buttons' handlers are.
class RecordWindow::GuardedKeyRules : public QObject {
 public:
  explicit GuardedKeyRules(RecordWindow* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    bool taken = false;
    if (window_->runGuarded([&] { taken = window_->eventFilter(watched, event); })) return taken;
    return true;  // the event that failed goes no further
  }

 private:
  RecordWindow* window_;
};

RecordWindow::RecordWindow(Parameters parameters, QWidget* parent)
    : QWidget(parent, Qt::Window), controller_(std::move(parameters), *this) {
  closeOnEscape(this);
  Toolbar1 = new RecordToolbar(this);
  connect(Toolbar1, &RecordToolbar::keyClicked, this, &RecordWindow::RunToolbarKey);

  stbTool = new QStatusBar(this);
  stbTool->setObjectName(QStringLiteral("stbTool"));
  stbTool->setSizeGripEnabled(false);
  panel1_ = new QLabel(stbTool);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  panel2_ = new QLabel(stbTool);
  panel2_->setObjectName(QStringLiteral("Panel2"));
  for (QLabel* panel : {panel1_, panel2_}) {
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumWidth(twipsToPx(2400));
    stbTool->addWidget(panel);
  }

  resize(twipsToPx(controller_.parameters().widthTwips), twipsToPx(controller_.parameters().heightTwips));
  // The window sees its keys before the focused control does (its own key rules in eventFilter), and Alt + a key's
  // letter reaches the toolbar's command entry before even those: the filter installed last runs first.
  keyRules_ = new GuardedKeyRules(this);
  qApp->installEventFilter(keyRules_);
  letters_ = new ToolbarLetters(this);
  qApp->installEventFilter(letters_);
}

RecordWindow::~RecordWindow() {
  qApp->removeEventFilter(letters_);
  qApp->removeEventFilter(keyRules_);
  // The window's own parts and its line map are going, its child controls not yet: a cell editor that closes as the
  // line grid goes calls back into none of them.
  if (lines_) lines_->grid().clearHooks();
}

// --- Start ---------------------------------------------------------------------------------------------------

void RecordWindow::ensureFormBuilt() {
  if (built_) return;
  built_ = true;
  buildForm();
  // The detail tables the line map does not show are read as rows the window read with the record, whatever code
  // of the window's own shows them.
  for (const QString& table : parameters().detailTables)
    if (!lines_ || lines_->table().file != parameters().database || lines_->table().table != table)
      detailRows_.add({parameters().database, table, parameters().keyColumn});
  keepClearOfToolbar();
  guardGridHooks();
}

void RecordWindow::guardGridHooks() {
  for (grid::FlexGrid* grid : findChildren<grid::FlexGrid*>())
    if (grid->window() == this)
      grid->hookDoor = [this](const std::function<void()>& call) { return runGuarded([&] { call(); }); };
}

// The toolbar's thirteen captioned keys are taller and wider than the layouts were drawn for: a control placed in
// the toolbar's band would cover its keys or be covered by them. A small control lying wholly in the band (the
// number search box beside the keys) moves just below the toolbar at the same left; everything else moves down
// together, so that the first frame's caption starts below the keys and below what moved out of the band.
void RecordWindow::keepClearOfToolbar() {
  const int band = twipsToPx(kToolbarTwips);
  const int below = band + 2;
  std::vector<QWidget*> inBand, content;
  for (QObject* o : children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || w->isHidden() || w == Toolbar1 || w == stbTool) continue;
    (w->geometry().bottom() < band ? inBand : content).push_back(w);
  }
  const auto topOf = [](const std::vector<QWidget*>& widgets, int top) {
    for (QWidget* w : widgets) top = std::min(top, w->y());
    return top;
  };
  const int bandShift = below - topOf(inBand, below);
  int contentTop = below;
  for (QWidget* w : inBand) {
    w->move(w->x(), w->y() + bandShift);
    // The rest starts below what came out of the band, so that a frame's caption or a box never meets it.
    contentTop = std::max(contentTop, w->geometry().bottom() + 1 + twipsToPx(60));
  }
  const int shift = contentTop - topOf(content, contentTop);
  if (shift <= 0) return;
  for (QWidget* w : content) w->move(w->x(), w->y() + shift);
  // The window grows by as much, so that what lies at its foot stays clear of the status bar.
  resize(width(), height() + shift);
}

void RecordWindow::setVisible(bool visible) {
  if (visible) {
    ensureFormBuilt();
    if (platform::openingFailed(*this)) return;  // it did not open, and it is going
  }
  QWidget::setVisible(visible);
}

void RecordWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Laid out by now, and not yet on screen: a window whose opening read fails reports it and never comes there.
  if (!loaded_) {
    loaded_ = true;
    platform::openingRead(*this, [this] { load(); }, QStringLiteral(","), QString());
  }
}

bool RecordWindow::goToRecord(const QString& number) { return showRecordOf(number) == RecordController::Found::Shown; }

RecordController::Found RecordWindow::showRecordOf(const QString& number) {
  if (!loaded_ || mode() != RecordMode::Browse || number.isEmpty()) return RecordController::Found::NotFound;
  const RecordController::Found found = controller_.showRecordOf(number);
  ShowModeState();
  return found;
}

void RecordWindow::quickFindFrom(QLineEdit* box) {
  if (mode() != RecordMode::Browse) return;
  // The box moves through the records as the find key does, so it asks for the same right: a refusal keeps the
  // record shown and the box as typed.
  if (controller_.rights().checkButton(keys::Find) == 0) return;
  const QString typed = box->text();
  // A failure has been reported: the box keeps what was typed.
  if (showRecordOf(typed) == RecordController::Found::NotFound) box->setText(QStringLiteral("查無") + typed);
  box->selectAll();
}

void RecordWindow::showStoredRecord(const QString& number) {
  if (!loaded_ || mode() != RecordMode::Browse) return;
  controller_.guard([&] {
    db::Snapshot& rows = controller_.records();
    rows.requery();
    if (rows.isEmpty()) {
      controller_.clearShown();
    } else {
      if (!rows.find(parameters().findColumn, number)) rows.moveLast();
      controller_.showRow();
    }
  });
  ShowModeState();
}

void RecordWindow::load() {
  prepareWindow();
  controller_.clearShown();
  controller_.open();
  ShowModeState();
}

// --- Mode display ----------------------------------------------------------------------------------------------

void RecordWindow::ShowModeState() {
  const db::Snapshot& rows = controller_.records();
  const bool hasRows = !rows.isEmpty();
  const RecordMode m = mode();
  panel1_->setText(recordPositionText(m, rows.rowCount(), rows.position()));
  panel2_->setText(modeStatusText(m, hasRows));
  setWindowTitle(recordCaption(parameters().title, m, hasRows, shownNumber(), session().gUserName));
  for (int position = 1; position <= kToolbarPositions; ++position)
    Toolbar1->setPositionEnabled(
        position,
        isPositionEnabled(position, m, hasRows, parameters().settingsKey, parameters().findKey, parameters().newKey));
  applyModeEditability(m);
}

QString RecordWindow::statusText(int panel) const {
  if (panel == 1) return panel1_->text();
  if (panel == 2) return panel2_->text();
  return {};
}

// --- The command entry -------------------------------------------------------------------------------------------

void RecordWindow::RunToolbarKey(const QString& key) {
  if (!isKeyEnabled(key)) return;
  // What is still being typed in a cell belongs to the save (and is dropped by cancel with the rest).
  if (lines_ && (key == keys::Save || key == keys::Cancel)) lines_->grid().commitEditor();
  const RecordMode before = mode();
  if (!controller_.runKey(key)) return;
  ShowModeState();
  // The find box names the record its number found: a key that shows another record leaves it empty.
  const bool moves = key == keys::First || key == keys::Previous || key == keys::Next || key == keys::Last ||
                     key == keys::Find || key == keys::New || key == keys::Delete;
  if (auto* box = qobject_cast<QLineEdit*>(findBox_); box && moves) box->clear();
  if (before == RecordMode::Browse && mode() != RecordMode::Browse) {
    // New or 修改 has begun (a window's New may begin an edit of the record its dialog made): the typing starts in
    // the form wherever the keyboard was. Browsing leaves it in the find box after a save, a cancel or a reload,
    // and a delete's question gives it back there when it closes.
    focusBox(mode() == RecordMode::Adding ? firstBoxToFill() : firstBoxToEdit());
  } else if (findBox_ && before != RecordMode::Browse && mode() == RecordMode::Browse) {
    // Saved, cancelled or reloaded: the keyboard goes on from the find box, never from a grid or a box that
    // browsing has just locked.
    focusBox(findBox_);
  }
}

QWidget* RecordWindow::firstBoxToFill() const {
  if (!fields_) return nullptr;
  for (const Field& field : fields_->fields()) {
    auto* box = qobject_cast<QWidget*>(field.control);
    if (box && box->isEnabled() && !fields_->isLocked(box)) return box;
  }
  return nullptr;
}

QWidget* RecordWindow::firstBoxToEdit() const {
  QWidget* box = firstBoxToFill();
  if (box && box->isEnabled() && !(fields_ && fields_->isLocked(box))) return box;
  return RecordWindow::firstBoxToFill();
}

void RecordWindow::focusField(const QString& column) {
  if (fields_) focusBox(qobject_cast<QWidget*>(fields_->control(column)));
}

void RecordWindow::focusBox(QWidget* box) {
  if (!box) return;
  for (QWidget* page = box; page && page != this; page = page->parentWidget()) {
    QWidget* stack = page->parentWidget();
    if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
      if (tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
  }
  box->setFocus();
}

// --- The document half -------------------------------------------------------------------------------------------

LineMap& RecordWindow::setLineMap(grid::FlexGrid& grid, LineTable table, std::vector<LineColumn> columns) {
  // The map's checks of dates and numbers are the grid columns' own: they run before the window's (onValidateEdit),
  // whenever the window gives it.
  lines_ = std::make_unique<LineMap>(grid, std::move(table), std::move(columns));
  return *lines_;
}

QLineEdit* RecordWindow::numberBox() const {
  return fields_ ? qobject_cast<QLineEdit*>(fields_->control(parameters().keyColumn)) : nullptr;
}

QString RecordWindow::shownNumber() const {
  const QLineEdit* box = numberBox();
  return box ? box->text() : QString();
}

void RecordWindow::showNumber(const QString& number) {
  if (QLineEdit* box = numberBox()) platform::showValue(box, number);
}

void RecordWindow::clearForm() {
  if (fields_) fields_->clear();
  if (lines_) lines_->reset();
}

void RecordWindow::showRecord() {
  if (fields_) fields_->show(records());
  if (lines_) lines_->load(shownNumber());
}

void RecordWindow::readAsShown(bool shown) {
  if (shown)
    detailRows_.read(currentKey());
  else
    detailRows_.forget();
}

void RecordWindow::applyModeEditability(RecordMode mode) {
  if (fields_) {
    fields_->applyMode(mode);
    if (numbersAutomatic() || (mode == RecordMode::Editing && !numberOpenInEdit()))
      if (QLineEdit* box = numberBox()) fields_->lock(box);
  }
  if (lines_)
    lines_->grid().setEditable(mode == RecordMode::Browse ? grid::EditMode::None : grid::EditMode::KeyboardMouse);
}

bool RecordWindow::checkTypedValues() {
  return (!fields_ || fields_->checkTyped()) && (!lines_ || lines_->checkTyped());
}

void RecordWindow::writeRecord(db::Snapshot& records, SaveRun&) {
  if (fields_) fields_->write(records);
}

void RecordWindow::writeTypedFields(db::Snapshot& records) {
  if (fields_ && changesBeforeQuestions_) fields_->write(records);
}

void RecordWindow::writeDetails(SaveRun& run) {
  if (lines_) lines_->write(run, shownNumber(), mode() == RecordMode::Editing);
}

void RecordWindow::checkLinesAsRead(SaveRun& run, const QString& key) {
  if (lines_) lines_->checkStoredAsLoaded(run, key, mode() == RecordMode::Editing);
}

bool RecordWindow::detailsStoredAsRead(SaveRun* run, const QString& key) {
  return (!lines_ || lines_->storedAsLoaded(run, key)) && detailRows_.storedAsRead(run, key);
}

std::optional<std::vector<StoredDocLine>> RecordWindow::linesAsRead() const {
  const Parameters& p = parameters();
  if (!lines_ || lines_->table().table != p.headerTable + QStringLiteral("明細") ||
      lines_->table().file != docTableConnection(p.headerTable))
    return std::nullopt;
  return lines_->postingLines();
}

void RecordWindow::clearDeletedLineLists() {
  for (DeletedLines* list : deletedLists_) list->clear();
}

void RecordWindow::reportDuplicateNumber(const platform::ErrorText& error) {
  platform::prompter().message(duplicateNumberText(error.number), QStringLiteral("編號錯誤"),
                               platform::Icon::Information, platform::Buttons::Ok);
  if (QLineEdit* box = numberBox()) box->setFocus();
}

// --- Closing -------------------------------------------------------------------------------------------------

bool RecordWindow::askToClose() {
  closeAgreed_ = controller_.askClose();
  return closeAgreed_;
}

void RecordWindow::closeEvent(QCloseEvent* event) {
  const bool agreed = closeAgreed_ || controller_.askClose();
  closeAgreed_ = false;
  if (!agreed) {
    event->ignore();
    return;
  }
  controller_.leaveForClose();
  // A window that never opened keeps what it remembers (widths and the like) as they were.
  if (!platform::openingFailed(*this)) windowClosing();
  QWidget::closeEvent(event);
}

// --- Keys and geometry ---------------------------------------------------------------------------------------

bool RecordWindow::runToolbarLetter(QObject* watched, const QKeyEvent& key) {
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return false;
  const Qt::KeyboardModifiers held =
      key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (held != Qt::AltModifier || key.key() < Qt::Key_A || key.key() > Qt::Key_Z) return false;
  // A toolbar key's letter belongs to the toolbar: it runs the key when the key is usable and does nothing
  // otherwise, never typing the letter into the box that has the focus.
  const QString toolbarKey = keyForAltLetter(QChar(key.key()));
  if (toolbarKey.isEmpty()) return false;
  if (isKeyEnabled(toolbarKey)) RunToolbarKey(toolbarKey);
  return true;
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }

void RecordWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Toolbar1->setGeometry(0, 0, width(), twipsToPx(kToolbarTwips));
  const int bar = twipsToPx(kStatusBarTwips);
  stbTool->setGeometry(0, height() - bar, width(), bar);
}

QRect RecordWindow::twips(int left, int top, int width, int height) const {
  return platform::twipsToPixels(QRect(left, top, width, height), logicalDpiX());
}

int RecordWindow::twipsToPx(int twips) const { return platform::twipsToPixels(twips, logicalDpiX()); }

void RecordWindow::setBusy(bool on) { session().services.setBusyCursor(on); }

void orderTabsByEnter(QWidget* first, const std::vector<std::pair<QWidget*, QWidget*>>& enter) {
  const auto nextOf = [&enter](QWidget* box) -> QWidget* {
    for (const auto& [from, to] : enter)
      if (from == box) return to;
    return nullptr;
  };
  std::vector<QWidget*> walk;
  for (QWidget* box = first; box && std::find(walk.begin(), walk.end(), box) == walk.end(); box = nextOf(box))
    walk.push_back(box);
  std::vector<QWidget*> order;
  for (QWidget* box : walk) {
    for (const auto& [from, to] : enter)
      if (to == box && from != box && std::find(walk.begin(), walk.end(), from) == walk.end() &&
          std::find(order.begin(), order.end(), from) == order.end())
        order.push_back(from);
    order.push_back(box);
  }
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace ganu::records
