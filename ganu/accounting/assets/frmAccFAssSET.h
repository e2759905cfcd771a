#pragma once
#include <QDialog>

class QGroupBox;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::assets {

// The asset-type dialog "固定資產管理設定": the names of 資產類型 in a one-column grid whose last row is always an
// entry row; Delete removes a line (never the entry row); OK and Apply replace the whole list in one run, OK then
// closing, a refused name leaving the table and the grid as they were.
class frmAccFAssSET : public QDialog {
  Q_OBJECT

 public:
  explicit frmAccFAssSET(QWidget* parent = nullptr);

  // The grid's columns: the fixed column and the type's name.
  enum Column { kFixed = 0, kName, kColumnCount };

  QGroupBox* Frame1;
  grid::FlexGrid* fa;
  QPushButton* CmdOK;
  QPushButton* CmdCan;
  QPushButton* CmdKs;

  // Fills the grid from the table (LoadAssetTypeList).
  void loadList();
  // Replaces the table's rows by the grid's names (SaveAssetTypeList); false after a failure, which it has shown.
  bool saveList();
};

}  // namespace ganu::assets
