// The customer order's commands that reach beyond its own rows: the conversion into manufacturing orders, the
// stock analysis and printing.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ganu/core/EditLocks.h"
#include "ganu/core/ProgramTitle.h"
#include "ganu/core/Rights.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "ganu/sales/delivery/OrderDelivery.h"
#include "ganu/sales/orders/MfgOrderConversion.h"
#include "ganu/records/FieldMap.h"
#include "ganu/sales/orders/frmDCusOrder.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"

namespace ganu::sales::orders {

namespace {

// The document kind under which the order is printed.
const QString kOrderKind = QStringLiteral("訂貨單");

}  // namespace

// Checks for lines first, then follows the hand-over setting: any value but 0 passes the order to
// the production program, and 0 makes manufacturing orders here. The second way goes through the
// functions supplied by mfgOrderConversion and does nothing when no convert function is set.
void frmDCusOrder::convertToWorkOrders() {
  if (lineMap()->lineCount() == 0) {
    platform::inform(QStringLiteral("明細未輸入無法拋轉！"), QStringLiteral("拋轉錯誤"));
    return;
  }
  if (settings_.handOver != 0) {
    if (handOverToProduction) handOverToProduction(this, orderHeader().number);
    return;
  }
  const QString orderNo = currentKey();
  const MfgOrderConversion& conversion = mfgOrderConversion();
  if (orderNo.isEmpty() || !conversion.convert) return;
  // Each pass reads the earlier orders anew, asks, checks rights and takes locks. It repeats only
  // when the conversion finds that the stored orders have changed; every other outcome leaves the
  // loop.
  for (;;) {
    QStringList earlier;
    if (!runShowingErrors([&] { earlier = conversion.ordersOf(orderNo); })) return;
    if (!earlier.isEmpty() &&
        platform::prompter().message(QStringLiteral("製令單已有本訂單之資料，請問是否重新拋轉？"),
                                     QStringLiteral("重新拋轉製令單"), platform::Icon::Information,
                                     platform::Buttons::YesNo) != platform::Answer::Yes)
      return;
    // The last argument tells whether existing orders will be replaced or only new ones added.
    if (!documents::mayWriteTargets(conversion.functionItem, QStringLiteral("製令單"), !earlier.isEmpty())) return;
    // The locks belong to one pass, so a repeated pass starts with a new set for the numbers it
    // has just read.
    documents::ConversionLocks locks;
    // Every order to be replaced must be locked before the conversion starts; one that cannot be
    // locked ends the command with nothing written.
    for (const QString& n : earlier)
      if (!locks.take(conversion.functionItem, n)) return;
    QString completion;
    // The list given to convert is the one the user agreed to and the locks cover, so an order
    // added since then is noticed and not deleted unasked.
    const ConversionOutcome outcome = runConversion([&] { completion = conversion.convert(orderNo, earlier); });
    // Another workstation converted the order since it was counted: ask again over what is stored now.
    if (outcome == ConversionOutcome::Meanwhile) continue;
    if (outcome == ConversionOutcome::Failed) return;
    lineMap()->load(orderNo);  // the lines show their new marks
    platform::inform(completion, QStringLiteral("拋轉製令單"));
    return;
  }
}

// Runs the checks from the cheapest to the binding ones: stored state, user's consent, rights,
// locks, and whether the earlier note can be replaced. Only then does the dialog frmDcDvr open,
// which carries out the conversion and reports back through its ALShake property.
void frmDCusOrder::convertToDelivery() {
  const QString orderNo = currentKey();
  if (orderNo.isEmpty()) return;
  for (;;) {
    delivery::OrderDeliveryState state;
    if (!runShowingErrors([&] { state = delivery::orderDeliveryState(orderNo); })) return;
    if (!state.stored) return;
    if (!state.lineLinks.isEmpty()) {
      // Lines delivered one by one through the delivery note's order import: the whole order no longer converts.
      QString list = state.lineLinks.join(QLatin1Char(',')) + QLatin1Char(',');
      // The links 銷101 and 銷102 are shown as "101,102,": the mark 銷 is taken out of the whole
      // list.
      platform::inform(QStringLiteral("本訂貨單已分批轉出貨單，編號：") + list.remove(QStringLiteral("銷")) +
                           QStringLiteral("，\r\n無法再整批拋轉，請使用出貨單訂單轉入功能！"),
                       QStringLiteral("已轉出貨單"));
      return;
    }
    // Tells the dialog which case it has: 2 for an order without a link to a delivery note, 0 for
    // one that the user agreed to convert again.
    int oldALSake = 2;
    if (!state.linkBox.isEmpty()) {
      oldALSake = 0;
      if (platform::prompter().message(QStringLiteral("本訂貨單已轉出貨單，編號：") + state.earlier +
                                           QStringLiteral("，\r\n確定重新再轉一次嗎？"),
                                       QStringLiteral("已轉出貨單"), platform::Icon::Information,
                                       platform::Buttons::OkCancel) != platform::Answer::Ok)
        return;
    }
    if (state.lines == 0) {
      platform::inform(QStringLiteral("本訂貨單尚未輸入明細，無法執行拋轉作業！"), QStringLiteral("無法拋轉"));
      return;
    }
    if (!documents::mayWriteTargets(delivery::kNoteFunction, delivery::kNoteTable, !state.earlier.isEmpty())) return;
    documents::ConversionLocks locks;
    // The order is locked as well as the earlier note, because the conversion also changes the
    // order's link and delivered quantities.
    if (!locks.take(delivery::kOrderFunction, orderNo) || !locks.take(delivery::kNoteFunction, state.earlier)) return;
    if (!documents::targetReplaceable(&Session::gConnTrade, delivery::kNoteTable, state.earlier)) return;
    // The dialog has already closed when it comes back; it is kept alive here so that its answer
    // can be read.
    const std::unique_ptr<QWidget> dialog =
        runDialogByName(QStringLiteral("frmDcDvr"), {{"OldALSake", oldALSake}, {"orderNo", orderNo}});
    if (!dialog) return;
    const int answer = dialog->property("ALShake").toInt();
    // The order changed since it was read: its questions are asked again over what is stored now.
    if (answer == 3) continue;
    // The whole record is shown again, not just the lines, since the link stands in the header.
    // Answers other than 0 and 3 leave the display as it is.
    if (answer == 0) showStoredRecord(orderNo);  // the link and the delivered quantities as stored
    return;
  }
}

void frmDCusOrder::HandOverToProduction() {
  const QString orderNo = currentKey();
  if (orderNo.isEmpty()) return;
  // The hand-over writes the order lines' marks: it needs the order function's edit right.
  if (rights().checkButton(QStringLiteral("mButton2")) != 1) return;
  setBusy(true);
  // The error text is kept until the busy state has ended, so the message does not appear while
  // the window is still marked busy.
  std::optional<QString> failure;
  try {
    HandOverOrderToProduction(orderNo);
  } catch (const platform::NumberedError& e) {
    // Number and description follow each other without a space: error 3021 with the text "abc"
    // reads "3021abc".
    failure = QString::number(e.number()) + e.description();
  }
  setBusy(false);
  if (failure) {
    platform::prompter().message(*failure, programTitle(), platform::Icon::None, platform::Buttons::Ok);
    return;
  }
  lineMap()->load(orderNo);  // the lines show their marks, or their progress
  platform::prompter().message(QStringLiteral(" 轉入加工程資料庫完畢！"), QStringLiteral("資料轉換完成"),
                               platform::Icon::None, platform::Buttons::Ok);
}

void frmDCusOrder::analyseStock() {
  if (Comb[kStockModeList]->currentIndex() < 0) return;  // no order on display: no stock mode to analyse with
  // Takes the lines from the grid and the stock mode from the list on display, not from the
  // settings.
  AnalyzeStockShortage(lineMap()->lineSource(kNewStock, kStoredMark), 2, Comb[kStockModeList]->currentIndex(), 0, QStringLiteral("訂"));
}

// Reads what the boxes show, so during editing it gives the values not yet saved. The names must
// match those in the field map; payment, currency and the three dates are not among those that
// mapFields lists itself.
OrderHeader frmDCusOrder::orderHeader() const {
  const records::FieldMap& f = *fieldMap();
  OrderHeader h;
  h.number = f.text(QStringLiteral("編號"));
  h.customerCode = f.text(QStringLiteral("廠商編號"));
  h.customerName = f.text(QStringLiteral("廠商名稱"));
  h.customerOrderNo = f.text(QStringLiteral("客戶單號"));
  h.sourceFrom = f.text(QStringLiteral("批轉來源"));
  h.sourceLink = f.text(QStringLiteral("批轉單號"));
  h.maker = f.text(QStringLiteral("製單員"));
  h.salesperson = f.text(QStringLiteral("業務員"));
  h.department = f.text(QStringLiteral("部門"));
  h.remark = f.text(QStringLiteral("備註"));
  h.payment = f.text(QStringLiteral("付款方式"));
  h.currency = f.text(QStringLiteral("幣別"));
  h.date = f.text(QStringLiteral("日期"));
  h.plannedDate = f.text(QStringLiteral("計畫日期"));
  h.promisedDate = f.text(QStringLiteral("預交日期"));
  // The tick box is stored as a number; anything but 0 counts as ticked.
  h.partialDelivery = f.value(QStringLiteral("分批交")).toInt() != 0;
  return h;
}

void frmDCusOrder::PrintOrder() {
  printTradeDocument(kOrderKind, [this] {
    print::reports::TradeDocPrint doc = tradePrint(kOrderKind, QStringLiteral("客戶"));
    print::reports::TradeDocHeader& h = doc.header;
    const OrderHeader order = orderHeader();
    // One of the two texts is always printed, so the paper also says when partial delivery is not
    // allowed.
    h.field7 = order.partialDelivery ? QStringLiteral("可分批交") : QStringLiteral("不可分批交");
    h.field8 = order.customerOrderNo;
    // The date printed as the delivery date is the promised one, not the planned one.
    h.deliveryDate = order.promisedDate;
    return doc;
  });
}

}  // namespace ganu::sales::orders
