#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

namespace ganu::admin::settings {

// The note editor "行事曆資料編輯": sTxtm2 the note in and out (empty when cancelled or closed), sTxtm3 the day
// as shown, sTxtm4 the line's time in the time format.
class frmDateNoteTxt : public QDialog {
  Q_OBJECT

 public:
  explicit frmDateNoteTxt(QWidget* parent = nullptr);

  QString sTxtm2;
  QString sTxtm3;
  QString sTxtm4;

  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QTimeEdit* DTPicker1;
  QPlainTextEdit* Txt;
  QPushButton* CmdOK;
  QPushButton* CmdCan;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool loaded_ = false;
};

}  // namespace ganu::admin::settings
