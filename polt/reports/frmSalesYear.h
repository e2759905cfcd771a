#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace grid {
class FlexGrid;
}

namespace polt::reports {

// "員工業績年度統計": every user's output amount per month of a year and the year's total, printed in landscape
// through the print buffer as RptSalesYear, titled with the year the table shows.
class frmSalesYear : public QWidget {
  Q_OBJECT

 public:
  explicit frmSalesYear(QWidget* parent = nullptr);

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
  void stepYear(int years);

 private:
  void SetGridHeads();
  int queriedYear_ = 0;  // the ROC year of the table shown; 0 before the first query
};

}  // namespace polt::reports
