/*
 * Builds the program's panel and decides which of its buttons can be used. Form_Load runs the
 * start-up, sets level 0 and takes away the database buttons when no usable database was found;
 * later each login hands its level to ApplyPowerLevel. Most buttons run an opener registered under
 * their object name, while the users and settings windows are made here, at most one of each at a
 * time. Code that enables buttons has to call offerOnlyBuiltWindows afterwards, which itself only
 * disables.
 */
#include "polt/shell/frmMain.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/services/Twips.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Session.h"
#include "polt/core/Startup.h"
#include "polt/shell/CsvCommands.h"
#include "polt/shell/Placement.h"
#include "polt/shell/ShellHooks.h"
#include "polt/shell/frmLogIn.h"
#include "polt/shell/frmSET.h"
#include "polt/shell/frmUser.h"

namespace polt::shell {

// The call has to block until the login is finished: Command9_Click reads MRPLog as soon as it
// returns, so a replacement must have set the level by then.
std::function<void(frmLogIn&)> frmMain::showLogin = [](frmLogIn& login) { login.exec(); };

namespace {

// Shows a window that exists once, opening it centred on the panel, or brings the open one to the front.
template <class W>
void showOnce(QPointer<W>& window, QWidget* owner) {
  // The QPointer turns null when its window is deleted. A window that was closed and deleted is
  // therefore built afresh, while one still open is reused with whatever the user has typed in it.
  if (!window) {
    window = new W(owner);
    centreOnOwner(window, owner);
  }
  if (platform::openingFailed(*window)) return;  // said, and it is going
  // A window that is already open may lie behind others, and show() alone would not bring it
  // forward or give it the keyboard.
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

QPushButton* frmMain::addButton(QWidget* frame, const QString& name, const QString& caption) {
  auto* b = new QPushButton(caption, frame);
  // The object name is also the key under which an opener is looked up, so changing it cuts the
  // button off from its window.
  b->setObjectName(name);
  // Twips are 1440 to the inch: 2655 by 615 comes to about 177 by 41 pixels at 96 dpi.
  b->setMinimumSize(platform::twipsToPx(this, 2655), platform::twipsToPx(this, 615));
  QFont f = b->font();
  f.setPointSize(12);
  b->setFont(f);
  return b;
}

frmMain::frmMain(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Polt 生管系統 V4.64"));
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame2 = new QGroupBox(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));

  // Buttons are created in the order the Tab key visits them: down the left column of Frame1, down
  // its right column, then down Frame2. A new button should be created at its place in that order.
  Command5 = addButton(Frame1, QStringLiteral("Command5"), QStringLiteral("現場工作系統 (&W)"));
  Command7 = addButton(Frame1, QStringLiteral("Command7"), QStringLiteral("出貨作業系統 (&D)"));
  Command15 = addButton(Frame1, QStringLiteral("Command15"), QStringLiteral("餘料管理 (&A)"));
  Command6 = addButton(Frame1, QStringLiteral("Command6"), QStringLiteral("生管製令編輯系統 (&M)"));
  Command4 = addButton(Frame1, QStringLiteral("Command4"), QStringLiteral("發料轉生管排程系統 (&N)"));
  Command1 = addButton(Frame1, QStringLiteral("Command1"), QStringLiteral("CSV檔轉生管資料庫 (&C)"));
  Command3 = addButton(Frame1, QStringLiteral("Command3"), QStringLiteral("使用者權限設定 (&U)"));
  Command2 = addButton(Frame1, QStringLiteral("Command2"), QStringLiteral("參數設定 (&S)"));
  Command9 = addButton(Frame1, QStringLiteral("Command9"), QStringLiteral("登入生管權限 (&P)"));
  Command16 = addButton(Frame1, QStringLiteral("Command16"), QStringLiteral("備用功能  一"));
  Command17 = addButton(Frame1, QStringLiteral("Command17"), QStringLiteral("備用功能 二"));
  CmdExit = addButton(Frame1, QStringLiteral("CmdExit"), QStringLiteral("結束 (&X)"));
  Command14 = addButton(Frame2, QStringLiteral("Command14"), QStringLiteral("現場日報表"));
  Command13 = addButton(Frame2, QStringLiteral("Command13"), QStringLiteral("單位現況"));
  Command12 = addButton(Frame2, QStringLiteral("Command12"), QStringLiteral("管理項目報表"));
  // It carries U as the users' button does: Alt+U then moves the focus between the two, as a shared key does.
  Command10 = addButton(Frame2, QStringLiteral("Command10"), QStringLiteral("產值計畫設定 (&U)"));
  Command8 = addButton(Frame2, QStringLiteral("Command8"), QStringLiteral("業績統計暨報表 (&G)"));
  Command11 = addButton(Frame2, QStringLiteral("Command11"), QStringLiteral("異常處理"));
  // These two stay disabled for good: neither ApplyPowerLevel nor windowButtons() includes them.
  Command16->setEnabled(false);
  Command17->setEnabled(false);

  auto* left = new QGridLayout(Frame1);
  const QPushButton* leftColumn[] = {Command5, Command7, Command15, Command6, Command4, Command1};
  const QPushButton* rightColumn[] = {Command3, Command2, Command9, Command16, Command17, CmdExit};
  for (int row = 0; row < 6; ++row) {
    left->addWidget(const_cast<QPushButton*>(leftColumn[row]), row, 0);
    left->addWidget(const_cast<QPushButton*>(rightColumn[row]), row, 1);
  }
  auto* right = new QVBoxLayout(Frame2);
  for (QPushButton* b : {Command14, Command13, Command12, Command10, Command8, Command11}) right->addWidget(b);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addWidget(Frame2);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Windows of other folders, registered under the button that opens them.
  for (QPushButton* b : windowButtons()) {
    const QString name = b->objectName();
    // The opener is looked up at the click, not here, so one that has been replaced since the
    // panel was built is the one that runs.
    connect(b, &QPushButton::clicked, this, [name] { openRegistered(name); });
  }
  connect(Command1, &QPushButton::clicked, this, [this] { ImportWorkOrders(this); });
  connect(Command3, &QPushButton::clicked, this, &frmMain::Command3_Click);
  connect(Command2, &QPushButton::clicked, this, &frmMain::Command2_Click);
  connect(Command9, &QPushButton::clicked, this, &frmMain::Command9_Click);
  connect(CmdExit, &QPushButton::clicked, this, [] { shellHooks().endProgram(); });
  // Openers have to be registered before the panel is built. Command5, Command7, Command15 and
  // Command11 follow no power level, so once disabled here for want of an opener they are not
  // enabled again by this class.
  offerOnlyBuiltWindows();
}

std::vector<QPushButton*> frmMain::windowButtons() const {
  return {Command5, Command7, Command15, Command6, Command4, Command14, Command13, Command12, Command10, Command8,
          Command11};
}

void frmMain::offerOnlyBuiltWindows() {
  for (QPushButton* b : windowButtons())
    if (!hasOpener(b->objectName())) b->setEnabled(false);
}

void frmMain::Form_Load() {
  const StartupOutcome outcome = startUp();
  WoUser = outcome.WoUser;
  // Without a login nothing that needs one is offered.
  ApplyPowerLevel(0);
  // A file whose password does not verify is no more usable than a missing one; the settings stay reachable to
  // correct the path.
  if (!outcome.databaseFound || !session().databaseReady) {
    disableWithoutDatabase(true);
    // ApplyPowerLevel(0) has just switched this button off, so it has to be enabled after that
    // call.
    Command2->setEnabled(true);
  }
  offerOnlyBuiltWindows();
}

// Command9 is among the buttons, so without the database nobody can log in and raise the level
// again. Command10 is the only difference between the callers: Form_Load includes it, while
// Command2_Click leaves it as the last level set it.
void frmMain::disableWithoutDatabase(bool withPlanButton) {
  for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6, Command7, Command8, Command9})
    b->setEnabled(false);
  if (withPlanButton) Command10->setEnabled(false);
}

// Each level replaces the one before it. Going from 1 to 2 first disables all ten buttons in the
// list and then gives Command6 back; a cancelled login, level 0, leaves all ten disabled.
void frmMain::ApplyPowerLevel(int level) {
  const bool control = level == 1;
  for (QPushButton* b : {Command1, Command2, Command3, Command4, Command6, Command8, Command10, Command12, Command13,
                         Command14})
    b->setEnabled(control);
  if (level == 2) Command6->setEnabled(true);
  offerOnlyBuiltWindows();
}

void frmMain::Command2_Click() {
  showOnce(settingsWindow, this);
  // The settings window is not modal, so this check runs as soon as it is shown and does not wait
  // for it to close. A good result leaves the buttons as they are.
  if (!recheckDatabase()) disableWithoutDatabase(false);
}

void frmMain::Command3_Click() { showOnce(userWindow, this); }

void frmMain::Command9_Click() {
  frmLogIn login(this);
  showLogin(login);
  ApplyPowerLevel(login.MRPLog);
}

}  // namespace polt::shell
