#pragma once
#include <QDialog>

#include "polt/shell/DatePicker.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace grid {
class FlexGrid;
}

namespace polt::reports {

// "異動處理單查詢": the abnormality reports accepted in a range of days, optionally of a customer; a double-click
// hands the report's number back in FindNum.
class frmMRP_AbNoWkS : public QDialog {
  Q_OBJECT

 public:
  explicit frmMRP_AbNoWkS(QWidget* parent = nullptr);
  QLabel* Label1;
  shell::DatePicker* DTPicker1;
  QLabel* Label2;
  shell::DatePicker* DTPicker2;
  QLabel* Label3;
  QLineEdit* Text1;
  QPushButton* Command2;
  QPushButton* Command1;
  grid::FlexGrid* MSHFlexGrid1;
  QString FindNum;

  void LoadReportGrid();
  void MSHFlexGrid1_DblClick();

 private:
  void InitReportGridHeader();
};

}  // namespace polt::reports
