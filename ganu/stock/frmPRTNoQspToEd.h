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
// deliveries' add right). The window stays open after a conversion.
class frmPRTNoQspToEd : public QDialog {
  Q_OBJECT

 public:
  explicit frmPRTNoQspToEd(std::vector<ShortagePick> picks, QWidget* parent = nullptr);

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
  bool saved_ = false;
};

}  // namespace ganu::stock
