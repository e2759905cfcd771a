#pragma once
#include "ganu/stock/CountNoteWindow.h"

namespace ganu::stock {

// The defective-stock note "不堪品調整/廢棄" over 堪盤單 and 堪盤單明細: every product that is not withdrawn with its
// recorded defective quantity and the counted one; posting moves each counted product's 不堪品量 by its difference
// and never touches 庫存. A committed remark moves on to the next row.
class frmDBad : public CountNoteWindow {
  Q_OBJECT

 public:
  explicit frmDBad(QWidget* parent = nullptr);

 protected:
  void buildForm() override;
  // The list settings again (and the dragged widths stored at once when DBadLW is "0"), the list rebuilt.
  void runSettings() override;
  // The print options (half-page preview preselected), then RptDBad.
  void printRecord() override;
};

}  // namespace ganu::stock
