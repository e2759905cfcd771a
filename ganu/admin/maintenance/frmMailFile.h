#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ganu::admin::maintenance {

// "自動Email資料庫檔功能": mails chosen database files of the shared folder to the support mailbox, one message
// each, packed into a zip archive when ticked. The users file goes only when ticked after a warning.
class frmMailFile : public QDialog {
  Q_OBJECT

 public:
  explicit frmMailFile(QWidget* parent = nullptr);

  void Cmd_Ok_Click();

  QLineEdit* Label2 = nullptr;  // the source folder, read-only (a long path scrolls)
  QListWidget* List1 = nullptr;
  QCheckBox* Chk = nullptr;       // pack before sending
  QCheckBox* ChkUsers = nullptr;  // the users file too
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

 private:
  void usersTicked(bool on);
  QString source_;
};

}  // namespace ganu::admin::maintenance
