#pragma once
#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::staff {

// The employee picker "員工姓名選取": the employees of 員工, all or those of one department, from which the user
// picks one with a click or Enter. The department filter last chosen is kept (Sys / XStufSel1). Shown modally;
// the caller reads the three members, which are empty when nothing was picked.
class frmStufSel : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString SelStufNo MEMBER SelStufNo)
  Q_PROPERTY(QString SelStufName MEMBER SelStufName)
  Q_PROPERTY(QString SelStufPName MEMBER SelStufPName)

 public:
  // The list's columns: the row header, then 編號, 姓名, 職稱 and 工作部門 as the list reads them.
  enum Col { ColNo, ColNumber, ColName, ColTitle, ColDepartment, ColCount };
  explicit frmStufSel(QWidget* parent = nullptr);

  QString SelStufNo;
  QString SelStufName;
  QString SelStufPName;

  QLabel* Label1;
  QComboBox* Combo1;
  QPushButton* Command1;
  grid::FlexGrid* fa;

  // A department chosen from the filter list: kept as the setting, the list filled anew.
  void chooseDepartment(const QString& department);
  // Picks the list's row (a click or Enter on it); the blank last row picks nothing.
  void pickRow(int row);

 private:
  void fillList(const QString& filter);
  void showCaption(int row);
};

struct PickedStaff {
  QString number;
  QString name;
  QString department;
};
// Shows the picker modally: the picked employee, or nothing.
std::optional<PickedStaff> pickEmployee(QWidget* parent);

}  // namespace ganu::staff
