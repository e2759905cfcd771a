#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ganu::production::schedule {

// The prompt "完工回報" before a completion report: the caller sets the question in Label1 and shows it modally;
// sWkDay then holds the confirmed completion date (yyyymmdd), or 0 when the prompt was cancelled or closed. A text
// that is no date is refused on OK with a message, and the prompt stays open with it.
class frmDEwkScAsk : public QDialog {
  Q_OBJECT
  Q_PROPERTY(int sWkDay MEMBER sWkDay)

 public:
  explicit frmDEwkScAsk(QWidget* parent = nullptr);

  qint32 sWkDay = 0;
  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* MBox_Imp0;
  QPushButton* Cmd_Date0;
  QPushButton* Cmd_Ok;
  QPushButton* Cmd_Cancel;

  void pickDate();
  void confirm();
};

}  // namespace ganu::production::schedule
