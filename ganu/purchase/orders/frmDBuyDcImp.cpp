/*
 * Shows a stored order's lines in a pick list and turns the user's marks and options into a
 * ReceiptChoice; it converts nothing itself. The constructor lays out the frame, loads the lines,
 * restores the two stock boxes and then narrows the whole-or-lines options by what earlier
 * conversions did. loadLines fills the grid and lineNos_ in step, and choice relies on that
 * pairing to turn marked rows back into line numbers.
 */
#include "ganu/purchase/orders/frmDBuyDcImp.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/PickGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::purchase::orders {

namespace {

const QString kTrade = QStringLiteral("Trade");

documents::ConversionDialog::Frame frameOfOrder() {
  const Session& s = session();
  using grid::Align;
  documents::ConversionDialog::Frame f;
  f.name = "frmDBuyDcImp";
  f.title = "採購轉進貨單";
  f.countCaption = "拋轉進貨單";
  f.columns = {{QString(), Align::Center},          {s.gPrtNoLabel},
               {s.gPrtNaLabel},                     {QStringLiteral("庫存"), Align::Right},
               {QStringLiteral("數量"), Align::Right}, {QStringLiteral("單位"), Align::Center},
               {QStringLiteral("單價"), Align::Right}, {QStringLiteral("小計"), Align::Right},
               {QStringLiteral("新庫存"), Align::Right}, {QStringLiteral("單據")},
               {QStringLiteral("備註")}};
  f.widths = {kTrade, QStringLiteral("DcImpLWs"), QStringLiteral("1700,3000,900,900,650,900,900,900,900,"), 10};
  // The default above names nine widths for the ten columns after the mark column; this one makes
  // up the tenth.
  f.widthsAppended = QStringLiteral("1000,");
  f.takenColumn = frmDBuyDcImp::kTaken;
  f.stockCaptions = {"拋轉後同時更新出貨庫存", "僅拋轉單據，不扣庫存"};
  return f;
}

// A setting never stored reads as "1", so both boxes start ticked on first use.
bool flagSetting(const char* key) {
  return text::readNumber(platform::GetSetting(kTrade, QString::fromUtf8(key), QStringLiteral("1"))) != 0;
}

}  // namespace

frmDBuyDcImp::frmDBuyDcImp(const ConversionStart& start, QWidget* parent) : ConversionDialog(frameOfOrder(), parent) {
  // The columns are hidden, not left out, so the column numbers stay the same and loadLines and
  // showStock can fill them either way.
  if (session().gTNewStock == 1) fa->setColHidden(kStock, true), fa->setColHidden(kNewStock, true);
  // The order's lines are the dialog's opening read: unread, it does not open.
  platform::openingRead(*this, [&] { loadLines(start.orderNo); });
  Check1 = placeChild<QCheckBox>(this, QStringLiteral("Check1"), platform::twipsRect(this, 6800, 3900, 3000, 260),
                                 QStringLiteral("拋轉前先更新庫存"));
  Check2 = placeChild<QCheckBox>(this, QStringLiteral("Check2"), platform::twipsRect(this, 6800, 4160, 3000, 260),
                                 QStringLiteral("拋轉前同時更新訂單庫存"));
  Check1->setChecked(flagSetting("DcImpSt"));
  // Check2 may be on only while Check1 is. A stored "1" for it is therefore ignored when Check1
  // starts off.
  Check2->setChecked(Check1->isChecked() && flagSetting("DcImpSt2"));
  Check2->setEnabled(Check1->isChecked());
  // Keeps the same rule while the dialog is open. Ticking Check1 again enables Check2 but leaves
  // it unticked.
  connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
    Check2->setEnabled(on);
    if (!on) Check2->setChecked(false);
  });
  connect(Command2, &QPushButton::clicked, this, [this] { showStock(); });
  // Converted whole before: whole again. Lines taken before: chosen lines only. Otherwise both, whole first.
  if (!start.wholeReceipt.isEmpty()) {
    // An earlier whole conversion is tested first, so it decides even when single lines were taken
    // as well.
    Op1[1]->setEnabled(false);
    setWholeOnly(true);
    chooseWhole();
  } else if (!start.lineReceipts.isEmpty()) {
    Op1[0]->setEnabled(false);
    Op1[1]->setChecked(true);
  }
  // Row 0 holds the captions, so a grid of 5 rows lists 4 lines.
  showCount(fa->Rows() - 1);
}

frmDBuyDcImp::~frmDBuyDcImp() = default;

void frmDBuyDcImp::loadLines(const QString& orderNo) {
  if (orderNo.isEmpty()) return;
  for (const PurchaseOrderLine& l : OrderProductLines(orderNo)) {
    // A receipt adds to the stock: the new stock is the stock plus the quantity.
    addRow(documents::tradeLineCells(
               {l.code, l.name, l.unit, l.stock, l.quantity, l.price, l.amount, l.stock + l.quantity}) +
               QStringList{l.marks, l.note},
           l.marks.isEmpty());
    // Grid row r belongs to lineNos_[r - 1]. Sorting or removing rows without doing the same here
    // would make choice return the wrong lines.
    lineNos_.push_back(l.lineNo);
  }
}

void frmDBuyDcImp::showStock() {
  runShowingErrors([this] {
    const QString& format = session().gQtyFmt;
    // Changes only the two displayed stock figures; the quantity comes from the grid. A stock of
    // 20 and a quantity of 5 show 25 as the new stock. An error part way leaves the rows already
    // done with their new figures.
    for (int row = 1; row < fa->Rows(); ++row) {
      const double stock = GetProductStock(fa->TextMatrix(row, kCode));
      fa->setTextMatrix(row, kStock, grid::formatNumber(stock, format));
      fa->setTextMatrix(row, kNewStock, grid::formatNumber(stock + fa->ValueMatrix(row, kQuantity), format));
    }
  });
}

ReceiptChoice frmDBuyDcImp::choice() const {
  ReceiptChoice c;
  c.whole = Op1[0]->isChecked();
  // With listed 項次 1, 2 and 5, a mark on row 3 reads lineNos_[2] and yields 5, not the row number.
  for (int row : markedRows()) c.lineNos.insert(lineNos_[size_t(row - 1)]);
  c.takeIntoStock = Op2[0]->isChecked();
  c.freshStock = Check1->isChecked();
  c.freshStockToOrder = Check2->isChecked();
  return c;
}

void frmDBuyDcImp::storeSettings() {
  // Stored as "1" or "0", which flagSetting reads back as a number. Since Check1 off clears
  // Check2, the pair "0" and "1" is not written from here.
  platform::RememberSetting(kTrade, QStringLiteral("DcImpSt"), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  platform::RememberSetting(kTrade, QStringLiteral("DcImpSt2"), Check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace ganu::purchase::orders
