#pragma once
#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace ganu::production::schedule {

// "託工已交(回報)量統計": the completion record summed by month over a range of months, or listed by day over a
// date range, ending with a total row; the print shows the grid as it stands, edits included. It only reads.
class frmDEwkAm : public QWidget {
  Q_OBJECT

 public:
  explicit frmDEwkAm(QWidget* parent = nullptr);

  QGroupBox* Frame1;
  std::array<QRadioButton*, 2> Opt{};  // 按月份, 按期間
  QGroupBox* Frame3;                   // month criteria
  QComboBox* Combo1;                   // start year (Republic-of-China)
  QComboBox* Combo2;                   // start month
  QComboBox* Combo3;                   // end year
  QComboBox* Combo4;                   // end month
  QGroupBox* Frame2;                   // date criteria
  std::array<QLineEdit*, 2> MBox_Imp{};
  std::array<QPushButton*, 2> Cmd_Date{};
  grid::FlexGrid* fa;
  QPushButton* Cmd_RestView;
  QPushButton* Cmd_Print;
  QPushButton* Cmd_Quit;

  void switchMode();
  void ShowMonthTotals();
  void ShowPeriodList();
  void pickDate(int box);
  void print();
  // The period line of the print, from the criteria as they stand.
  QString periodText() const;

 private:
  void SetupStatsGrid();
  void addTotalRow(double quantity, double amount);
};

}  // namespace ganu::production::schedule
