/*
 * Runs the outsourced delivery window and turns the stored delivery on display into a receipt. The
 * conversion button leads to convertToReceipt, which looks for an earlier receipt, asks the user,
 * takes the locks, gets the choice from the dialog and hands it to ConvertDeliveryToReceipt. It
 * converts stored data, so it runs in browse mode only. By contrast, delivery() reads the fields
 * and lines the window holds at that moment.
 */
#include "ganu/purchase/outsourcing/frmDEntDvr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/EditLocks.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Rights.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/purchase/outsourcing/frmDEntDvrDc.h"
#include "ganu/purchase/outsourcing/frmDEntDvr_SET.h"
#include "ganu/records/FieldMap.h"
#include "platform/services/Services.h"

namespace ganu::purchase::outsourcing {

namespace {

const QString kReceiptTable = QStringLiteral("委入單");

}  // namespace

frmDEntDvr::frmDEntDvr(QWidget* parent) : OutsourcedWindow(OutsourcedKind::delivery(), parent) {
  setObjectName(QStringLiteral("frmDEntDvr"));
  useSettingsDialog<frmDEntDvr_SET>();
  // Reads the stored lines anew at each call, so a repeated round lists what is stored by then.
  // The choice is taken while the dialog still exists; a cancelled dialog gives nullopt.
  conversionDialog = [this](QWidget* parent, bool reconversion) {
    const std::unique_ptr<grid::FlexGrid> lines = storedLines(currentKey());
    frmDEntDvrDc dialog(*lines, reconversion, parent);
    return dialog.exec() == QDialog::Accepted ? std::optional<ReceiptChoice>(dialog.choice()) : std::nullopt;
  };
}

void frmDEntDvr::wireHeader() {
  OutsourcedWindow::wireHeader();
  onSignal(Command2, &QPushButton::clicked, [this] { convertToReceipt(); });
}

void frmDEntDvr::convertToReceipt() {
  const QString deliveryNo = currentKey();
  if (mode() != records::RecordMode::Browse || deliveryNo.isEmpty()) return;
  // Each round begins again with the link to an earlier receipt, because another workstation may
  // have made one in the meantime; the question, the rights and the locks then have to fit that
  // receipt. Only a Meanwhile outcome repeats the loop.
  for (;;) {
    QString earlier;
    if (!runShowingErrors([&] { earlier = receiptOfDelivery(deliveryNo); })) return;
    if (!earlier.isEmpty() &&
        platform::prompter().message(QStringLiteral("本委出單已轉委外入庫單，編號：") + earlier + QStringLiteral("，") +
                                         QStringLiteral("\r\n確定重新再轉一次嗎？"),
                                     QStringLiteral("已轉委外入庫單"), platform::Icon::Information,
                                     platform::Buttons::OkCancel) != platform::Answer::Ok)
      return;
    if (lineMap()->lineCount() == 0) {
      platform::inform(QStringLiteral("本委出單尚未輸入明細，無法執行拋轉作業！"), QStringLiteral("無法拋轉"));
      return;
    }
    if (!documents::mayWriteTargets(kReceiptFunction, kReceiptTable, !earlier.isEmpty())) return;
    documents::ConversionLocks locks;
    // Both locks are taken before the dialog opens and belong to this round's `locks`, so the next
    // round starts with a new set. On a first conversion `earlier` is empty.
    if (!locks.take(kDeliveryFunction, deliveryNo) || !locks.take(kReceiptFunction, earlier)) return;
    // Checked once the earlier receipt is locked and before the user has to choose anything in the
    // dialog.
    if (!earlier.isEmpty() && !documents::targetReplaceable(&Session::gConnSubTrade, kReceiptTable, earlier)) return;
    const std::optional<ReceiptChoice> choice = conversionDialog ? conversionDialog(this, !earlier.isEmpty()) : std::nullopt;
    if (!choice) return;
    QString receipt;
    // `receipt` is filled inside the run and is used only when the outcome is neither Meanwhile
    // nor Failed.
    const ConversionOutcome outcome = runConversion([&] { receipt = ConvertDeliveryToReceipt(deliveryNo, earlier, *choice); });
    // Another workstation converted the delivery since it was read: ask again over what is stored now.
    if (outcome == ConversionOutcome::Meanwhile) continue;
    if (outcome == ConversionOutcome::Failed) return;
    showStoredRecord(deliveryNo);  // the link and the delivered quantities as written
    platform::inform(QStringLiteral("拋轉委外入庫單完成，單號：") + receipt + QStringLiteral("。"),
                     QStringLiteral("拋轉完成"));
    return;
  }
}

void frmDEntDvr::PrintDelivery() { printTradeStyle(); }

OutsourcedDelivery frmDEntDvr::delivery() const {
  const records::FieldMap& f = *fieldMap();
  OutsourcedDelivery d;
  documents::readScheduledTradeHeader(f, d);
  d.link = f.text(QStringLiteral("批轉單號"));
  d.withMaterial = f.value(QStringLiteral("帶料")).toInt() != 0;
  const records::LineMap& lines = *lineMap();
  for (int row = 1; row <= lines.lineCount(); ++row) {
    // Texts as the save stores them (規格 and 加工種類 without their outer blanks).
    const auto value = [&](const char* column) { return lines.value(row, QString::fromUtf8(column)); };
    OutsourcedDeliveryLine l;
    l.code = value("品號").toString();
    if (l.code.isEmpty()) continue;  // a row without a product is never stored
    l.name = value("品名").toString();
    l.spec = value("規格").toString();
    l.process = value("加工種類").toString();
    l.unit = value("單位").toString();
    l.note = value("明細備註").toString();
    l.quantity = value("數量").toDouble();
    l.price = value("單價").toDouble();
    // The line keeps its own 項次; it is not renumbered when a row above it was skipped.
    l.lineNo = value("項次").toInt();
    l.amount = value("小計").toDouble();
    l.delivered = value("已交量").toDouble();
    l.due = qint32(value("預交日").toLongLong());
    l.marks = value("單號").toString();
    d.lines.push_back(std::move(l));
  }
  return d;
}

}  // namespace ganu::purchase::outsourcing
