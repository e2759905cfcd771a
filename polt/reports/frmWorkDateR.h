#pragma once
#include <QWidget>
#include <functional>

#include "polt/shell/DatePicker.h"

class QLabel;
class QListWidget;
class QPushButton;
namespace grid {
class FlexGrid;
}

namespace polt::reports {

class frmWorkDateR_wkr;

// "現場工作工作日報表": the finished shop-floor work of a kept list of employees in a period of whole days, each
// employee's block closed by a totals row against a target; printed through the print buffer as RptWorkDateR.
// The list is kept in the setting SCuser between openings.
class frmWorkDateR : public QWidget {
  Q_OBJECT

 public:
  explicit frmWorkDateR(QWidget* parent = nullptr);
  ~frmWorkDateR() override;

  grid::FlexGrid* MSHFlexGrid1;
  QLabel* Label1;
  shell::DatePicker* DTPicker1;
  shell::DatePicker* DTPicker2;
  QLabel* Label2;
  QListWidget* List1;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QPushButton* Command5;
  QPushButton* Command4;

  // The employee picker's result: the ticked items, each followed by ","; empty after a cancel.
  QString CWker;

  void Command1_Click();  // 增加
  void Command2_Click();  // 刪除
  void Command3_Click();  // 確 認 查 詢
  void Command5_Click();  // 列     印

  // Shows the employee picker modally; tests put a scripted one in its place.
  static std::function<void(frmWorkDateR_wkr&)> showPicker;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void InitWorkGridHeader();
  void saveList();
};

}  // namespace polt::reports
