#pragma once
#include <QDialog>
#include <array>
#include <vector>

#include "ganu/stock/Shortage.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace ganu::stock {

// "拋轉委外出貨單": the routing steps of the products ticked in the shortage analysis, each with its vendor and
// price; the ticked steps become outsourced deliveries, one per vendor, in the chosen tax mode (with the outsourced
// deliveries' add right). The window stays open after a conversion, which names the deliveries written; the rows
// it converted are greyed and can no longer be ticked, so that pressing 確定 again makes nothing twice.
class frmPRTNoQspToEd : public QDialog {
  Q_OBJECT

 public:
  explicit frmPRTNoQspToEd(std::vector<ShortagePick> picks, QWidget* parent = nullptr);

  // The grid's columns.
  enum Col { ColTick, ColPrt, ColName, ColSpec, ColProcess, ColQty, ColUnit, ColPrice, ColVendor, ColMkOrd, ColCount };

  grid::FlexGrid* fa = nullptr;
  QGroupBox* Frame16 = nullptr;
  std::array<QRadioButton*, 3> Op7{};
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

  // The grid's rows as the conversion takes them.
  std::vector<StepRow> rows() const;
  int taxMode() const;
  void convert();

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutGrid();
  void saveSettings();
  // The delivery a row was converted into ("" while it is not).
  QString convertedTo(int row) const;
  // The 廠商 cell read as the supplier picker reads a code: the supplier's name shown, the product's unit filled in
  // when the row has none.
  void lookUpVendor(int row);
  bool saved_ = false;
};

}  // namespace ganu::stock
