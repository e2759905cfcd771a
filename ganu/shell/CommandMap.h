#pragma once
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

// The command map of the main window: every menu item and module-panel button, the function item its right check
// asks for, and the window it opens. The map is data; a window built later joins it by registering its factory
// under its window name (registerWindow("frmCus", ...)), which enables its menu item and panel button. Commands
// with behaviour of their own (re-login, exit, help, compaction, ...) register a handler under the menu item's
// name. A command with neither stays disabled.

#include "ganu/core/WindowRegistry.h"

namespace ganu::shell {

enum CommandFlag : unsigned {
  Modal = 1,              // shown modally: the command returns when the window has closed
  NoRestore = 2,          // shown in the state it has, not restored from minimized first
  Hourglass = 4,          // the busy pointer from after the check to after the show
  InputsBeforeCheck = 8,  // the public inputs are set before the right check
};

struct Command {
  QString menu;         // the menu holding the item ("mMain"; "mFCkacs" for the statement submenu)
  QString name;         // the menu item ("mCus")
  QString caption;      // "&1. 客戶管理"
  int item = 0;         // the function item checked first; 0: no right check
  QString displayName;  // the function's name in the usage log
  QString window;       // the window it shows; empty when it shows none
  int panel = 0;        // module panel 1 to 9 and button 1 to n on it; 0 when no panel button runs it
  int button = 0;
  bool separatorBefore = false;
  unsigned flags = 0;
  // Public inputs set on the window before it shows (as properties of the window object).
  std::vector<std::pair<QString, QVariant>> inputs;
};

struct Menu {
  QString name;     // "mMain"
  QString caption;  // "基本資料(&A)"
  QString parent;   // the menu holding this submenu; empty for the menu bar
};

// The menus in menu-bar order (a submenu follows its parent), the commands in menu order.
const std::vector<Menu>& mainMenus();
const std::vector<Command>& commandMap();
const Command* findCommand(const QString& name);

// Module panels: titles, and the command of each button (the last button of a panel runs exit).
constexpr int kPanelCount = 9;
QString panelTitle(int panel);
int panelButtonCount(int panel);
// The command a panel button runs: its menu item's name ("mExit" for the last button).
QString panelButtonCommand(int panel, int button);
// A menu caption as the panel artwork writes it: without the access key and its numbering ("&1. 客戶管理" gives
// "客戶管理").
QString plainCaption(const QString& caption);

// Windows the commands open, registered by name: loadedWindow / loadWindow (ganu/core/WindowRegistry.h).

// Commands with behaviour of their own; the handler runs after the right check. `available` decides whether the
// command is enabled (always, when not given). `alreadyRunning`, when given, runs before the right check: true
// when what the command started earlier is still open and has been brought to the front, which ends the command.
using CommandHandler = std::function<void()>;
void registerCommandHandler(const QString& commandName, CommandHandler handler,
                            std::function<bool()> available = {}, std::function<bool()> alreadyRunning = {});
void unregisterCommandHandler(const QString& commandName);

// True when the command can run: it has a handler, or its window is registered.
bool isCommandAvailable(const QString& commandName);

// Runs a command: the right check of its function item (refused: nothing more), the public inputs, then its
// handler or the standard show of its window (restored when minimized, then shown, modally where the map says
// so, and brought to the front). A failure is shown as "number description" titled "錯誤". Nothing runs for an
// unavailable command.
void runCommand(const QString& commandName);

// Shows a loaded window as the commands do: restored when minimized (unless `restore` is false), shown,
// activated; modally when asked, returning when it has closed.
void showWindow(QWidget* window, bool modal, bool restore = true);

}  // namespace ganu::shell
