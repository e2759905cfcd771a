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
  const records::FieldMap& f = *fieldMap();
  const auto text = [&f](const char* column) { return f.text(QString::fromUtf8(column)); };
  const auto number = [&f](const char* column) { return f.value(QString::fromUtf8(column)).toDouble(); };
  const auto date = [&f](const char* column) { return qint32(f.value(QString::fromUtf8(column)).toLongLong()); };
  PurchaseOrder o;
  o.number = text("編號");
  o.vendorNo = text("廠商編號");
  o.vendorName = text("廠商名稱");
  o.maker = text("製單員");
  o.note = text("單據附註");
  o.currency = text("幣別");
  o.date = date("日期");
  o.taxMode = f.value(QStringLiteral("稅金種類")).toInt();
  o.link = text("批轉單號");
  o.salesperson = text("業務員");
  o.department = text("部門");
  o.customerOrderNo = text("客戶單號");
  o.remarks = text("備註");
  o.rate = number("匯率");
  o.billingDate = date("請款日期");
  o.plannedDate = date("計畫日期");
  o.dueDate = date("預交日期");
  o.payment = text("付款方式");
  o.discount = number("折扣款");
  o.discountRate = number("折扣率");
  o.allowance = number("折讓額");
  o.subtotal = number("合計");
  o.tax = number("稅金");
  o.total = number("總計");
  o.cash = number("現款");
  o.payable = number("應款");
  const records::LineMap& lines = *lineMap();
  for (int row = 1; row <= lines.lineCount(); ++row) {
    const auto cell = [&](const char* column) { return lines.text(row, QString::fromUtf8(column)); };
    const auto value = [&](const char* column) { return lines.value(row, QString::fromUtf8(column)); };
    if (cell("品號").isEmpty()) continue;  // a row without a product is never stored
    PurchaseOrderLine l;
    l.lineNo = value("項次").toInt();
    l.code = cell("品號");
    l.name = cell("品名");
    l.unit = cell("單位");
    l.note = cell("明細備註");
    l.marks = cell("單號");
    l.stock = value("庫存").toDouble();
    l.quantity = value("數量").toDouble();
    l.price = value("單價").toDouble();
    l.amount = value("小計").toDouble();
    l.delivered = value("已交量").toDouble();
    l.due = qint32(value("預交日").toLongLong());
    o.lines.push_back(std::move(l));
  }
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
