#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace polt::reports {

// "預計年產值": asks for the annual value of a year without a plan. SYN is 1 after OK, 0 after Cancel or the close
// box; SYearQu the value typed, rounded to a whole number (halves to even), 0 after Cancel.
class frmQuSet_ASK : public QDialog {
  Q_OBJECT

 public:
  explicit frmQuSet_ASK(QWidget* parent = nullptr);

  QLabel* Label3;
  QLineEdit* Text1;
  QPushButton* CmdOk;
  QPushButton* CmdCancel;

  quint8 SYN = 0;
  qint32 SYearQu = 0;

  void CmdOk_Click();
  void CmdCancel_Click();
};

}  // namespace polt::reports
