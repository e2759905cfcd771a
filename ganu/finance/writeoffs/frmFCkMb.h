#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "ganu/core/Rights.h"
#include "ganu/finance/writeoffs/WriteOffs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::writeoffs {

// The write-off "收付款沖帳作業" (function item 75): a month's receivable (fa) and payable (fa2) statements, one a
// row, with the discount, cash, cheque and cheque details typed per statement and the statements to book ticked;
// the run of the tab shown books them (RunWriteOff).
class frmFCkMb : public QWidget {
  Q_OBJECT

 public:
  explicit frmFCkMb(QWidget* parent = nullptr);

  // The grids' columns, declared with the write-off so that its printout reads them by the same names.
  using enum WriteOffColumn;

  QComboBox* Combo1;
  QComboBox* Combo2;
  QLineEdit* Txt1;
  QLabel* Lab2;
  QPushButton* Cmd_FSQ;
  QPushButton* Command3;
  QCheckBox* Check1;
  QPushButton* Cmd_RestView;
  QTabWidget* SSTab1;
  grid::FlexGrid* fa;
  grid::FlexGrid* fa2;
  QPushButton* CmdMb;
  QCheckBox* Check2;
  QPushButton* Cmd_Print;
  QPushButton* Command5;
  QPushButton* Command6;
  QPushButton* Cmd_Quit;

  void LoadWriteOffStatements();
  // The run of the tab shown: its own edit right, the question, the usage row, the run and its summary.
  void runWriteOff();
  const std::vector<WriteOffLine>& lines(int tab) const { return lines_[size_t(tab)]; }

  // The partner pick of "..."; replaceable (tests).
  static std::function<std::optional<std::pair<QString, QString>>(QWidget* parent)> pickPartner;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The tab control and its grids take the window's room; the buttons stay on its bottom line.
  void resizeEvent(QResizeEvent* event) override;

 private:
  grid::FlexGrid* grid(int tab) const { return tab == 0 ? fa : fa2; }
  void setUpGrid(int tab);
  void fillGrid(int tab);
  void showLine(int tab, size_t index);
  void refreshTotals(int tab);
  void afterEdit(int tab, int row, int col);
  void pickDate(int tab, int row, int col);
  void openRegister(int item, const QString& name, const QString& window);

  WindowRights rights_;
  std::array<std::vector<WriteOffLine>, 2> lines_;
};

}  // namespace ganu::finance::writeoffs
