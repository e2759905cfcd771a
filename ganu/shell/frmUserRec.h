#pragma once
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::shell {

// The usage-log query "使用紀錄追蹤": the usage-log rows of a period, newest first, optionally of one user, of the
// functions whose name contains a text and of one action. It only reads; it opens on the last 60 days.
class frmUserRec : public QWidget {
  Q_OBJECT

 public:
  explicit frmUserRec(QWidget* parent = nullptr);

  QDateEdit* DTPicker1;
  QDateEdit* DTPicker2;
  QComboBox* Combo1;  // user
  QLineEdit* Text1;   // function
  QComboBox* Combo3;  // action
  QPushButton* Command1;
  QPushButton* Command2;
  grid::FlexGrid* fa;

  // Runs the query with the boxes as they are; a failure keeps the grid as it was.
  void runQuery();

 protected:
};

}  // namespace ganu::shell
