#pragma once
#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "ganu/core/Rights.h"
#include "ganu/master/staff/Departments.h"

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::staff {

// The department window. As the editor (SelMode 0, "部門資料管理 "), opened by the main window: every department in
// one grid, edited in place under the department function's rights and one edit lock for the whole window
// (function 5, record "A"; refused: read-only), saved by replacing the whole table in one run, printed as RptPark.
// As the picker (SelMode 1, "部門選取"), a separate instance shown modally: a click, Enter or 確定 picks the
// current row into SelPkNum / SelPkName.
class frmPark : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString SelPkNum MEMBER SelPkNum)
  Q_PROPERTY(QString SelPkName MEMBER SelPkName)

 public:
  explicit frmPark(int selMode = 0, QWidget* parent = nullptr);
  ~frmPark() override;

  const int SelMode;
  QString SelPkNum;
  QString SelPkName;

  grid::FlexGrid* fa;
  QPushButton* Cmd_Pr;
  QPushButton* Cmd_Save;
  QPushButton* Cmd_SaveExit;
  QPushButton* Cmd_Ok;
  QPushButton* Cmd_Exit;

  bool holdsLock() const { return lockHeld_; }
  // The rows as the grid shows them (the entry row left out).
  std::vector<Department> rowsOnScreen() const;
  // 存檔: the rows checked, then stored; false when nothing was stored.
  bool save();
  void saveAndExit();
  void print();
  // Picks the current row (picker).
  void pick();
  // The grid's keys in the editor: Delete, F7, F8.
  void gridKey(int key);
  // What the editor does after a cell edit of the user: the text cut, an entry row kept, the next cell.
  void cellEdited(int row, int col);

 protected:
  // Every way out (close box, Esc, a pick) ends here.
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool right(int character) const;
  bool mayChange(int row) const;
  void appendEntryRow();
  void showPickCaption(int row);
  int lastDepartmentRow() const;

  WindowRights rights_;
  bool lockHeld_ = false;
  bool entryRow_ = false;          // the grid ends with the blank entry row
  std::vector<bool> loaded_;       // per grid row: came from the table at opening
};

// The department picker: shows a picker instance of its own modally; the picked department, or nothing.
struct PickedDepartment {
  QString number;
  QString name;
};
std::optional<PickedDepartment> pickDepartment(QWidget* parent);

}  // namespace ganu::staff
