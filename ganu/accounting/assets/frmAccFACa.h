#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::assets {

// The property catalogue "財產目錄作業": the depreciated assets by type (one type or all) with cost, the latest
// depreciation, the accumulated depreciation and the book value, and a grand total; it only reads. Its print
// button prints the list as shown.
class frmAccFACa : public QWidget {
  Q_OBJECT

 public:
  explicit frmAccFACa(QWidget* parent = nullptr);

  QLabel* LabPRT0;
  QComboBox* Combo1;  // 財產類型
  QPushButton* Command1;  // 重列財產目錄
  QPushButton* Cmd_Print;
  QPushButton* Cmd_Quit;
  grid::FlexGrid* fa;

  void listCatalogue();
  void printCatalogue();

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace ganu::assets
