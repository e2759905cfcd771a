#pragma once
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace polt::reports {

// "員工選取": every user, to be ticked for the daily work report. OK gives the ticked items ("ID name", each followed
// by ","); cancelling or closing gives the empty text.
class frmWorkDateR_wkr : public QDialog {
  Q_OBJECT

 public:
  explicit frmWorkDateR_wkr(QWidget* parent = nullptr);

  QLabel* Label1;
  QListWidget* ListView1;
  QPushButton* Command4;
  QPushButton* Command3;
  QPushButton* Command1;
  QPushButton* Command2;

  QString CWker;
  void Command1_Click();
};

}  // namespace polt::reports
