#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace polt::shell {

// The login "登入生管權限": checks an ID and a password against the users and hands the user's power level back
// in MRPLog. While no user has production control, the dialog says that this login makes the first one, and says
// so again once it has. Every way of closing other than a successful OK (Cancel, the close box, Esc) leaves MRPLog
// 0, which logs the panel off.
class frmLogIn : public QDialog {
  Q_OBJECT

 public:
  explicit frmLogIn(QWidget* parent = nullptr);

  // Out: the power level of the user who logged in; 0 when refused or cancelled.
  quint8 MRPLog = 0;

  QLabel* lblLabels0;
  QLabel* lblLabels2;
  QLineEdit* txtField0;  // ID
  QLineEdit* txtField2;  // password
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  // Shown while no user has production control: the login then makes its ID and password the first such user.
  QLabel* lblFirstUser;

  void cmdOK_Click();
  void cmdCancel_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  // The power level of the typed ID and password; 0 when refused. Reports a database that cannot be read.
  int checkTyped();
};

}  // namespace polt::shell
