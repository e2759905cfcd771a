#pragma once
#include "ganu/stock/CountNoteWindow.h"

namespace ganu::stock {

// The stock count note "庫存盤點及異動單" over 盤點單 and 盤點單明細: the products of the chosen categories with their
// book stock and the counted quantity; posting moves each counted product's stock by its difference.
class frmStkv : public CountNoteWindow {
  Q_OBJECT

 public:
  explicit frmStkv(QWidget* parent = nullptr);

 protected:
  QStringList listCategories() const override;
  // The category choice frmStkvSET, then the list settings again.
  void runSettings() override;
  // The print options of the count note (with its blank-sheet option), then RptStkv.
  void printRecord() override;
};

}  // namespace ganu::stock
