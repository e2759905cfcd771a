#include "ganu/sales/conversions/frmDDvrFromEw.h"

#include <QLineEdit>

#include "ganu/core/Dates.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::conversions {

namespace {

documents::ColumnWidthSetting ewPickWidths() {
  return {QStringLiteral("Trade"), QStringLiteral("DcDvrFromEwLWs"),
          QStringLiteral("1800,1000,700,1000,1800,1500,1000,700,700,900,900,900,900,900,900,900,1000,900,"), 18};
}
// Pick-grid columns of this list alone.
constexpr int kEwPickShipped = 17, kEwPickRemark = 18;

}  // namespace

frmDDvrFromEw::frmDDvrFromEw(QWidget* parent)
    : CustomerLineImportDialog(QStringLiteral("匯入託工單"), ewPickWidths(),
                               {QStringLiteral("DcEwToChCus"), QStringLiteral("DcEwToDvrA")}, parent) {
  setObjectName(QStringLiteral("frmDDvrFromEw"));
  setWindowTitle(QStringLiteral("出貨匯入託工單"));
  layoutGrid();
  fa->onAfterEdit = [this](int row, int col) {
    if (col == kPickShip) shipmentEdited(row);
  };
}

frmDDvrFromEw::~frmDDvrFromEw() = default;

void frmDDvrFromEw::layoutGrid() {
  layoutCustomerGrid(QStringLiteral("託工單號"), QStringLiteral("出貨量"),
                     {{QStringLiteral("已出貨量"), grid::Align::Right, grid::ColType::Number}, {QStringLiteral("備註")}});
}

void frmDDvrFromEw::listLines() {
  customerBox->setText(customer());
  // Every load starts afresh: no marks, no typed quantities, the widths read at the opening.
  layoutGrid();
  listed_.clear();
  readLines([&] {
    listed_ = delivery::ListOpenWorkOrderLines(customer());
    fa->setRows(int(listed_.size()) + 1);
    for (int i = 0; i < int(listed_.size()); ++i) fillRow(i + 1, listed_[size_t(i)]);
  });
  showListed(QStringLiteral("拋轉託工單 (共"), int(listed_.size()));
}

void frmDDvrFromEw::fillRow(int row, const delivery::WorkOrderLine& l) {
  const Session& s = session();
  const double shipped = delivery::SumShippedQty(l.deliveryMarks, ItemNameWithSpec(l.name, l.spec));
  const double ship = delivery::proposedShipment(l.completed, shipped);
  const QStringList cells = {QString(),
                             l.customerName,
                             l.orderNo,
                             LongToDateStr(l.date),
                             l.code,
                             l.name,
                             l.spec,
                             l.process,
                             text::numberText(l.quantity),
                             grid::formatNumber(ship, s.gQtyFmt),
                             l.unit,
                             grid::formatNumber(l.price, s.gPriceFmt),
                             grid::formatNumber(ship * l.price, s.gPriceFmt),
                             text::numberText(l.completed),
                             text::numberText(l.quantity - l.completed),
                             LongToDateStr(l.dueDate),
                             l.deliveryMarks,
                             text::numberText(shipped),
                             l.remark};
  for (int c = 0; c < cells.size(); ++c) fa->setTextMatrix(row, c, cells[c]);
}

void frmDDvrFromEw::shipmentEdited(int row) {
  const Session& s = session();
  const double ship = std::max(0.0, fa->ValueMatrix(row, kPickShip));
  fa->setTextMatrix(row, kPickShip, grid::formatNumber(ship, s.gQtyFmt));
  fa->setTextMatrix(row, kPickAmount, grid::formatNumber(fa->ValueMatrix(row, kPickPrice) * ship, s.gPriceFmt));
}

void frmDDvrFromEw::writeRow(int row, int pick) {
  const Session& s = session();
  const delivery::WorkOrderLine& l = listed_[size_t(pick - 1)];
  const double ship = std::max(0.0, fa->ValueMatrix(pick, kPickShip));
  const delivery::ItemTexts texts = itemTexts(pick, kEwPickRemark);
  writeNoteRow(row,
               {QString::number(row), l.code, texts.name, QString(), grid::formatNumber(ship, s.gQtyFmt),
                fa->TextMatrix(pick, kPickUnit), fa->TextMatrix(pick, kPickPrice),
                grid::formatNumber(fa->ValueMatrix(pick, kPickPrice) * ship, s.gPriceFmt)},
               texts.remark, delivery::workOrderLinkRecord(l, ship + fa->ValueMatrix(pick, kEwPickShipped)));
}

}  // namespace ganu::sales::conversions
