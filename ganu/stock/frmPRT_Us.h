#pragma once
#include <QWidget>
#include <array>

#include "ganu/stock/RawMaterialStats.h"
#include "ganu/stock/StockReports.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::stock {

// "原物料庫存統計": the stock of one product category valued at cost, the products whose name holds the filter
// text counting the separated share of their stock; an editable what-if grid that writes nothing back.
class frmPRT_Us : public QWidget {
  Q_OBJECT

 public:
  explicit frmPRT_Us(QWidget* parent = nullptr);

  QLabel* LabPRT20 = nullptr;
  QComboBox* Cmb_PRT = nullptr;
  QPushButton* Cmd_RestView = nullptr;
  QPushButton* Cmd_Print = nullptr;
  QPushButton* Cmd_Quit = nullptr;
  grid::FlexGrid* fa = nullptr;
  std::array<QLabel*, 3> LabPRT{};
  QLineEdit* Txt = nullptr;
  QLineEdit* Txt2 = nullptr;

  void refresh();
  void printReport();
  std::vector<PrintRow> printRows() const;
  StatsRules rules() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setupGrid();
  std::vector<int> widths_;
  bool saved_ = false;
};

}  // namespace ganu::stock
