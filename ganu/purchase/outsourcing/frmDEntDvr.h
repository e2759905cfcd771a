#pragma once
#include <functional>
#include <optional>

#include "ganu/purchase/outsourcing/DeliveryWriting.h"
#include "ganu/purchase/outsourcing/OutsourcedWindow.h"
#include "ganu/purchase/outsourcing/ReceiptConversion.h"

namespace ganu::purchase::outsourcing {

// The outsourced delivery "委外出貨" over 委出單 and 委出單明細: goods or material sent to an outside processor,
// the material issued from stock while "帶料委外" is ticked, and turned in one step into an outsourced receipt.
class frmDEntDvr : public OutsourcedWindow {
  Q_OBJECT

 public:
  explicit frmDEntDvr(QWidget* parent = nullptr);

  // The delivery as the window shows it: its header fields and the lines that have a product.
  OutsourcedDelivery delivery() const;

  // 批轉委入單: the stored delivery on display into an outsourced receipt, through the conversion dialog.
  void convertToReceipt();
  // The print key: the print options, the print feed from the lines in the outsourcing layout, the style.
  void PrintDelivery();

  // The conversion dialog over the delivery's lines as stored when it opens; nothing when cancelled.
  // `reconversion`: only the whole delivery may be converted. Replaced in tests.
  std::function<std::optional<ReceiptChoice>(QWidget* parent, bool reconversion)> conversionDialog;

 protected:
  void printRecord() override { PrintDelivery(); }
  void wireHeader() override;
};

}  // namespace ganu::purchase::outsourcing
