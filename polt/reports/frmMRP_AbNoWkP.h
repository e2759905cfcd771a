#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace polt::reports {

// "請輸入主管結案密碼": Password is true when the entry is the supervisor's closing code (kept as a hash; each wrong
// entry in a row answers more slowly).
class frmMRP_AbNoWkP : public QDialog {
  Q_OBJECT

 public:
  explicit frmMRP_AbNoWkP(QWidget* parent = nullptr);
  QLabel* Label1;
  QLineEdit* Text1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  bool Password = false;
  void cmdOK_Click();
};

}  // namespace polt::reports
