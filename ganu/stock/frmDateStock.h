#pragma once
#include <QWidget>

#include "ganu/stock/StockReports.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::stock {

// "庫存日報表": one snapshot day's opening stock per product with that day's receipts, purchase returns, deliveries
// and sales returns and the closing quantity. The computation runs under the progress window, whose Cancel stops
// it with the work table as it was; the grid shows only what this computation made.
class frmDateStock : public QWidget {
  Q_OBJECT

 public:
  explicit frmDateStock(QWidget* parent = nullptr);

  // The grid's columns: the product, then its figures from 上期庫存 to 期末量.
  enum Col {
    ColNo, ColPrt, ColName, ColOpening, ColReceived, ColReturnedOut, ColDelivered, ColReturnedIn, ColClosing, ColCount
  };

  QLabel* LabPRT11 = nullptr;
  QComboBox* Cmb = nullptr;
  QCheckBox* Chk = nullptr;
  QPushButton* Cmd_RestView = nullptr;
  QPushButton* Cmd_Print = nullptr;
  QPushButton* Cmd_Quit = nullptr;
  grid::FlexGrid* fa = nullptr;

  // Computes the chosen day and shows it.
  void restView();
  void printReport();
  std::vector<PrintRow> printRows() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void initGrid();
  void setBusy(bool busy);
  std::vector<int> widths_;
};

}  // namespace ganu::stock
