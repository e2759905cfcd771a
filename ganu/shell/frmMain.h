#pragma once
#include <QAbstractButton>
#include <QMainWindow>
#include <QPixmap>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace ganu::shell {

// A transparent click area over a button drawn on a module panel; it runs the command of its menu item.
class HotSpot : public QAbstractButton {
  Q_OBJECT
 public:
  HotSpot(int panel, int button, QWidget* parent);
  int panel() const { return panel_; }
  int button() const { return button_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int panel_;
  int button_;
  bool hovered_ = false;
};

// A module panel: its picture with the drawn buttons, its title and its hot-spots.
class ModulePanel : public QWidget {
  Q_OBJECT
 public:
  ModulePanel(int panel, QWidget* parent);
  int panel() const { return panel_; }
  QLabel* title() const { return title_; }
  const std::vector<HotSpot*>& hotSpots() const { return hotSpots_; }
  // Marks the picture stale and updates the hot-spots (a command became available or unavailable); the picture
  // itself is drawn at the panel's next paint, so hidden panels cost nothing.
  void refresh();
  // How many times this panel has drawn its picture.
  int pictureRenders() const { return pictureRenders_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int panel_;
  QLabel* title_;
  std::vector<HotSpot*> hotSpots_;
  QPixmap picture_;
  bool pictureStale_ = true;
  int pictureRenders_ = 0;
};

// The main window: the menu bar with every command, nine module panels of which one shows, and the panel selector.
// Loading it runs the program's start-up sequence; closing it, or the exit commands, run the exit routine.
class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  ~frmMain() override;

  // The first login's hand-over: loads the one main window (running the start-up sequence) and shows it. A second
  // main window is never started.
  static frmMain* start();
  static frmMain* instance();

  // The panel selector: 0 to 8 show that panel alone; 9 runs the help.
  void Command4_Click(int index);
  // The exit routine; false when the user kept the other windows open.
  bool mExit_Click();
  // Re-login: right check of item 12 first (through the command map), then this.
  void reLogin();

  // The window caption from the session's company and user.
  void setCaptionFromSession();
  // Enables the commands that are available (none while a re-login is open).
  void refreshCommands();

  QAction* action(const QString& commandName) const;
  QMenu* menu(const QString& menuName) const;
  ModulePanel* Picture4(int index) const { return panels_.at(index); }
  QToolButton* Command4(int index) const { return selectors_.at(index); }
  // The panel shown now (0 to 8).
  int visiblePanel() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  frmMain();
  void buildMenus();
  // Lays out the panels, hot-spots and selector by the pixels-per-inch factor and sets the caption.
  void LayOutMainWindow();
  void load();

  std::vector<ModulePanel*> panels_;
  std::vector<QToolButton*> selectors_;
  std::vector<QAction*> actions_;
  std::vector<QMenu*> menus_;
  bool commandsEnabled_ = true;
  bool ending_ = false;
};

}  // namespace ganu::shell
