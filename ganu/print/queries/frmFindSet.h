#pragma once
#include <QDialog>

#include "ganu/print/queries/ColumnSettings.h"
#include "ganu/print/queries/QueryKinds.h"

class QGroupBox;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::queries {

// The column settings of a query, "<table>查詢設定": frmCusFindSet for the master tables, frmPrtFindSet for
// products, frmDIMPFindSet for the document kinds. A grid of every column of the kind's tables in which the user
// ticks the shown ones, orders them and gives up to nine of them a sort; 確定 and 套用 store the field, shown and
// sort lists under the query's keys, "記憶欄寬" stores the widths of the query's result grid at once. Stored
// names that are not columns of this kind are left out (kinds sharing a key read each other's names).
class frmFindSet : public QDialog {
  Q_OBJECT

 public:
  // `resultGrid`: the query dialog's result grid, whose widths "記憶欄寬" stores (none: nothing to store).
  frmFindSet(const QueryKind& kind, const grid::FlexGrid* resultGrid, QWidget* parent = nullptr);
  // Shows the dialog modally for a query dialog.
  static void run(const QueryKind& kind, const grid::FlexGrid* resultGrid, QWidget* parent);

  const ColumnSettings& settings() const { return settings_; }
  // The grid's current row (1 = the pinned first column).
  int currentRow() const;
  void setCurrentRow(int row);

  // The buttons.
  void CmdOK_Click();
  void CmdKs_Click();
  void CmdCan_Click();
  void Command1_Click();  // all
  void Command2_Click();  // none
  void Command3_Click();  // up
  void Command4_Click();  // down
  void Command7_Click();  // to top
  void Command8_Click();  // to bottom
  void Command5_Click();  // defaults
  void Command6_Click();  // widths
  // A sort type or priority chosen in a row (grid row numbers), as the grid's editors store them.
  void chooseSortType(int row, const QString& type);
  void choosePriority(int row, int priority);

  QGroupBox* Frame1;
  grid::FlexGrid* fa;
  // The grid's columns: 輸出 (a tick), 欄位, 排序類型 and 排序順序.
  enum Col { ColShown, ColName, ColSortType, ColPriority, ColCount };
  QPushButton *CmdOK, *CmdKs, *CmdCan;
  QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8;

 private:
  void LoadColumnSettings();
  bool SaveColumnSettings();
  void showRows();
  void moveRow(ColumnSettings::Move how);

  QueryKind kind_;
  const grid::FlexGrid* resultGrid_;
  QStringList fldAll_;
  std::function<QString(const QString&)> kindName_;
  ColumnSettings settings_;
};

}  // namespace ganu::queries
