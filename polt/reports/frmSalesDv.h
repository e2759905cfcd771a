#pragma once
#include <QWidget>

#include "polt/shell/DatePicker.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
namespace grid {
class FlexGrid;
}

namespace polt::reports {

// "交期準確率查詢": the jobs due in a period with their delivery, the jobs (or the quantity) due and delivered on time,
// and the share on time; printed through the print buffer as RptSalesDv.
class frmSalesDv : public QWidget {
  Q_OBJECT

 public:
  explicit frmSalesDv(QWidget* parent = nullptr);

  QLabel* Label3;
  QLineEdit* Text2;
  QLabel* Label4;
  QLineEdit* Text3;
  QLabel* Label5;
  QLineEdit* Text4;
  QLabel* Label1;
  shell::DatePicker* DTPicker1;
  shell::DatePicker* DTPicker2;
  QLabel* Label2;
  QLineEdit* Text1;
  QToolButton* UpDown1Up;
  QToolButton* UpDown1Down;
  QRadioButton* Option1;
  QRadioButton* Option2;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command5;
  QPushButton* Command4;
  QCheckBox* Check1;
  grid::FlexGrid* MSHFlexGrid1;

  void Command1_Click();
  void Command2_Click();
  void stepMonth(int months);

 private:
  void SetGridHeads();
};

}  // namespace polt::reports
