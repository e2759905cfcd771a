#include "ganu/sales/conversions/frmDQuoteCD.h"

#include <QCheckBox>
#include <QPushButton>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/documents/PickGrid.h"
#include "ganu/sales/orders/QuoteConversion.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::sales::conversions {

frmDQuoteCD::frmDQuoteCD(QWidget* parent)
    : LineConversionDialog({"DQuoteCDLWs", "DQuoteCDSt", "DQuoteCDSt2"}, QStringLiteral("拋轉前同時更新報價單庫存"), parent) {
  setObjectName(QStringLiteral("frmDQuoteCD"));
  setWindowTitle(QStringLiteral("報價單轉單"));
  ALShake = 2;
  layoutGrid(false);
  fa->setColHidden(kLinks, true);
  fa->setEditable(grid::EditMode::None);
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { convert(); });
}

frmDQuoteCD::~frmDQuoteCD() = default;

void frmDQuoteCD::setQuoteNo(const QString& number) {
  quoteNo_ = number;
  layoutGrid(false);
  fa->setColHidden(kLinks, true);
  std::vector<Line> lines;
  // The quotation's lines are the dialog's opening read: unread, it does not open.
  if (!platform::openingRead(*this, [&] {
        for (const orders::QuoteLine& l : orders::storedQuoteLines(number))
          lines.push_back({l.lineNo, l.code, l.name, l.unit, QString(), l.note, l.stock, l.quantity, l.price, l.amount});
      }))
    return;
  const int rows = listLines(lines);
  setWindowTitle(QStringLiteral("報價單拋轉") + CDType + QStringLiteral(" (共") + QString::number(rows) + QStringLiteral("個)"));
}

void frmDQuoteCD::convert() {
  const std::set<int> lines = markedLines();
  if (lines.empty()) {
    informNothingChosen();
    return;
  }
  orders::QuoteOrderChoice choice;
  choice.lineNos = lines;
  choice.whole = everyRowMarked();
  choice.freshStock = Check1->isChecked();
  setEnabled(false);
  const bool done = runShowingErrors([&] { orders::ConvertQuoteToOrder(quoteNo_, choice); });
  setEnabled(true);
  if (!done) return;
  ALShake = 0;
  platform::inform(QStringLiteral("拋轉訂單完成"), QStringLiteral("拋轉完成"));
  accept();
}

}  // namespace ganu::sales::conversions
