/*
 * Lists the product lines of a delivery for conversion into a receipt and turns the user's marks
 * into a ReceiptChoice. The constructor copies the lines into the dialog's own grid and keeps each
 * line's 項次 in lineNos_, in step with the rows; choice() uses that to get from marked rows back to
 * delivery lines. Of its own, the dialog stores only settings; the delivery window reads choice()
 * once the dialog is accepted.
 */
#include "ganu/purchase/outsourcing/frmDEntDvrDc.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

namespace {

const QString kTrade = QStringLiteral("Trade");
const QString kDelivered = QStringLiteral("DEntDvrDcSt3");
constexpr int kStockColumn = 12;  // the stock "檢視目前庫存" shows, beside the listed columns
constexpr int kCodeColumn = linecol::kCode;  // the delivery's columns are listed where they stand

documents::ConversionDialog::Frame frameOfDelivery() {
  const Session& s = session();
  using grid::Align;
  documents::ConversionDialog::Frame f;
  f.name = "frmDEntDvrDc";
  f.title = "轉委外入庫單";
  f.countCaption = "委外入庫拋轉";
  f.columns = {{QString(), Align::Center},           {s.gPrtNoLabel},
               {s.gPrtNaLabel},                      {QStringLiteral("規格")},
               {QStringLiteral("加工種類")},          {QStringLiteral("數量"), Align::Right},
               {QStringLiteral("單位"), Align::Center}, {QStringLiteral("單價"), Align::Right},
               {QStringLiteral("小計"), Align::Right},  {QStringLiteral("已交量"), Align::Right},
               {QStringLiteral("預交日")},            {QStringLiteral("單據")},
               {QStringLiteral("目前庫存"), Align::Right}};
  // The default text holds nine widths; the two in widthsAppended make up the eleven.
  f.widths = {kTrade, QStringLiteral("DEntDvrDcLWs"), QStringLiteral("1700,3000,1200,900,650,900,900,900,900,"), 11};
  f.widthsAppended = QStringLiteral("900,900,");
  f.takenColumn = 11;
  f.wholeMarksTaken = true;
  f.stockCaptions = {"拋轉後同時入庫", "僅拋轉單據，不入庫存"};
  return f;
}

}  // namespace

frmDEntDvrDc::frmDEntDvrDc(const grid::FlexGrid& lines, bool reconversion, QWidget* parent)
    : ConversionDialog(frameOfDelivery(), parent) {
  fa->setColHidden(kStockColumn, true);
  // Row 0 and the grid's last row are left out: with 6 rows, rows 1 to 4 are read.
  for (int row = 1; row < lines.Rows() - 1; ++row) {
    const QString code = lines.TextMatrix(row, linecol::kCode);
    if (!IsStockCode(code)) continue;
    QStringList cells;
    for (int col = 1; col <= 11; ++col) cells << lines.TextMatrix(row, col);
    addRow(cells, true);
    // Exactly one entry is added per addRow, so that grid row r belongs to lineNos_[r - 1]. If 項次
    // 2 of three lines has no stock code, rows 1 and 2 hold 項次 1 and 3, and marking row 2 chooses
    // 項次 3.
    lineNos_.push_back(text::clampToInt<int>(text::readNumber(lines.TextMatrix(row, linecol::kLineNo))));
  }
  Check3 = placeChild<QCheckBox>(this, QStringLiteral("Check3"), platform::twipsRect(this, 6800, 3950, 3000, 330),
                                 QStringLiteral("同時拋轉已交量"));
  Check3->setChecked(text::readNumber(platform::GetSetting(kTrade, kDelivered, QStringLiteral("1"))) != 0);
  // Tab reaches the check where it sits: after the stock options, before the stock button.
  setTabOrder(Op2[1], Check3);
  setTabOrder(Check3, Command2);
  connect(Command2, &QPushButton::clicked, this, [this] { showStock(); });
  if (reconversion) {
    Op1[1]->setEnabled(false);
    setWholeOnly(true);
  }
  showCount(markedCount());
}

frmDEntDvrDc::~frmDEntDvrDc() = default;

void frmDEntDvrDc::showStock() {
  runShowingErrors([this] {
    for (int row = 1; row < fa->Rows(); ++row) {
      const double stock = GetProductStock(fa->TextMatrix(row, kCodeColumn));
      fa->setTextMatrix(row, kStockColumn, grid::formatNumber(stock, session().gQtyFmt));
    }
    // Reached only after all rows are filled; when a stock read throws, a column that was still
    // hidden stays hidden.
    fa->setColHidden(kStockColumn, false);
  });
}

ReceiptChoice frmDEntDvrDc::choice() const {
  ReceiptChoice c;
  // Whole means that all listed rows are marked, even if they were marked one by one: 4 grid rows
  // with the heading, 3 marks. Delivery lines left out of the list do not count.
  c.whole = markedCount() == fa->Rows() - 1;
  for (int row : markedRows()) c.lineNos.insert(lineNos_[size_t(row - 1)]);
  c.takeIntoStock = Op2[0]->isChecked();
  c.deliveredQuantities = Check3->isChecked();
  return c;
}

void frmDEntDvrDc::storeSettings() {
  platform::RememberSetting(kTrade, kDelivered, Check3->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace ganu::purchase::outsourcing
