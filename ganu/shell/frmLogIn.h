#pragma once
#include <QWidget>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ganu::shell {

// The login window: the start window of the program, and again the window of a re-login from the main window. It
// settles the workstation's facts (computer name, screen, pixels-per-inch factor), finds the data folder and its
// company-and-user database, lists the companies, checks the user (three failures end the program), applies the
// user's company-login rule, opens the company's databases, loads the company record and hands over to the main
// window (first login) or closes itself (re-login).
//
// When the company-and-user database holds no user yet, the window asks for the first administrator's id, name
// and password (twice) instead, stores the administrator with every right and logs in.
class frmLogIn : public QWidget {
  Q_OBJECT
 public:
  // Loads and shows the login window; StartLg 0 for the start of the program, 1 for a re-login. A re-login names
  // its owner (the main window): the login then stays in front of it and the owner takes no input meanwhile.
  // Null when the load ended the program (the user declined the restore of the data folder).
  static frmLogIn* open(int startLg, QWidget* owner = nullptr);
  // The open login window, or null.
  static frmLogIn* current();
  // What a first login hands over to: the main window's start-up (installed by installShellUi, so that the
  // login does not depend on the main window).
  static void setStartMain(std::function<void()> startMain);

  // OK, Cancel and the restore button. The OK button and Enter in the password box queue OK (queueOk), so that
  // it runs after their own handlers have returned.
  void CmdOK_Click();
  void CmdCan_Click();
  void Command1_Click();

  // The main window's start-up writes its progress here and closes the window when it has loaded.
  void setProgressText(const QString& text);
  void closeByProgram();

  // True while the window asks for the first administrator.
  bool asksForFirstAdministrator() const { return firstAdministrator_; }

  QComboBox* Cmb;
  QLineEdit* Txt0;  // user id
  QLineEdit* Txt1;  // password
  QLineEdit* TxtName;     // first administrator: display name
  QLineEdit* TxtConfirm;  // first administrator: the password again
  QLabel* LabNotice;      // what the window needs: an empty company list, the first administrator
  QPushButton* CmdOK;
  QPushButton* CmdCan;
  QPushButton* Command1;  // "還原資料庫路徑"
  QLabel* Image1_0;
  QLabel* Image1_1;
  QFrame* Frame1;
  QLabel* Label4;

 Q_SIGNALS:
  // A re-login succeeded: the session holds the new user and company and the databases are open.
  void reLoggedIn();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  frmLogIn();
  // Load; false when the program ended during it.
  bool load();
  // The database check; false when the user declines the restore (the program ends).
  bool checkDatabase();
  void loadCompanyList();
  void setFirstAdministratorMode(bool on);
  // Runs OK from the event loop (once, however often it is asked for before it runs).
  void queueOk();
  // The first administrator's box that a refusal asks to put right; null when none.
  QLineEdit* firstAdministratorFieldToFix() const;
  void setCaptionFolder(const QString& folder);
  // The user check of OK with its refusals (counted; the third ends the program); true when the user is known.
  bool userChecked();
  // The company-login rule of the checked user for the chosen entry, with its refusals (not counted).
  bool companyAllowed(const QString& entry, const QString& code);
  // Ends the program from this window: the display back to the size it had, then the end.
  void endProgram();

  bool firstAdministrator_ = false;
  bool closingByProgram_ = false;
  bool ending_ = false;
  bool okQueued_ = false;
  QLabel* labName_ = nullptr;
  QLabel* labConfirm_ = nullptr;
};

}  // namespace ganu::shell
