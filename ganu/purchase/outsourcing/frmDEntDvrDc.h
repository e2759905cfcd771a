#pragma once
#include <QDialog>
#include <array>
#include <vector>

#include "ganu/purchase/outsourcing/ReceiptConversion.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace ganu::outsourcing {

// The conversion dialog "轉委外入庫單" of the outsourced delivery: the delivery's product lines, each marked "●"
// for conversion, the choice of the whole delivery or chosen lines, and whether the receipt takes its goods into
// stock and the delivery records the converted quantities as delivered. It gathers the choice; the delivery
// window converts. The column widths and "同時拋轉已交量" are remembered (Trade / DEntDvrDcLWs, DEntDvrDcSt3).
class frmDEntDvrDc : public QDialog {
  Q_OBJECT

 public:
  // `lines`: the delivery window's line grid; `reconversion`: the delivery was converted before, so only the
  // whole delivery may be converted again.
  frmDEntDvrDc(const grid::FlexGrid& lines, bool reconversion, QWidget* parent = nullptr);
  ~frmDEntDvrDc() override;

  // What OK chose.
  ReceiptChoice choice() const;
  // A click on a listed row: toggles its mark (a row whose "單據" column holds text is not marked again).
  void toggleRow(int row);
  // "檢視目前庫存": each listed product's stored stock in the stock column.
  void showStock();
  void accept() override;

  grid::FlexGrid* fa = nullptr;
  std::array<QRadioButton*, 2> Op1{};  // 整批拋轉, 選擇性拋轉
  std::array<QRadioButton*, 2> Op2{};  // 拋轉後同時入庫, 僅拋轉單據，不入庫存
  QCheckBox* Check3 = nullptr;         // 同時拋轉已交量
  QPushButton* Command2 = nullptr;     // 檢視目前庫存
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

 protected:
  void done(int result) override;

 private:
  int markedCount() const;
  void showCount(int count);
  void chooseWhole();

  std::vector<int> lineNos_;  // the delivery's 項次 of each listed row
  bool reconversion_;
};

}  // namespace ganu::outsourcing
