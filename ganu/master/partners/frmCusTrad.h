#pragma once
#include <QWidget>
#include <vector>

#include "ganu/master/partners/CustomerTrading.h"

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::partners {

// The window "客戶交易頻率分析": the customers due for a new order, computed once as it loads (reopen it to
// refresh), listed by code with the date, number and age of their last delivery note. It only reads data.
class frmCusTrad : public QWidget {
  Q_OBJECT

 public:
  explicit frmCusTrad(QWidget* parent = nullptr);

  grid::FlexGrid* fa;
  QPushButton* Cmd_Print;
  QPushButton* Cmd_Quit;

  const std::vector<DueCustomer>& rows() const { return rows_; }
  void print();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Centres the window by its frame when it first shows, once the window system has framed it.
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
  void layoutList();
  void fillList();

  std::vector<DueCustomer> rows_;
};

}  // namespace ganu::partners
