#pragma once
#include "ganu/purchase/outsourcing/ReceiptImportDialog.h"

namespace ganu::purchase::outsourcing {

// "委入單匯入委外單資料": the lines of the deliveries to the receipt's processor (as it stood when the dialog
// opened) not yet fully received back, the open quantity proposed as 委入量. A line becomes a receipt line of the
// quantity received now, priced from the delivery line, its 已交量 what the delivery line will have received.
class frmDEntIFromED : public ReceiptImportDialog {
  Q_OBJECT

 public:
  explicit frmDEntIFromED(QWidget* parent = nullptr);

  static constexpr int kNote = 17, kLineNo = 18;

 protected:
  QList<int> listWidths() const override;
  std::vector<QStringList> listRows(const QString& processor) override;
  ReceiptRow receiptRow(int row) const override;
};

}  // namespace ganu::purchase::outsourcing
