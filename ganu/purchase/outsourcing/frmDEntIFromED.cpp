/*
 * Fills the import dialog with the delivery lines still open for a processor and turns a listed
 * row into a receipt line. listRows lays out the cells in the order of the captions and widths,
 * and receiptRow reads them back by column number, so captions, widths, cells and column constants
 * have to change together. The link text put into the receipt line ties it to its delivery line.
 */
#include "ganu/purchase/outsourcing/frmDEntIFromED.h"

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "ganu/purchase/outsourcing/ReceiptLinks.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

namespace {

// Eighteen widths for the eighteen columns; the constructor and listWidths share this one static
// object.
const documents::ColumnWidthSetting& deliveryListWidths() {
  static const documents::ColumnWidthSetting setting{
      QStringLiteral("Trade"), QStringLiteral("DcEiFromEDLWs"),
      QStringLiteral("1200,1000,700,1000,1800,1500,1000,700,700,900,900,900,900,900,900,900,1000,900,"), 18};
  return setting;
}

QStringList deliveryListCaptions() {
  const Session& s = session();
  return {QStringLiteral("客戶名稱"), QStringLiteral("委外單號"), QStringLiteral("日期"), s.gPrtNoLabel, s.gPrtNaLabel,
          QStringLiteral("規格"), QStringLiteral("加工種類"), QStringLiteral("數量"), QStringLiteral("委入量"),
          QStringLiteral("單位"), QStringLiteral("單價"), QStringLiteral("小計"), QStringLiteral("已交量"),
          QStringLiteral("未交量"), QStringLiteral("預交日"), QStringLiteral("單號"), QStringLiteral("備註"),
          QStringLiteral("項次")};
}

}  // namespace

frmDEntIFromED::frmDEntIFromED(QWidget* parent)
    : ReceiptImportDialog(QStringLiteral("frmDEntIFromED"), QStringLiteral("委入單匯入委外單資料"), deliveryListWidths(),
                          deliveryListCaptions(), parent) {}

QList<int> frmDEntIFromED::listWidths() const {
  // A list stored before the last two columns came gives them 900 each.
  return documents::readColumnWidths(deliveryListWidths(), QStringLiteral("900,900,"));
}

std::vector<QStringList> frmDEntIFromED::listRows(const QString& processor) {
  std::vector<QStringList> rows;
  for (const ImportSource& l : ListOpenDeliveryLines(processor)) {
    // The open quantity fills two columns: 100 sent with 40 delivered shows 60 both as the
    // proposed 委入量 and as 未交量.
    const QString open = text::numberText(l.quantity - l.delivered);
    rows.push_back({l.partyName, l.document, LongToDateStr(l.date), l.code, l.name, l.specification, l.process,
                    text::numberText(l.quantity), open, l.unit, text::numberText(l.price), text::numberText(l.amount),
                    text::numberText(l.delivered), open, LongToDateStr(l.due), l.marks, l.note,
                    QString::number(l.lineNo)});
  }
  return rows;
}

ReceiptRow frmDEntIFromED::receiptRow(int row) const {
  const Session& s = session();
  const auto cell = [this, row](int col) { return fa->TextMatrix(row, col); };
  const auto value = [this, row](int col) { return fa->ValueMatrix(row, col); };
  const double receive = value(kReceive);
  // What was delivered before counts in: 40 earlier and 60 received now give 100, which goes into
  // the link and into the receipt line's 已交量.
  const double receivedTotal = receive + value(kDelivered);
  const SourceLink link{SourceLink::Kind::Delivery, cell(kDocument), text::clampToInt<int>(value(kLineNo)),
                        cell(kCode), cell(kSpec), cell(kProcess), value(kQuantity), receivedTotal};
  // 小計 is computed afresh from the quantity received now: 60 at a price of 2.5 gives 150, whatever
  // 小計 the delivery line has for its full quantity.
  return {{{linecol::kCode, cell(kCode)},
           {linecol::kName, cell(kName)},
           {linecol::kSpec, cell(kSpec)},
           {linecol::kProcess, cell(kProcess)},
           {linecol::kQuantity, grid::formatNumber(receive, s.gQtyFmt)},
           {linecol::kUnit, cell(kUnit)},
           {linecol::kPrice, grid::formatNumber(value(kPrice), s.gPriceFmt)},
           {linecol::kAmount, grid::formatNumber(receive * value(kPrice), s.gPriceFmt)},
           {linecol::kDelivered, text::numberText(receivedTotal)},
           {receiptcol::kDue, cell(kDue)},
           {receiptcol::kRecord, sourceLinkText(link)}}};
}

}  // namespace ganu::purchase::outsourcing
