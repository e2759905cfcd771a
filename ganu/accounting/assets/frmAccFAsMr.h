#pragma once
#include <QWidget>

#include "ganu/accounting/assets/Depreciation.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::assets {

// The depreciation run "資產折舊作業": the depreciated assets by type, each with its month's proposal, a tick, the
// amount and the note the user may change; the run books each ticked asset once for the month of the date box and
// lists again, showing the voucher numbers it wrote.
class frmAccFAsMr : public QWidget {
  Q_OBJECT

 public:
  explicit frmAccFAsMr(QWidget* parent = nullptr);

  QLabel* LabPRT0;
  QLineEdit* MBox_Imp0;  // 折舊日期
  QPushButton* Cmd_Date0;
  QPushButton* Command1;  // 重列折舊項目
  QPushButton* Command2;  // 全選
  QPushButton* Command3;  // 取消選取
  QPushButton* Command4;  // 執行提列折舊
  QPushButton* Cmd_Print;
  QPushButton* Cmd_Quit;
  grid::FlexGrid* fa;

  enum Col {
    kTick = 0, kNumber = 1, kName = 2, kAmount = 3, kNote = 4, kLastAmount = 5, kAccumulated = 6, kLastDate = 7,
    kAcquired = 8, kCost = 9, kResidual = 10, kLife = 11, kDepreciationAccount = 12, kExpenseAccount = 13,
    kStatus = 14, kVoucher = 15, kLastItem = 16, kColumns = 17
  };

  // Rebuilds the list (重列折舊項目).
  void listAssets();
  void tickAll(bool on);
  // The run over the ticked rows; the list is built again afterwards with the voucher numbers written.
  void runDepreciation();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
  void setupGrid();
  bool isAssetRow(int row) const;
};

}  // namespace ganu::assets
