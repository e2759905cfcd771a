// The purchase order's commands that reach beyond its own rows: the conversion into a goods receipt, the stock
// analysis and printing.
#include <QComboBox>
#include <QLineEdit>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/purchase/orders/frmDBuy.h"
#include "ganu/records/FieldMap.h"
#include "platform/services/Services.h"

namespace ganu::purchase::orders {

namespace {

const QString kOrderKind = QStringLiteral("採購單");
const QString kReceiptKind = QStringLiteral("進貨單");

// The question before a conversion that converts again: OK goes on.
bool convertAgain(const QString& what, const QString& receipts) {
  return platform::prompter().message(what + receipts + QStringLiteral("，\r\n確定重新再轉一次嗎？"),
                                      QStringLiteral("已轉進貨單"), platform::Icon::Information,
                                      platform::Buttons::OkCancel) == platform::Answer::Ok;
}

}  // namespace

void frmDBuy::convertToReceipt() {
  const QString orderNo = currentKey();
  if (mode() != records::RecordMode::Browse || orderNo.isEmpty()) return;
  for (;;) {
    ConversionStart start;
    if (!runShowingErrors([&] { start = conversionsOf(orderNo); })) return;
    if (!start.lineReceipts.isEmpty() &&
        !convertAgain(QStringLiteral("本採購單已分批轉進貨單，編號："), start.lineReceipts.join(QLatin1Char(',')) + QLatin1Char(',')))
      return;
    if (!start.wholeReceipt.isEmpty() && !convertAgain(QStringLiteral("本採購單已轉進貨單，編號："), start.wholeReceipt))
      return;
    if (lineMap()->lineCount() == 0) {
      platform::inform(QStringLiteral("本採購單尚未輸入明細，無法執行拋轉作業！"), QStringLiteral("無法拋轉"));
      return;
    }
    const bool replacing = !start.wholeReceipt.isEmpty();
    if (!documents::mayWriteTargets(kReceiptFunction, kReceiptKind, replacing)) return;
    documents::ConversionLocks locks;
    if (!locks.take(kOrderFunction, orderNo) || !locks.take(kReceiptFunction, start.wholeReceipt)) return;
    if (replacing && !documents::targetReplaceable(&Session::gConnTrade, kReceiptKind, start.wholeReceipt)) return;
    const std::optional<ReceiptChoice> choice = conversionDialog ? conversionDialog(this, start) : std::nullopt;
    if (!choice) return;
    const ConversionOutcome outcome = runConversion([&] { ConvertOrderToReceipt(orderNo, start, *choice); });
    // Another workstation converted the order since it was read: ask again over what is stored now.
    if (outcome == ConversionOutcome::Meanwhile) continue;
    if (outcome == ConversionOutcome::Failed) return;
    showStoredRecord(orderNo);  // the links, delivered quantities and stock as written
    platform::inform(QStringLiteral("拋轉進貨單完成"), QStringLiteral("拋轉完成"));
    return;
  }
}

void frmDBuy::analyseStock() {
  // Only the traded products: an order has no stock mode of its own.
  AnalyzeStockShortage(lineMap()->lineSource(kNewStock), 2, 0, 0, QStringLiteral("進"));
}

PurchaseOrder frmDBuy::purchaseOrder() const {
  PurchaseOrder o;
  documents::readScheduledTradeHeader(*fieldMap(), o);
  o.link = fieldMap()->text(QStringLiteral("批轉單號"));
  const records::LineMap& lines = *lineMap();
  o.lines = documents::readTradeLines<PurchaseOrderLine>(lines, [&lines](int row, PurchaseOrderLine& l) {
    l.delivered = lines.value(row, QStringLiteral("已交量")).toDouble();
    l.due = qint32(lines.value(row, QStringLiteral("預交日")).toLongLong());
  });
  return o;
}

void frmDBuy::PrintOrder() {
  printTradeDocument(kOrderKind, [this] {
    print::reports::TradeDocPrint doc = tradePrint(kOrderKind, QStringLiteral("廠商"));
    doc.header.field7 = Comb[0]->currentText();
    doc.header.field8 = purchaseOrder().link;
    doc.header.deliveryDate = MBox_Imp[3]->text();
    return doc;
  });
}

}  // namespace ganu::purchase::orders
