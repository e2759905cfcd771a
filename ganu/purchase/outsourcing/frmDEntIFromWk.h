#pragma once
#include "ganu/purchase/outsourcing/ReceiptImportDialog.h"

namespace ganu::purchase::outsourcing {

// "委入單匯入託工單資料": the open lines of the work orders sent out for processing, each with what earlier
// receipts brought in (已委入量) and the rest proposed as 委入量. A line becomes a receipt line of the work-order
// quantity, with the received total as 已交量 and the customer name as its remark, so that the receipts a line's
// marks name can be summed again at the next import.
class frmDEntIFromWk : public ReceiptImportDialog {
  Q_OBJECT

 public:
  explicit frmDEntIFromWk(QWidget* parent = nullptr);

  static constexpr int kReceived = 17, kNote = 18, kOriginalUnit = 19;

 protected:
  QList<int> listWidths() const override;
  bool numberColumn(int col) const override;
  std::vector<QStringList> listRows(const QString& processor) override;
  ReceiptRow receiptRow(int row) const override;

 private:
  std::vector<ImportSource> listed_;
};

}  // namespace ganu::purchase::outsourcing
