#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::shell {

// The users' quick find "密碼查詢", shown modally by the users window's find key: the display names of every user
// in the order of their record numbers; typing moves to the first name that begins with the text (letter case
// ignored); "前 往" hands the name of the current row back in UserNa, "離 開" and the close box leave it "".
class frmPassWordF : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString UserNa MEMBER UserNa)

 public:
  explicit frmPassWordF(QWidget* parent = nullptr);

  QString UserNa;

  QLineEdit* Text1;
  grid::FlexGrid* fa;
  // The list's columns: the row header and the user's name.
  enum Col { ColNo, ColName, ColCount };
  QPushButton* Command2;  // 前 往
  QPushButton* Command1;  // 離 開

 private:
  void search(const QString& text);
  void jump();
};

}  // namespace ganu::shell
