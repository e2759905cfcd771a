#pragma once
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ganu::dialogs {

// The add dialog "新增" of the phrase window: a new code and its phrase. OK checks that both are filled and that
// the code is not in 片語表 yet; AddStr1 and AddStr2 then hold them as typed. Cancel and the close box leave both
// empty.
class frmPhraseAdd : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString AddStr1 MEMBER AddStr1)
  Q_PROPERTY(QString AddStr2 MEMBER AddStr2)

 public:
  explicit frmPhraseAdd(QWidget* parent = nullptr);

  QString AddStr1;  // the new code; empty = nothing to add
  QString AddStr2;  // the new phrase

  QLineEdit* Text1;
  QPlainTextEdit* Text2;
  QPushButton* CmdOK;
  QPushButton* CmdCan;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void confirm();
  void cancel();
};

}  // namespace ganu::dialogs
