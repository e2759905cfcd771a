/*
 * Offers the open work order lines for import and builds a receipt line from a listed row. The
 * grid has no column for the work order's line number, so listRows keeps the lines in listed_ and
 * receiptRow looks the number up there by row. The grid rows therefore have to stay in the order
 * of listed_, and listRows must have run before receiptRow.
 */
#include "ganu/purchase/outsourcing/frmDEntIFromWk.h"

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "ganu/purchase/outsourcing/ReceiptLinks.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

namespace {

const documents::ColumnWidthSetting& workOrderListWidths() {
  static const documents::ColumnWidthSetting setting{
      QStringLiteral("Trade"), QStringLiteral("DcEiFromWkLWs"),
      QStringLiteral("1200,1000,700,1000,1800,1500,1000,700,700,900,900,900,900,900,900,900,1000,900,"), 18};
  return setting;
}

// Nineteen captions against eighteen stored widths: the last one, 原單位, gets its width in
// listWidths.
QStringList workOrderListCaptions() {
  const Session& s = session();
  return {QStringLiteral("客戶名稱"), QStringLiteral("託工單號"), QStringLiteral("日期"), s.gPrtNoLabel, s.gPrtNaLabel,
          QStringLiteral("規格"), QStringLiteral("加工種類"), QStringLiteral("數量"), QStringLiteral("委入量"),
          QStringLiteral("單位"), QStringLiteral("單價"), QStringLiteral("小計"), QStringLiteral("完工量"),
          QStringLiteral("未完工量"), QStringLiteral("預交日"), QStringLiteral("單號"), QStringLiteral("已委入量"),
          QStringLiteral("備註"), QStringLiteral("原單位")};
}

}  // namespace

frmDEntIFromWk::frmDEntIFromWk(QWidget* parent)
    : ReceiptImportDialog(QStringLiteral("frmDEntIFromWk"), QStringLiteral("委入單匯入託工單資料"), workOrderListWidths(),
                          workOrderListCaptions(), parent) {}

QList<int> frmDEntIFromWk::listWidths() const {
  return storedWidths() << 700;  // 原單位 keeps its width
}

// Adds 已委入量, a column of this list, to those the base class treats as numbers.
bool frmDEntIFromWk::numberColumn(int col) const {
  return ReceiptImportDialog::numberColumn(col) || col == kReceived;
}

// The receipt's processor does not narrow this list, so the parameter stays unnamed.
std::vector<QStringList> frmDEntIFromWk::listRows(const QString&) {
  listed_ = ListOpenWorkOrderLines();
  std::vector<QStringList> rows;
  // The two remainders differ: with 100 ordered, 30 received and 50 finished, 委入量 proposes 70 and
  // 未完工量 shows 50. The unit goes in twice, since receiptRow takes the receipt line's unit from 原單位
  // and the unit of its 已交量 from 單位.
  for (const ImportSource& l : listed_)
    rows.push_back({l.partyName, l.document, LongToDateStr(l.date), l.code, l.name, l.specification, l.process,
                    text::numberText(l.quantity), text::numberText(l.quantity - l.received), l.unit,
                    text::numberText(l.price), text::numberText(l.amount), text::numberText(l.delivered),
                    text::numberText(l.quantity - l.delivered), LongToDateStr(l.due), l.marks,
                    text::numberText(l.received), l.note, l.unit});
  return rows;
}

// Price and 小計 are passed on as listed, since the receipt line carries the full quantity they
// belong to. The note column receives the customer's name; the list's own 備註 is not passed on.
ReceiptRow frmDEntIFromWk::receiptRow(int row) const {
  const auto cell = [this, row](int col) { return fa->TextMatrix(row, col); };
  const auto value = [this, row](int col) { return fa->ValueMatrix(row, col); };
  // Row 0 is the heading, so grid row 1 is listed_[0]. The link carries the running total: 30
  // received before and 20 now make 50.
  const SourceLink link{SourceLink::Kind::WorkOrder, cell(kDocument), listed_[size_t(row - 1)].lineNo,
                        cell(kCode), cell(kSpec), cell(kProcess), value(kQuantity),
                        value(kReceive) + value(kReceived)};
  // The receipt line keeps the work-order quantity; what comes in now and before is its 已交量.
  return {{{linecol::kCode, cell(kCode)},
           {linecol::kName, cell(kName)},
           {linecol::kSpec, cell(kSpec)},
           {linecol::kProcess, cell(kProcess)},
           {linecol::kQuantity, text::numberText(value(kQuantity))},
           {linecol::kUnit, cell(kOriginalUnit)},
           {linecol::kPrice, cell(kPrice)},
           {linecol::kAmount, cell(kAmount)},
           {linecol::kDelivered, text::numberText(value(kReceive))},
           {receiptcol::kDeliveredUnit, cell(kUnit)},
           {receiptcol::kDue, cell(kDue)},
           {receiptcol::kNote, cell(kParty)},
           {receiptcol::kRecord, sourceLinkText(link)}}};
}

}  // namespace ganu::purchase::outsourcing
