/*
 * Connects the print options dialog with the stagings. Each adapter function copies the dialog's
 * controls into an options struct and passes it to its staging function, so the stagings
 * themselves never touch a widget. registerWindows ties the adapters to the kinds of print and the
 * layout editors to their window names, and has to run before either can be found by name.
 */
#include "ganu/print/staging/Windows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QVariant>

#include "ganu/core/WindowRegistry.h"
#include "ganu/print/options/frmPrintSel.h"
#include "ganu/print/staging/frmFBillPrSet.h"
#include "ganu/print/staging/frmFPrSetPrt.h"
#include "ganu/print/staging/frmFPrSetPrt2.h"
#include "ganu/print/staging/frmFPrSetPrt3.h"
#include "ganu/print/staging/Stagings.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Numbers.h"

namespace ganu::print::staging {

namespace {

// Gives -1 both when the dialog has no such group and when nothing in it is checked, so a test
// against 1 is then simply false.
int chosen(const frmPrintSel& dialog, const char* group) {
  const QButtonGroup* g = dialog.optionGroup(QString::fromLatin1(group));
  return g ? g->checkedId() : -1;
}

// A check box the dialog does not have counts as not ticked.
bool ticked(const frmPrintSel& dialog, const char* box) {
  const QCheckBox* check = dialog.checkBox(QString::fromLatin1(box));
  return check && check->isChecked();
}

void stageStatements(frmPrintSel& d) {
  StatementOptions o;
  o.kind = d.PrKg;
  o.single = chosen(d, "Option1") == 1;
  o.shownNumber = d.shownNumber;
  o.year = d.Txt2[0]->text();
  o.month = d.Txt2[1]->text();
  stageStatementPrint(o);
}

void stageInvoices(frmPrintSel& d) {
  InvoiceOptions o;
  o.computerForm = chosen(d, "Op4") == 1;
  o.range = chosen(d, "Op6") == 1;
  o.shownNumber = d.shownNumber;
  o.from = d.Txt4[0]->text();
  o.to = d.Txt4[1]->text();
  stageInvoicePrint(o);
}

void stageVouchers(frmPrintSel& d) {
  VoucherOptions o;
  // The clamp comes before the cast: -1 for no choice becomes 0 and an id above 2 becomes 2, so
  // the enum receives nothing outside 0 to 2.
  o.range = VoucherOptions::Range(qBound(0, chosen(d, "Op2"), 2));
  o.shownNumber = d.shownNumber;
  o.fromNumber = d.Txt3[0]->text();
  o.toNumber = d.Txt3[1]->text();
  o.fromDate = d.MBox_Imp[0]->text();
  o.toDate = d.MBox_Imp[1]->text();
  o.parallel = chosen(d, "Opt2") == 1;
  o.fillPage = ticked(d, "Check10");
  // The row count has an effect only with both parallel and fillPage set; the side by side layout
  // does not receive it.
  o.totalRows = text::clampToInt<int>(text::readNumber(d.Txt7->text()));
  stageVoucherPrint(o);
}

void stagePayslips(frmPrintSel& d) {
  PayslipOptions o;
  // Clamped as for vouchers, so a missing choice falls back to 0.
  o.range = PayslipOptions::Range(qBound(0, chosen(d, "Opt1"), 2));
  o.shownNumber = d.shownNumber;
  o.fromNumber = d.Txt5[0]->text();
  o.toNumber = d.Txt5[1]->text();
  o.year = d.Txt6[0]->text();
  o.month = d.Txt6[1]->text();
  stagePayslipPrint(o);
}

// The detailed trade query hands its result grid over as the request's lines, with its party kind (0 customers,
// 1 suppliers, 2 salespeople) in the grid's property "partyKind".
void stageTradeDetails(frmPrintSel& d) {
  TradeDetailOptions o;
  o.pagePerParty = ticked(d, "Check18");
  // Without a grid from the caller the request goes out with no rows and with the party the struct
  // starts with.
  if (const grid::FlexGrid* g = d.callerLines) {
    // A grid that lacks the property yields 0, which means customers.
    o.party = TradeDetailOptions::Party(qBound(0, g->property("partyKind").toInt(), 2));
    // Row 0 is left out: a grid of 4 rows hands over 3. Every column is copied as the text the
    // grid shows.
    for (int r = 1; r < g->Rows(); ++r) {
      QStringList row;
      for (int c = 0; c < g->Cols(); ++c) row << g->TextMatrix(r, c);
      o.rows.push_back(row);
    }
  }
  stageTradeDetailPrint(o);
}

}  // namespace

void registerWindows() {
  // Every kind whose name ends in 對帳單 runs the statement staging, which stages only the two it knows.
  frmPrintSel::setStaging(QStringLiteral("對帳單"), stageStatements);
  frmPrintSel::setStaging(QStringLiteral("發票單"), stageInvoices);
  frmPrintSel::setStaging(QStringLiteral("傳票"), stageVouchers);
  frmPrintSel::setStaging(QStringLiteral("薪資單"), stagePayslips);
  frmPrintSel::setStaging(QStringLiteral("進銷貨明細"), stageTradeDetails);

  // Each factory makes a new window without a parent whenever it is called, so the editors that
  // load their settings in the constructor read them afresh.
  registerWindow(QStringLiteral("frmFPrSetPrt"), [] { return new frmFPrSetPrt; });
  registerWindow(QStringLiteral("frmFPrSetPrt2"), [] { return new frmFPrSetPrt2; });
  registerWindow(QStringLiteral("frmFPrSetPrt3"), [] { return new frmFPrSetPrt3; });
  registerWindow(QStringLiteral("frmFBillPrSet"), [] { return new frmFBillPrSet; });
}

}  // namespace ganu::print::staging
