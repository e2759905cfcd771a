#include "ganu/sales/conversions/frmDDvrFromEI.h"

#include <QLineEdit>

#include "ganu/core/Dates.h"
#include "ganu/core/SaveRun.h"
#include "ganu/sales/delivery/DeliverySettings.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::conversions {

namespace {

documents::ColumnWidthSetting eiPickWidths() {
  return {QStringLiteral("Trade"), QStringLiteral("DcDvrFromEiLWs"),
          QStringLiteral("1800,1000,700,1000,1800,1500,1000,700,700,900,900,900,900,900,900,900,900,"), 17};
}
// Pick-grid columns of this list alone.
constexpr int kEiPickReceipt = 2, kEiPickRemark = 17;

}  // namespace

frmDDvrFromEI::frmDDvrFromEI(QWidget* parent)
    : CustomerLineImportDialog(QStringLiteral("匯入委外入庫單"), eiPickWidths(),
                               {QStringLiteral("DcEiToChCus"), QStringLiteral("DcEiToDvrA")}, parent),
      completionRatio_(delivery::LoadNoteSettings().deliveredFactor) {
  setObjectName(QStringLiteral("frmDDvrFromEI"));
  setWindowTitle(QStringLiteral("出貨匯入委入單"));
  layoutGrid();
  fa->onAfterEdit = [this](int row, int col) {
    if (col == kPickShip) shipmentEdited(row);
  };
}

frmDDvrFromEI::~frmDDvrFromEI() = default;

void frmDDvrFromEI::layoutGrid() {
  layoutCustomerGrid(QStringLiteral("委入單號"), QStringLiteral("拋轉量"), {{QStringLiteral("備註")}});
}

void frmDDvrFromEI::listLines() {
  customerBox->setText(customer());
  // Every load starts afresh: no marks, no typed quantities. A failed load leaves the grid as it was.
  readLines([&] {
    std::vector<delivery::ReceiptLine> lines = delivery::ListOpenReceiptLines(customerNameBox->text(), completionRatio_);
    layoutGrid();
    fa->setRows(int(lines.size()) + 1);
    for (int i = 0; i < int(lines.size()); ++i) fillRow(i + 1, lines[size_t(i)]);
    listed_ = std::move(lines);
  });
  showListed(QStringLiteral("拋轉委外入庫單 (共"), int(listed_.size()));
}

void frmDDvrFromEI::fillRow(int row, const delivery::ReceiptLine& l) {
  const QStringList cells = {QString(),
                             l.customerName,
                             l.receiptNo,
                             LongToDateStr(l.date),
                             l.code,
                             l.name,
                             l.spec,
                             l.process,
                             text::numberText(l.quantity),
                             text::numberText(l.delivered),
                             l.unit,
                             text::numberText(l.price),
                             text::numberText(shippedAmount(l, l.delivered)),
                             text::numberText(l.delivered),
                             text::numberText(l.quantity - l.delivered),
                             LongToDateStr(l.dueDate),
                             l.link,
                             l.remark};
  for (int c = 0; c < cells.size(); ++c) fa->setTextMatrix(row, c, cells[c]);
}

double frmDDvrFromEI::shippedAmount(const delivery::ReceiptLine& l, double shipped) {
  return delivery::takenAmount(shipped, l.price, l.quantity, l.amount);
}

void frmDDvrFromEI::shipmentEdited(int row) {
  if (row < 1 || row > int(listed_.size())) return;
  fa->setTextMatrix(row, kPickAmount,
                    text::numberText(shippedAmount(listed_[size_t(row - 1)], fa->ValueMatrix(row, kPickShip))));
}

void frmDDvrFromEI::writeRow(int row, int pick) {
  const delivery::ItemTexts texts = itemTexts(pick, kEiPickRemark);
  writeNoteRow(row,
               {QString::number(row), fa->TextMatrix(pick, kPickCode), texts.name, QString(),
                fa->TextMatrix(pick, kPickShip), fa->TextMatrix(pick, kPickUnit), fa->TextMatrix(pick, kPickPrice),
                text::numberText(shippedAmount(listed_[size_t(pick - 1)], fa->ValueMatrix(pick, kPickShip)))},
               texts.remark, fa->TextMatrix(pick, kEiPickReceipt));
}

}  // namespace ganu::sales::conversions
