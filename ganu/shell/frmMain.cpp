/*
 * Builds the main window around the command map: menu actions, panel hot-spots and the selector's
 * help button all end in runCommand, and refreshCommands decides which of them can be used. The
 * constructor makes the widgets, registers the handlers and fills the menus; geometry comes later,
 * when load runs the start-up steps and one of them calls LayOutMainWindow. A re-login locks the
 * commands through commandsEnabled_ until the login window reports success. Closing the window and
 * the exit commands share mExit_Click, which records in ending_ that the exit routine has agreed.
 */
#include "ganu/shell/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

#include "ganu/core/ClosingWindows.h"
#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
#include "ganu/shell/Artwork.h"
#include "ganu/shell/CommandMap.h"
#include "ganu/shell/LoginLogic.h"
#include "ganu/shell/MainLayout.h"
#include "ganu/shell/StartupJobs.h"
#include "ganu/shell/frmLogIn.h"

namespace ganu::shell {

namespace {

// A QPointer turns null by itself when the window is destroyed, so instance() never hands out a
// dead window and start() could then make a new one.
QPointer<frmMain> g_main;

// The main window's background: its picture at the top left on the picture's own colours.
class Background : public QWidget {
 public:
  explicit Background(QWidget* parent) : QWidget(parent), picture_(backgroundPicture()) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(176, 196, 222));
    p.drawPixmap(0, 0, picture_);
  }

 private:
  QPixmap picture_;
};

// A re-login window still open comes to the front; true when there was one.
bool raiseOpenLogin() {
  frmLogIn* login = frmLogIn::current();
  if (!login) return false;
  // Raising alone does not bring a minimized window back, so it is restored first.
  if (login->isMinimized()) login->showNormal();
  login->raise();
  login->activateWindow();
  return true;
}

// The commands whose handlers capture the main window. A handler registered in the constructor
// must be named here too, or it would outlive the window it points to.
const QStringList kOwnHandlers = {QStringLiteral("mRLogIn"), QStringLiteral("mExit"), QStringLiteral("mExit2")};

}  // namespace

// Panel and button count from 1, but the button part of the object name counts from 0: panel 2,
// button 3 becomes "Img302_2". The click handler keeps its own copy of the command name. With no
// focus policy, a click leaves the keyboard focus where it was.
HotSpot::HotSpot(int panel, int button, QWidget* parent) : QAbstractButton(parent), panel_(panel), button_(button) {
  setObjectName(QStringLiteral("Img30%1_%2").arg(panel).arg(button - 1));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  const QString command = panelButtonCommand(panel, button);
  if (const Command* c = findCommand(command)) setToolTip(plainCaption(c->caption));
  connect(this, &QAbstractButton::clicked, this, [command] { runCommand(command); });
}

void HotSpot::paintEvent(QPaintEvent*) {
  // Transparent: the button is drawn on the panel's picture. A light veil shows where the mouse is.
  if (!hovered_ || !isEnabled()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255, 200), 2));
  p.setBrush(QColor(255, 255, 255, isDown() ? 110 : 60));
  // Drawn one pixel inside the edge, so that the two-pixel pen is not cut off by the widget's
  // border.
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 9, 9);
}

void HotSpot::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void HotSpot::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

// The object name counts from 0, so panel 1 is "Picture4_0". The hot-spots get no geometry here;
// LayOutMainWindow places them.
ModulePanel::ModulePanel(int panel, QWidget* parent) : QWidget(parent), panel_(panel) {
  setObjectName(QStringLiteral("Picture4_%1").arg(panel - 1));
  title_ = new QLabel(panelTitle(panel), this);
  title_->setObjectName(QStringLiteral("Title%1").arg(panel));
  title_->setGeometry(140, 16, 520, 48);
  title_->setAlignment(Qt::AlignCenter);
  QFont f = title_->font();
  f.setPixelSize(26);
  f.setBold(true);
  title_->setFont(f);
  title_->setStyleSheet(QStringLiteral("color: white;"));
  for (int b = 1; b <= panelButtonCount(panel); ++b) hotSpots_.push_back(new HotSpot(panel, b, this));
  refresh();
}

void ModulePanel::refresh() {
  // Several refreshes before the next paint still cost a single drawing of the picture.
  pictureStale_ = true;
  for (HotSpot* spot : hotSpots_) spot->setEnabled(isCommandAvailable(panelButtonCommand(panel_, spot->button())));
  update();
}

void ModulePanel::paintEvent(QPaintEvent*) {
  // An 800 x 600 picture takes a noticeable moment to draw: only a shown panel draws it, once per refresh.
  if (pictureStale_) {
    // Uses the same availability test as refresh(), so the buttons as drawn agree with the
    // hot-spots over them.
    picture_ = panelPicture(panel_, [this](int b) { return isCommandAvailable(panelButtonCommand(panel_, b)); });
    pictureStale_ = false;
    ++pictureRenders_;
  }
  QPainter p(this);
  p.drawPixmap(0, 0, picture_);
}

// The panels must exist before refreshCommands runs, and so must the actions that buildMenus
// collects. Panels and selector buttons are children of the background, which Qt deletes with the
// window.
frmMain::frmMain() {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("主功能表單"));
  auto* background = new Background(this);
  setCentralWidget(background);
  for (int p = 1; p <= kPanelCount; ++p) {
    auto* panel = new ModulePanel(p, background);
    panel->hide();
    panels_.push_back(panel);
  }
  for (int i = 0; i < kSelectorCount; ++i) {
    auto* button = new QToolButton(background);
    button->setObjectName(QStringLiteral("Command4_%1").arg(i));
    button->setIcon(QIcon(selectorPicture(i)));
    button->setIconSize(QSize(90, 90));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // Selector buttons count from 0 and panel titles from 1; the button after the last panel is
    // the help.
    button->setToolTip(i < kPanelCount ? panelTitle(i + 1) : QStringLiteral("說明"));
    connect(button, &QToolButton::clicked, this, [this, i] { Command4_Click(i); });
    selectors_.push_back(button);
  }
  registerCommandHandler(QStringLiteral("mRLogIn"), [this] { reLogin(); }, {}, [] { return raiseOpenLogin(); });
  registerCommandHandler(QStringLiteral("mExit"), [this] { mExit_Click(); });
  registerCommandHandler(QStringLiteral("mExit2"), [this] { mExit_Click(); });
  buildMenus();
  refreshCommands();
}

frmMain::~frmMain() {
  for (const QString& name : kOwnHandlers) unregisterCommandHandler(name);
}

frmMain* frmMain::start() {
  if (g_main) return g_main;
  auto* window = new frmMain;
  // Set before load(), so that instance() already answers during the start-up steps and a nested
  // start() returns this window.
  g_main = window;
  window->load();
  window->showMaximized();
  return window;
}

frmMain* frmMain::instance() { return g_main; }

// Fills the menus in two passes: first the menus themselves, then the commands, which look up
// their menu by name. A command without a menu goes straight onto the menu bar.
void frmMain::buildMenus() {
  std::map<QString, QMenu*> byName;
  QMenuBar* bar = menuBar();
  for (const Menu& m : mainMenus()) {
    // A parent menu has to come before its submenus in mainMenus(); at() throws for a name not yet
    // seen.
    QMenu* parent = m.parent.isEmpty() ? nullptr : byName.at(m.parent);
    QMenu* menu = parent ? parent->addMenu(m.caption) : bar->addMenu(m.caption);
    menu->setObjectName(m.name);
    byName[m.name] = menu;
    menus_.push_back(menu);
  }
  for (const Command& c : commandMap()) {
    QAction* a = nullptr;
    if (c.menu.isEmpty()) {
      a = bar->addAction(c.caption);
    } else {
      QMenu* menu = byName.at(c.menu);
      if (c.separatorBefore) menu->addSeparator();
      a = menu->addAction(c.caption);
    }
    // The object name is the key by which action() and refreshCommands() find the command again.
    a->setObjectName(c.name);
    const QString name = c.name;
    connect(a, &QAction::triggered, this, [name] { runCommand(name); });
    actions_.push_back(a);
  }
}

QAction* frmMain::action(const QString& commandName) const {
  for (QAction* a : actions_)
    if (a->objectName() == commandName) return a;
  return nullptr;
}

QMenu* frmMain::menu(const QString& menuName) const {
  for (QMenu* m : menus_)
    if (m->objectName() == menuName) return m;
  return nullptr;
}

// Visibility is asked relative to the central widget, so the answer also holds while the main
// window itself is not on screen. It is -1 while every panel is hidden, as before the first
// layout.
int frmMain::visiblePanel() const {
  for (int i = 0; i < int(panels_.size()); ++i)
    if (panels_[i]->isVisibleTo(centralWidget())) return i;
  return -1;
}

void frmMain::refreshCommands() {
  for (QAction* a : actions_) {
    // Both exit commands stay usable during a re-login, so the program can still be ended.
    const bool exit = a->objectName() == QLatin1String("mExit") || a->objectName() == QLatin1String("mExit2");
    a->setEnabled((commandsEnabled_ || exit) && isCommandAvailable(a->objectName()));
  }
  for (ModulePanel* panel : panels_) {
    // The refresh enables hot-spots by availability alone, so the lock has to follow it. The last
    // button of each panel is left out of the lock: with 7 buttons, 1 to 6 are disabled and 7
    // keeps its state.
    panel->refresh();
    if (!commandsEnabled_)
      for (HotSpot* spot : panel->hotSpots())
        if (spot->button() != panelButtonCount(panel->panel())) spot->setEnabled(false);
  }
}

void frmMain::setCaptionFromSession() {
  const Session& s = session();
  setWindowTitle(QStringLiteral("Orlune ERP 版 V3.88 ") + QStringLiteral(" [") + s.gCompanyName +
                 QStringLiteral(" - ") + s.gUserName + QStringLiteral("] ") + QString(10, QLatin1Char(' ')));
}

void frmMain::LayOutMainWindow() {
  const MainLayout layout = layOutMainWindow(session().gDpiFactor);
  const double dpi = logicalDpiX();
  for (int i = 0; i < kPanelCount; ++i) {
    panels_[i]->setGeometry(platform::twipsToPixels(layout.panels[i], dpi));
    panels_[i]->hide();
  }
  setCaptionFromSession();
  // Shows the first panel, after the loop above has hidden them all.
  Command4_Click(0);
  for (int i = 0; i < kPanelCount; ++i)
    for (HotSpot* spot : panels_[i]->hotSpots())
      spot->setGeometry(platform::twipsToPixels(layout.hotSpots[i][spot->button() - 1], dpi));
  for (int i = 0; i < kSelectorCount; ++i) {
    selectors_[i]->setGeometry(platform::twipsToPixels(layout.selectors[i], dpi));
    selectors_[i]->show();
    // The selector buttons are siblings of the panels and would otherwise lie beneath them.
    selectors_[i]->raise();
  }
}

void frmMain::Command4_Click(int index) {
  // An index past the last panel runs the help and leaves the shown panel as it is.
  if (index > kPanelCount - 1) {
    runCommand(QStringLiteral("mHelp2"));
    return;
  }
  for (ModulePanel* panel : panels_) panel->hide();
  panels_[index]->show();
}

// Hands the start-up sequence its callbacks. Each one asks for the login window anew, because it
// may be gone by then; progress text is then dropped.
void frmMain::load() {
  StartupSteps steps;
  steps.progressText = [](const QString& text) {
    if (frmLogIn* login = frmLogIn::current()) login->setProgressText(text);
  };
  steps.layOut = [this] { LayOutMainWindow(); };
  steps.closeLogin = [] {
    if (frmLogIn* login = frmLogIn::current()) login->closeByProgram();
  };
  RunStartupSequence(steps);
}

// After a true result, ending_ lets closeEvent accept at once instead of running the exit routine
// a second time.
bool frmMain::mExit_Click() {
  if (!RunExitRoutine()) return false;
  ending_ = true;
  return true;
}

void frmMain::reLogin() {
  // A second re-login while the first is open brings that one forward; it asks nothing and closes nothing.
  if (raiseOpenLogin()) return;
  loginState().StartLg = 1;
  // A refusal ends the re-login here, with the connections still open and the commands still
  // enabled, so work can go on.
  if (!CloseOtherForms()) return;
  CloseAllConnections();
  // No command may run against the closed databases until the login has opened the new ones.
  commandsEnabled_ = false;
  refreshCommands();
  frmLogIn* login = frmLogIn::open(1, this);
  if (!login) return;
  // This signal alone lifts the command lock. The caption is renewed too, since company and user
  // may have changed.
  connect(login, &frmLogIn::reLoggedIn, this, [this] {
    setCaptionFromSession();
    commandsEnabled_ = true;
    refreshCommands();
  });
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (ending_ || mExit_Click()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace ganu::shell
