#pragma once
#include <QWidget>
#include <array>

#include "polt/shell/DatePicker.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace grid {
class FlexGrid;
}

namespace polt::reports {

// "管理項目報表": one month's booked, shipped and delivered values against the plan, the delivery punctuality of the
// booked jobs, and the purchases typed in (kept in the settings MaDA0-6, MaDB0-6 and MaDB9).
class frmMaDate : public QWidget {
  Q_OBJECT

 public:
  explicit frmMaDate(QWidget* parent = nullptr);

  shell::DatePicker* DTPicker1;
  shell::DatePicker* DTPicker2;
  QLineEdit* Text5;
  QToolButton* UpDown1Up;
  QToolButton* UpDown1Down;
  QPushButton* Command1;
  QPushButton* Command3;
  QLineEdit* Text1;
  QLineEdit* Text2;
  QLineEdit* Text3;
  QLineEdit* Text4;
  grid::FlexGrid* MSHFlexGrid1;
  grid::FlexGrid* MSHFlexGrid2;
  grid::FlexGrid* MSHFlexGrid3;
  QLineEdit* Text6;
  std::array<QLineEdit*, 7> MBox_Imp{};
  std::array<QLineEdit*, 11> txt{};

  void Command1_Click();
  void stepMonth(int months);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetupReportGrids();
};

}  // namespace polt::reports
