#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "ganu/finance/writeoffs/StatementStatistics.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::writeoffs {

// The statement statistics "應收付款統計作業" (function item 74): the receivable (fa) and payable (fa2) statements
// of a month or a range of months, summed (簡表式) or listed with their lines (詳表式), with the two sides' totals
// and their difference. Only reads.
class frmFPRSQ : public QWidget {
  Q_OBJECT

 public:
  explicit frmFPRSQ(QWidget* parent = nullptr);

  std::array<QRadioButton*, 2> Op{};
  QRadioButton*& summaryOption{Op[0]};  // 簡表式
  QRadioButton*& detailOption{Op[1]};   // 詳表式
  QComboBox* Combo1;
  QComboBox* Combo2;
  QCheckBox* Chk;
  QComboBox* Combo3;
  QComboBox* Combo4;
  std::array<QLabel*, 5> Label4{};
  QLineEdit* Txt1;
  QLabel* Lab2;
  QPushButton* Cmd_FSQ;
  QPushButton* Command3;
  QCheckBox* Check1;
  QCheckBox* Check2;
  QPushButton* Cmd_RestView;
  QPushButton* Cmd_Print;
  QPushButton* Cmd_Quit;
  QTabWidget* SSTab1;
  grid::FlexGrid* fa;
  grid::FlexGrid* fa2;
  std::array<QLabel*, 6> Label2{};

  // Cmd_RestView: the summary or the detail of both sides.
  void restView();
  void printGrid();
  StatisticsOptions options() const;

  // The partner pick of "..."; replaceable (tests).
  static std::function<std::optional<std::pair<QString, QString>>(QWidget* parent)> pickPartner;

 private:
  grid::FlexGrid* grid(int tab) const { return tab == 0 ? fa : fa2; }
  void setUpGrids(bool detail);
  void fill(int tab, const StatisticsSide& side);

  bool detailShown_ = false;  // the layout the grids have
};

}  // namespace ganu::finance::writeoffs
