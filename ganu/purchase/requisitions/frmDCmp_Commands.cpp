// The requisition's print key: the print options with the lines to print, the printout of the stage they chose.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "ganu/core/Session.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/purchase/requisitions/RequisitionPrint.h"
#include "ganu/purchase/requisitions/frmDCmp.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/LineMap.h"
#include "ganu/records/RecordPrint.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::requisitions {

namespace {

// Reads one option from the PrintSet section as a whole number. The fallback is text because it
// takes the same path as a stored value: with nothing stored, "1" is parsed and comes back as 1.
int printSetting(const char* key, const char* fallback) {
  return text::clampToInt<int>(text::readNumber(
      platform::GetSetting(QStringLiteral("PrintSet"), QString::fromUtf8(key), QString::fromUtf8(fallback))));
}

}  // namespace

// Builds the record from the field map and the line map, so unsaved edits on screen are included.
// Both maps are dereferenced at once and must have been set up before this is called.
Requisition frmDCmp::requisition() const {
  const records::FieldMap& f = *fieldMap();
  const auto text = [&f](const char* column) { return f.text(QString::fromUtf8(column)); };
  const auto number = [&f](const char* column) { return f.value(QString::fromUtf8(column)).toDouble(); };
  const auto date = [&f](const char* column) { return qint32(f.value(QString::fromUtf8(column)).toLongLong()); };
  // Any nonzero number counts as ticked.
  const auto flag = [&f](const char* column) { return f.value(QString::fromUtf8(column)).toInt() != 0; };
  Requisition r;
  r.number = text("編號");
  r.maker = text("製單員");
  r.date = date("日期");
  r.currency = text("幣別");
  r.rate = number("匯率");
  r.statement = text("對帳單號");
  r.requester = text("請購人");
  r.requestDepartment = text("請購部門");
  r.requestApproval = text("請購核准");
  r.requestDate = date("請購日期");
  r.neededDate = date("預計需求日");
  r.requestApprovalDate = date("請核日期");
  r.budget = text("預算");
  r.requestNote = text("請購備註");
  r.buyer = text("採購人");
  r.purchaseDepartment = text("採購部門");
  r.purchaseApproval = text("採購核准");
  r.purchaseDate = date("採購日期");
  r.expectedDate = date("預計進貨日");
  r.purchaseCheckDate = date("採核日期");
  r.quoteComparison = flag("比議價表");
  r.payment = text("付款方式");
  r.purchaseNote = text("採購備註");
  r.subtotal = number("合計");
  r.tax = number("稅金");
  r.total = number("總計");
  r.taxMode = f.value(QStringLiteral("稅金種類")).toInt();
  r.inspector = text("驗收人");
  r.acceptanceDepartment = text("驗收部門");
  r.acceptanceDate = date("驗收日期");
  r.wholeAcceptance = flag("整批驗收");
  r.passed = flag("檢驗合格");
  r.inspection = text("檢驗說明");
  r.acceptanceNote = text("驗收備註");
  r.reconciled = flag("對帳");
  const records::LineMap& lines = *lineMap();
  // Grid rows count from 1 and the last one is included; row 0 holds the captions.
  for (int row = 1; row <= lines.lineCount(); ++row) {
    const auto cell = [&](const char* column) { return lines.text(row, QString::fromUtf8(column)); };
    const auto value = [&](const char* column) { return lines.value(row, QString::fromUtf8(column)).toDouble(); };
    if (cell("品號").isEmpty()) continue;  // a row without a product is never stored
    // The values fill the line's members by position, so their order must follow the struct's
    // declaration; two swapped texts would still compile. The 項次 is read from the cell, not
    // counted here: if row 2 has no product, the lines keep 1 and 3.
    r.lines.push_back({int(value("項次")), cell("品號"), cell("品名"), cell("規格"), cell("用途"), value("數量"),
                       cell("單位"), value("單價"), value("小計"), value("已交量"), cell("廠商"), cell("明細備註"),
                       cell("單號")});
  }
  return r;
}

void frmDCmp::PrintRequisition() {
  // The guard lives until the function returns, so it spans the options dialog and the output,
  // early returns included.
  const platform::KeepInFront front(this);
  records::PrintRequest request;
  request.kind = QStringLiteral("請採單");
  request.documentKind = QStringLiteral("請採單");
  request.defaultPage = 0;
  request.lines = fa;
  // A cancelled dialog ends here with nothing built. The Prt settings are read only after this
  // call, so values stored while the dialog was open take effect in this printout.
  if (!records::askPrintOptions(request)) return;
  RequisitionPrint print;
  print.printout = printoutOf(printSetting("Prt301", "0"));
  // Only an exact 1 turns this on, while the separators below are on for any nonzero value and by
  // default: a stored 2 gives no forms-only print but does give separators.
  print.formsOnly = printSetting("Prt302", "0") == 1;
  print.separators = printSetting("Prt303", "1") != 0;
  // The rows are taken straight from the grid, whereas the captions come from the record that
  // requisition() assembles.
  const std::vector<RequisitionPrintRow> rows = RequisitionPrintRows(*fa, printSetting("Prt304", "0") != 0);
  print.captions = RequisitionCaptions(requisition(), print.printout);
  // This must follow the assignment above, which replaces the whole set of captions and would drop
  // an earlier Label1.
  print.captions[QStringLiteral("Label1")] = session().gCompanyName;
  // Only the two half-page modes are offered for this document; the A4 modes print nothing.
  if (session().gPrintMode > 1) return;
  report::Report report = RequisitionReport(print, rows);
  records::outputReport(report, printoutTitle(print.printout) + QStringLiteral(" 列印"), this);
}

}  // namespace ganu::purchase::requisitions
