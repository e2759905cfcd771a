#pragma once
#include <QDialog>

namespace grid {
class FlexGrid;
}

namespace polt::reports {

// "員工姓名選取": the users' IDs and names; a click picks the name of the clicked row (mUser) and closes.
class frmUser_Sel : public QDialog {
  Q_OBJECT

 public:
  explicit frmUser_Sel(QWidget* parent = nullptr);
  grid::FlexGrid* MSHFlexGrid1;
  QString mUser;
  void MSHFlexGrid1_Click();
};

}  // namespace polt::reports
