#pragma once
#include <QString>
#include <functional>

#include "platform/report/Report.h"

class QWidget;

namespace grid {
class FlexGrid;
}

// Printing from the record windows: the print options dialog, which the print subsystem above the shell
// provides, and the output of a report by the print mode the dialog chose.

namespace ganu::records {

// What a printing window tells the print options dialog: the kind of print (PrKg, "密碼表" for the user list),
// the document kind (PrHand) and the default page setting (DfPrPage).
struct PrintRequest {
  QString kind{};
  QString documentKind{};
  int defaultPage = 0;
  // The caller's line grid whose lines the dialog marks for printing (flow cards, requisitions); null for none.
  grid::FlexGrid* lines = nullptr;
  // The number of the document on screen (invoice, payslip): the number range starts and ends with it.
  QString shownNumber{};
};

// The print options dialog (frmPrintSel), shown modally: on OK it sets the session's print options (gPrintMode,
// the margins, gSPr ...) and gives true; cancelled it gives false and sets nothing. The print subsystem registers
// it at start-up, tests register scripted ones. While none is registered, the session's current options stand.
using PrintOptionsDialog = std::function<bool(const PrintRequest&)>;
// Registers the dialog; returns the one registered before.
PrintOptionsDialog setPrintOptionsDialog(PrintOptionsDialog dialog);
bool askPrintOptions(const PrintRequest& request);

// Outputs a report as gPrintMode says: 0 the preview, shown modeless, then the note
// "中一刀預覽列印，以直印方式輸出印表機！" titled `title`, printing in portrait; 2 the preview, modal unless
// `modalPreview` is false (a window that leaves several previews open beside it); 1 and 3 the
// printer at once (after the printer dialog when gSPr); any other mode nothing. The report's tag becomes `title`.
// The report goes to the program's current printer; when that is the PDF entry, direct printing asks for a file
// (named after `title`) and writes the report there as PDF, and a cancelled file choice prints nothing.
void outputReport(report::Report& report, const QString& title, QWidget* parent = nullptr, bool modalPreview = true);

// The paper of a record's card: A4 with the cards' fixed margins (600 left and right, 200 top, `a4BottomMargin`),
// or the half page with the top, left and bottom margins of the print options dialog.
void setCardPaper(report::Report& report, bool a4, int a4BottomMargin = 1600);

// A date number as the cards print it: yyyy/mm/dd, in ROC mode the ROC year without leading zeros ("93/02/02");
// blank for no date.
QString cardDateText(const QVariant& dateNumber);

// The records the print options dialog staged in the workstation's 列印 / 列印明細: one row per record (編號,
// A01 .. A<headerFields> as texts) in 編號 order, each with its lines (編號, B01 .. B<lineFields> as texts, 項次)
// in 項次 order as its child table. Lines of no staged record are left out.
report::Table StagedRecordsWithLines(int headerFields, int lineFields);

}  // namespace ganu::records
