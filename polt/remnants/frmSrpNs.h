#pragma once
#include <QDialog>
#include <memory>
#include <vector>

#include "platform/db/Connection.h"
#include "polt/remnants/Remnants.h"
#include "polt/shell/DatePicker.h"

class QLabel;
class QPushButton;
namespace grid {
class FlexGrid;
}

namespace polt::remnants {

// The statistics "餘料統計查詢": for a period, each material and thickness with the weight received, the material
// used and the weight of its remnants in stock. Shows only; the 廢料 column may be typed in but is kept nowhere.
class frmSrpNs : public QDialog {
  Q_OBJECT

 public:
  explicit frmSrpNs(QWidget* parent = nullptr);
  ~frmSrpNs() override;

  QLabel* Label1;
  shell::DatePicker* DTPicker1;
  QLabel* Label2;
  shell::DatePicker* DTPicker2;
  QPushButton* Command2;
  QPushButton* Command1;
  grid::FlexGrid* DataGrid1;

  // Builds the result for the period and shows it; an error keeps the previous result.
  void Command2_Click();

 private:
  void show(const std::vector<KindStatistic>& result);
  std::unique_ptr<db::Connection> connection_;
};

}  // namespace polt::remnants
