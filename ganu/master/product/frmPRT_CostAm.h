#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ganu::product {

// The cost roll-up choice "成本加總計算": which costs make up the product's total cost, and whether the routing's
// step prices (sAmWkCost, shown while the option includes the processing cost) are also taken as the processing
// cost. OK gives Yn 1 to 5 and remembers the option (Settings/PRTCostAmSet1) and the box (PRTCostAmSet2);
// cancelling or closing gives Yn 0 and remembers nothing.
class frmPRT_CostAm : public QDialog {
  Q_OBJECT
  Q_PROPERTY(double sAmWkCost MEMBER sAmWkCost)
  Q_PROPERTY(int Yn MEMBER Yn)

 public:
  explicit frmPRT_CostAm(QWidget* parent = nullptr);

  std::array<QRadioButton*, 5> Op{};
  QCheckBox* Check1;  // 同時統計加工成本
  QLabel* Label1;     // the routing's step prices
  QPushButton* CmdOK;
  QPushButton* CmdCan;
  double sAmWkCost = 0;
  int Yn = 0;

  // Whether option `index` includes the processing cost.
  static bool includesProcessing(int index) { return index == 1 || index == 3 || index == 4; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void optionChosen();
  int chosen() const;
};

}  // namespace ganu::product
