#pragma once
#include <array>
#include <vector>

#include "ganu/documents/LineImportDialog.h"
#include "ganu/production/workorders/ReceiptRun.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ganu::production::workorders {

// "託工單轉委入單": the work order's lines (row i for line i; the tax line and lines without a code stay empty
// rows), each marked "●" for conversion with the quantity to convert (拋轉量, at first the open quantity) and its
// unit; the processor, the whole work order or chosen lines, and whether a new receipt takes its goods into
// stock. It gathers the choice; the work-order window converts. ALShake: 0 whole, 1 chosen lines, 2 cancelled.
// The column widths are remembered (Trade / DcEwkLWs) when it closes, however it closes.
class frmDEwkToEI : public documents::LineImportDialog {
  Q_OBJECT

 public:
  // `lines`: the work-order window's grid; `history`: 0 converted as a whole before, 1 line by line, 2 never.
  frmDEwkToEI(const grid::FlexGrid& lines, int history, QWidget* parent = nullptr);

  int ALShake = 2;

  // What OK chose: the vendor, the options and the marked lines in line order (merge answers not yet given).
  ReceiptRunChoice choice() const;
  // A click on a row toggles its mark (rows of lines not offered take none).
  void toggleRow(int row);
  void accept() override;
  void reject() override;

  QLineEdit* vendorNoBox = nullptr;    // Txt(1): the vendor's number
  QLineEdit* vendorNameBox = nullptr;  // Txt(2): the vendor's name
  QToolButton* Cmd_FacData = nullptr;
  std::array<QRadioButton*, 2> Op1{};  // 整批拋轉, 選擇性拋轉
  std::array<QRadioButton*, 2> Op2{};  // 拋轉後同時更新出貨庫存, 僅拋轉單據，不扣庫存
  QLabel* LabMsg = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int offeredCount() const;
  void markAll();
  void showCount(int count);

  std::vector<int> lineNos_;  // per grid row: the work-order line's 項次, 0 for a row not offered
};

}  // namespace ganu::production::workorders
