#pragma once
#include <QWidget>

#include "polt/shell/DatePicker.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace grid {
class FlexGrid;
}

namespace polt::reports {

// "員工業績月統計": every user's output amount and working time in a period of days (the previous month at first),
// printed through the print buffer as RptSales.
class frmSales : public QWidget {
  Q_OBJECT

 public:
  explicit frmSales(QWidget* parent = nullptr);

  QLabel* Label1;
  shell::DatePicker* DTPicker1;
  shell::DatePicker* DTPicker2;
  QLabel* Label2;
  QLineEdit* Text1;
  QToolButton* UpDown1Up;
  QToolButton* UpDown1Down;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command5;
  QPushButton* Command4;
  grid::FlexGrid* MSHFlexGrid1;

  void Command1_Click();
  void Command2_Click();
  void stepMonth(int months);

 private:
  void SetGridHeads();
};

}  // namespace polt::reports
