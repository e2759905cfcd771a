#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "ganu/production/schedule/DueDates.h"

class QCheckBox;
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

// The work-order schedule "工令表作業": the open lines of contract work orders, one grid row each, for the
// production office to tick, give machines and due dates, and report completed quantities; beside it the fixed
// processes with their daily capacities. Changing the list options does not reload the list: 重新顯示 does. The
// commands that store machines, due dates or completions, and the print, need the rights of the schedule's own
// function item, however the window was opened; each store ends with a reload, which drops unsaved cell edits.
class frmDEwkSc : public QWidget {
  Q_OBJECT

 public:
  explicit frmDEwkSc(QWidget* parent = nullptr);

  QGroupBox* Frame2;
  std::array<QRadioButton*, 2> Op2{};
  QCheckBox* Check1;  // 僅顯示未完工項
  QLabel* Label1;
  QComboBox* Combo1;  // filter column
  QLineEdit* Txt;     // filter text
  QLabel* Label2;
  QComboBox* Combo2;  // sort order
  QPushButton* Cmd_RestView;
  QPushButton* Cmd_Print;
  QPushButton* Cmd_Quit;
  QPushButton* Command1;  // 執行完工回報
  QPushButton* Command2;  // 回存機台排程
  QPushButton* Command3;  // 自動預定交期
  QPushButton* Command4;  // 回存預定交期
  grid::FlexGrid* fa;     // the schedule
  grid::FlexGrid* fa2;    // the capacity table

  // The completion date the prompt frmDEwkScAsk confirms for a report of `count` lines; 0 when cancelled. Replaced
  // in tests.
  std::function<qint32(QWidget* parent, int count)> askCompletionDate;

  // Rebuilds the grid from the stored lines under the options as they stand.
  void LoadScheduleList();
  void LoadCapacityTable();
  // Command2: the typed machines into the lines' 製別.
  void storeMachineCells();
  // Command3: the due dates computed into the 交期 cells; nothing is stored. Refused, with a word, while a fixed
  // process the lines need completes less than one piece a day; when no cell changes, the user is told why.
  void computeDueDates();
  // Command4: the 交期 cells into the lines' 預交日.
  void storeDueDateCells();
  // Command1: the typed completed quantities and amounts booked for the date the prompt confirms. A report cell
  // holding anything but one number is refused before anything is asked.
  void reportCompletion();
  void print();

  // The rows of work-order lines: 1 to lastLineRow().
  int lastLineRow() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetupScheduleGrid();
  void appendTotalsRow();
  void writeTotals();
  void writeColumnSum(int col);
  void attachGridRules();
  std::vector<int> columnWidths_;
  double completionFactor_ = 0.95;
  bool receiptAmountsAsNumbers_ = true;
  bool hasTotals_ = false;
  std::array<QString, 2> reportSums_;  // the totals row's report sums, kept across a sort
  std::vector<Machine> machines_;
};

}  // namespace ganu::production::schedule
