#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QGroupBox;
class QPushButton;

namespace polt::shell {

class frmLogIn;
class frmSET;
class frmUser;

// The production program's panel "Polt 生管系統 V4.64": eighteen buttons that open the program's windows. The
// management buttons follow the power level of the last login; the shop-floor, delivery, abnormality and remnant
// buttons need none. Without the database the buttons that reach it are disabled, and so are the management
// buttons; the settings button stays, so that the path can be corrected (its database commands stay off). A button
// whose window no folder has registered (a window not built) is never enabled.
class frmMain : public QWidget {
  Q_OBJECT

 public:
  explicit frmMain(QWidget* parent = nullptr);

  // Runs the start-up (database, start counter, compaction, worker IDs) and sets the buttons.
  void Form_Load();
  // Enables the management buttons for a power level: 1 all of them, 2 only the work-order editor, any other
  // level none.
  void ApplyPowerLevel(int level);

  // Every user ID, each followed by ",", as start-up read them.
  QString WoUser;

  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QPushButton* Command5;
  QPushButton* Command7;
  QPushButton* Command15;
  QPushButton* Command6;
  QPushButton* Command4;
  QPushButton* Command1;
  QPushButton* Command3;
  QPushButton* Command2;
  QPushButton* Command9;
  QPushButton* Command16;
  QPushButton* Command17;
  QPushButton* CmdExit;
  QPushButton* Command14;
  QPushButton* Command13;
  QPushButton* Command12;
  QPushButton* Command10;
  QPushButton* Command8;
  QPushButton* Command11;

  void Command2_Click();
  void Command3_Click();
  void Command9_Click();

  // Shows the login modally; tests put a scripted one in its place.
  static std::function<void(frmLogIn&)> showLogin;

  QPointer<frmUser> userWindow;
  QPointer<frmSET> settingsWindow;

 private:
  QPushButton* addButton(QWidget* frame, const QString& name, const QString& caption);
  void disableWithoutDatabase(bool withPlanButton);
  // The buttons that open windows of other folders, by the name their openers are registered under.
  std::vector<QPushButton*> windowButtons() const;
  // Disables every such button whose window has no opener, after anything that enables buttons.
  void offerOnlyBuiltWindows();
};

}  // namespace polt::shell
