#pragma once
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ganu::dialogs {

// The add dialog "新增" of the two-language phrase window: a new code, its first-language phrase and its
// second-language phrase (which may stay empty). OK checks the code and the first text as the one-language dialog
// does, against the export database's 片語表. Cancel and the close box leave all three members empty.
class frmPhraseAdd2 : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString AddStr1 MEMBER AddStr1)
  Q_PROPERTY(QString AddStr2 MEMBER AddStr2)
  Q_PROPERTY(QString AddStr3 MEMBER AddStr3)

 public:
  explicit frmPhraseAdd2(QWidget* parent = nullptr);

  QString AddStr1;  // the new code; empty = nothing to add
  QString AddStr2;  // first-language text
  QString AddStr3;  // second-language text; may be empty

  QLineEdit* Text1;
  QPlainTextEdit* Text2;
  QPlainTextEdit* Text3;
  QPushButton* CmdOK;
  QPushButton* CmdCan;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void confirm();
  void cancel();
};

}  // namespace ganu::dialogs
