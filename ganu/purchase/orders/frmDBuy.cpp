/*
 * Builds the purchase-order window on the shared sales-document window, adding what an order has
 * of its own. The constructor prepares the settings, column widths and conversion dialog, while
 * the build, map and wire overrides supply pages, grid lines, field bindings and button handlers.
 * settings_ feeds the numbering and the grid layout, and reloadSettings reads it again. A grid
 * edit passes through afterOwnEdit first and reaches the earlier handler only if that declines it.
 */
#include "ganu/purchase/orders/frmDBuy.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/purchase/orders/frmDBuyDcImp.h"
#include "ganu/purchase/orders/frmDBuy_SET.h"
#include "ganu/records/FieldMap.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"

namespace ganu::purchase::orders {

using records::FieldAccess;
using records::FieldKind;
using records::LineKind;

frmDBuy::frmDBuy(QWidget* parent)
    : SalesDocumentWindow({kOrderFunction, "採購單", "採購管理", "BuyANum", 8025, "成本", "廠商"}, parent) {
  setObjectName(QStringLiteral("frmDBuy"));
  useSettingsDialog<frmDBuy_SET>();
  // The prefix Buy is the one frmDBuy_SET is built with, so this reads the values that dialog
  // keeps.
  settings_ = documents::readTradeWindowSettings(QStringLiteral("Buy"));
  // The remembered widths of grid columns 1 to 12.
  setColumnWidths({QStringLiteral("Trade"), QStringLiteral("BuyLWs"),
                   QStringLiteral("2000,3200,1000,900,650,1100,1300,1000,1000,1000,1800,1000,"), 12},
                  QStringLiteral("BuyLW"));
  // The dialog is built inside runShowingErrors because its constructor already reads the order's
  // lines. If that fails or the user cancels, choice stays empty and convertToReceipt stops
  // without converting.
  conversionDialog = [](QWidget* parent, const ConversionStart& start) -> std::optional<ReceiptChoice> {
    std::optional<ReceiptChoice> choice;
    runShowingErrors([&] {
      frmDBuyDcImp dialog(start, parent);
      if (dialog.exec() == QDialog::Accepted) choice = dialog.choice();
    });
    return choice;
  };
}

frmDBuy::~frmDBuy() = default;

void frmDBuy::buildForm() { buildTradeForm(Txt, 6720, true); }

// --- Layout -------------------------------------------------------------------------------------------------------

QWidget* frmDBuy::buildBasicPage() {
  QWidget* page = newPage("Page1");
  const std::vector<QPushButton*> commands = placeSalesBasicPage(
      page, "採購單號：", "採購單日期：", "批轉單號：", {{"Command2", "轉進貨單"}, {"Command3", "產品分析"}}, "採購員：");
  // The buttons are taken by their place in the list passed above, so reordering that list would
  // swap the two commands.
  Command2 = commands[0];
  Command3 = commands[1];
  return page;
}

QWidget* frmDBuy::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  placeLabel(page, "計畫日期：", 120, 90);
  placeDateBox(page, 2, 1100, 90);
  placeLabel(page, "廠商單號：", 120, 470);
  placeBox(page, 17, 1100, 470, 1500);
  placePaymentList(page, 1100, 850);
  placeLabelledBox(page, "備註：", 6100, 18, 6800, 90, 4655);
  return page;
}

void frmDBuy::buildLines() {
  placeLinesFrame(QStringLiteral("採購單明細 (F4)"), 3375);
  records::LineMap& lines =
      setTradeLines({&Session::gConnSubTrade, QStringLiteral("採購單明細")},
                    {{kDelivered, QStringLiteral("已交量"), LineKind::Number, records::formats::Quantity, documents::kLineFigure},
                     {kDueDate, QStringLiteral("預交日"), LineKind::Date},
                     {kMarks, QStringLiteral("單號")},
                     {kNote, QStringLiteral("明細備註")}});
  lines.layout = [this] { ResetLineGrid(); };
  documents::LineColumns columns;
  columns.link = kMarks;
  columns.other = -1;
  columns.note = kNote;
  columns.record = -1;
  documents::DocumentLines& editing = setSalesLines(lines, columns, "採購", Txt[3]);
  editing.rules.pickCost = true;
  editing.rules.stockComesIn = true;
  // The handler set so far is captured before it is replaced, so it still serves the columns
  // afterOwnEdit does not take. An edit of 已交量 ends here with new totals.
  fa->onAfterEdit = [this, afterEdit = fa->onAfterEdit](int row, int col) {
    if (afterOwnEdit(row, col)) {
      RecalcTotals();
      return;
    }
    if (afterEdit) afterEdit(row, col);
  };
  setLineDateColumn(kDueDate);
}

void frmDBuy::mapFields() {
  // The numbers are box indexes: box 17, captioned 廠商單號 on the advanced page, is kept in the
  // column 客戶單號.
  records::FieldMap& fields = mapSalesFields({{"編號", 0}, {"廠商編號", 1}, {"廠商名稱", 2}, {"製單員", 4},
                                              {"業務員", 5}, {"部門", 6}, {"客戶單號", 17}, {"備註", 18}, {"匯率", 20}});
  // Written by the conversion into goods receipts; never typed.
  fields.add({QStringLiteral("批轉單號"), Txt[3], FieldKind::Text, {}, FieldAccess::Locked});
}

void frmDBuy::wireHeader() {
  wirePartnerHeader();
  // The conversion works on the stored order, so it must not start over unsaved edits;
  // convertToReceipt checks the mode again itself.
  setBrowseOnlyCommands({Command2, Command3});
  onSignal(Command2, &QPushButton::clicked, [this] { convertToReceipt(); });
  onSignal(Command3, &QPushButton::clicked, [this] { analyseStock(); });
}

void frmDBuy::ResetLineGrid() {
  const Session& s = session();
  // Only the order's own columns are listed. Their sequence must follow kDelivered = 9 to kNote =
  // 12, after the nine common ones.
  layoutTradeGrid({{QStringLiteral("已交量"), grid::Align::Right},
                   {QStringLiteral("預交日")},
                   {QStringLiteral("單號")},
                   {QStringLiteral("備註")}},
                  settings_.fontSize, settings_.rowHeight);
  fa->setColComboList(kUnit, s.gUnitList);
  fa->setColComboList(kDueDate, QStringLiteral("..."));
  fa->setColComboList(kMarks, QStringLiteral("..."));  // its button does nothing
}

bool frmDBuy::afterOwnEdit(int row, int col) {
  grid::FlexGrid& g = *fa;
  if (col == kDelivered) {
    g.setTextMatrix(row, col, grid::formatNumber(g.ValueMatrix(row, col), session().gPriceFmt));
    return true;
  }
  return false;
}

std::optional<QString> frmDBuy::chooseRecordToFind() { return chooseDocumentToFind(QStringLiteral("DBuyFind")); }

void frmDBuy::reloadSettings() {
  // The grid is not laid out anew here, which would empty it, so a changed font size waits for the
  // next ResetLineGrid.
  settings_ = documents::readTradeWindowSettings(QStringLiteral("Buy"));
  setLineRules(settings_.rowHeight, settings_.pickerKeys, settings_.showPictures);
}

}  // namespace ganu::purchase::orders
