/*
 * Shows the stored lines of an export order and converts it on request. The constructor loads the
 * lines and offers to overwrite or make anew if an earlier manufacturing order was passed in;
 * convert turns the choice into an MkConversion. mkNumber_ is filled on success alone, and the
 * caller takes an empty one as no conversion.
 */
#include "ganu/export/orders/frmDExOrderCMk.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/SaveRun.h"
#include "ganu/core/WindowParts.h"
#include "ganu/export/orders/ExportOrders.h"
#include "ganu/export/orders/OrderToMk.h"
#include "ganu/export/orders/frmDExOrderCMkASK.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu::exporting::orders {

using namespace ganu::exporting::common;

namespace {

// Nine default widths, one for each of the 9 columns counted at the end; a changed column set
// needs both changed.
const documents::ColumnWidthSetting kWidths{QStringLiteral("Trade"), QStringLiteral("DExOrderCMkLWs"),
                                            QStringLiteral("500,600,1500,3200,900,650,1000,1100,900,"), 9};
const QString kOptionKey = QStringLiteral("DExOrderCMk1");

// The order's stored lines as the review shows them.
std::vector<OutlineLine> reviewLines(const QString& orderNo) {
  // The fifth value of a row stays empty, and the quantity goes in as text.
  std::vector<OutlineLine> lines;
  for (const ExportOrderLine& l : storedExportOrderLines(orderNo))
    lines.push_back({l.item, l.type, l.code, l.name, {}, QString::number(l.quantity), l.unit, l.note, l.price, l.amount});
  return lines;
}

}  // namespace

frmDExOrderCMk::frmDExOrderCMk(const QString& orderNo, const QString& oldMkNum, QWidget* parent)
    : ExportConversionDialog(QStringLiteral("frmDExOrderCMk"), kWidths, false, reviewLines(orderNo), parent),
      orderNo_(orderNo),
      oldMkNum_(oldMkNum) {
  // One grid row is the heading and does not count: 4 rows give "共3個".
  setWindowTitle(QStringLiteral("訂單拋轉") + QStringLiteral(" (共%1個)").arg(fa->Rows() - 1));
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), at(120, 5600, 4200, 500));
  Op[1] = placeChild<QRadioButton>(Frame1, QStringLiteral("Op1"), at(120, 150, 1900, 300), QStringLiteral("產生新製造單"));
  Op[0] = placeChild<QRadioButton>(Frame1, QStringLiteral("Op0"), at(2100, 150, 1900, 300), QStringLiteral("覆蓋原製造單"));
  auto* group = new QButtonGroup(this);
  group->addButton(Op[0], 0);
  group->addButton(Op[1], 1);
  // Only a stored "1" selects a new order; with nothing stored, overwriting is preselected. The
  // button's index is also the value remembered.
  Op[platform::GetSetting(QStringLiteral("Trade"), kOptionKey, QStringLiteral("0")) == QStringLiteral("1") ? 1 : 0]->setChecked(true);
  // The hidden buttons still hold a choice, so convert tests oldMkNum_ before it looks at them.
  Frame1->setVisible(!oldMkNum_.isEmpty());
  askNumber = [](QWidget* owner) {
    frmDExOrderCMkASK ask(owner);
    ask.exec();
    return ask.pNewMkNum;
  };
}

frmDExOrderCMk::~frmDExOrderCMk() = default;

void frmDExOrderCMk::convert() {
  MkConversion c{orderNo_, {}, {}};
  if (!oldMkNum_.isEmpty() && Op[0]->isChecked()) c.overwrite = oldMkNum_;
  else if (readExportMkNumbering().mode == NumberingMode::Typed) {
    c.typedNumber = askNumber ? askNumber(this) : QString();
    // No number: nothing is written and the dialog stays open.
    if (c.typedNumber.isEmpty()) return;
  }
  std::optional<QString> number;
  // An error has been shown by then, and a refused right or lock gives no number; both leave the
  // dialog open for another try.
  if (!runShowingErrors([&] { number = ConvertExportOrderToMk(c); }) || !number) return;
  mkNumber_ = *number;
  platform::inform(QStringLiteral("拋轉訂單完成，單號：") + *number + QStringLiteral("。"), QStringLiteral("拋轉完成"));
  accept();
}

void frmDExOrderCMk::done(int result) {
  // Accepting and cancelling both end in done, so the choice is remembered even when nothing was
  // converted.
  platform::RememberSetting(QStringLiteral("Trade"), kOptionKey, Op[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  ExportConversionDialog::done(result);
}

}  // namespace ganu::exporting::orders
