#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace polt::reports {

// "主管結案密碼設定": sets the supervisors' closing code from the settings window. While a code is in force the
// current code is asked first (a wrong one answers more slowly, as at the closing itself); the new code is three
// digits, typed twice. Nothing is stored until every check passes.
class ClosingCodeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ClosingCodeDialog(QWidget* parent = nullptr);
  QLineEdit* TextCurrent;  // hidden while no code is set
  QLineEdit* TextNew;
  QLineEdit* TextRepeat;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  // Stores the new code and closes, or tells why not and stays open with the boxes emptied.
  void cmdOK_Click();
};

}  // namespace polt::reports
