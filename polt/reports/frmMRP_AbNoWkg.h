#pragma once
#include <QDialog>
#include <functional>
#include <optional>
#include <utility>

#include "polt/shell/DatePicker.h"

class QLineEdit;
class QPushButton;
namespace grid {
class FlexGrid;
}

namespace polt::reports {

// "查詢製品資料": the jobs delivered to one customer in a period (optionally of a product); "取 回 資 料" hands the
// current row back in GetDateNu and GetDate1 to GetDate7. GetDate1 empty: nothing was chosen.
class frmMRP_AbNoWkg : public QDialog {
  Q_OBJECT

 public:
  explicit frmMRP_AbNoWkg(QWidget* parent = nullptr);
  shell::DatePicker* DTPicker1;
  shell::DatePicker* DTPicker2;
  QLineEdit* Txt_Cus[2];  // 0 product, 1 customer
  QPushButton* Command1;
  QPushButton* Command3;
  QPushButton* Command2;
  QPushButton* Command4;
  grid::FlexGrid* MSHFlexGrid1;

  qint32 GetDateNu = 0;
  QString GetDate1, GetDate2, GetDate3, GetDate4, GetDate7;
  double GetDate5 = 0;
  double GetDate6 = 0;

  void Command3_Click();  // 確 認 查 詢
  void Command2_Click();  // 取 回 資 料

  // The customer search in picker mode: the customer name and the product text chosen, or none. The button
  // beside the customer box stays off while no search is registered.
  static std::function<std::optional<std::pair<QString, QString>>(QWidget* owner)> searchCustomer;

 private:
  void writeHeader();
};

}  // namespace polt::reports
