#pragma once
// The printouts of the receivable and payable statements: the statements with their lines (each line's item on a
// row of its own, RptFCKPac, or in line in the user's columns, RptFCKPacPrt), the summary statements (RptFCKPac2),
// the mail cover pages (RptFCKMailPage) and the address labels (RptFCKMailPage2). One set of reports for both kinds:
// the kind chooses the tables, the partner's print copy and the texts.
//
// The partners' print copies (暫存客戶 / 暫存廠商) are this workstation's own scratch tables: the print options
// dialog stages them (each partner once) for the statements about to print, and the print reads them from there.
// A statement whose partner has no row in the copy is left out; a partner with several statements prints each of
// them, but gets one label and one cover page.
#include <QString>
#include <QStringList>

#include "ganu/finance/statements/StatementKinds.h"
#include "platform/report/Report.h"

class QWidget;

namespace ganu::finance::statements {

// Which printout a print makes.
enum class StatementLayout {
  Lines,        // RptFCKPac: each line on two rows, the item on its own
  LinesInLine,  // RptFCKPacPrt: each line on one row, in the statement columns the user laid out
  Summary,      // RptFCKPac2: one page per statement, its totals without lines
  CoverPages,   // RptFCKMailPage: one mail cover page per partner
  Labels,       // RptFCKMailPage2: one address label per partner
};

// What a print asks for, as the print options dialog leaves it (section PrintSet) and the register's setting
// Trade/FCkNewSmIntg.
struct StatementPrintOptions {
  bool single = true;             // Prt9 "1": the statement on screen; otherwise every statement of `month`
  QString month;                  // Prt10: yyyMM, the first five characters of the month's statement numbers
  bool labels = false;            // PrMailPage2: address labels instead of statements
  bool withLines = true;          // PrSm "1": statements with their lines; otherwise summaries
  bool itemInLine = false;        // PrSetPrt: the lines in the user's columns
  bool coverPages = false;        // PrMailPage "1": a cover page per partner after the statements
  bool coverTelephone = false;    // PrMailPageTel: the labels and cover pages show "TEL：" and the telephone
  bool wholeSubtotals = false;    // FCkNewSmIntg: line subtotals as whole numbers
  // The stored options (defaults where a key is missing).
  static StatementPrintOptions load();
  // The statement printout these options choose (Lines, LinesInLine, Summary or Labels).
  StatementLayout layout() const;
};

// The statements a print covers: the one shown (none when `shownNumber` is empty), or every statement whose number
// begins with the five characters of `month`, in number order.
QStringList StatementNumbersToPrint(StatementKind kind, bool single, const QString& shownNumber, const QString& month);

// The rows the statement printouts bind: one per statement of `numbers` whose partner is in this workstation's
// print copy, in the order of `numbers`, each field a text as printed (amounts in "#,##" + the price format, dates
// as display texts, " " for none); with `withLines`, each statement's lines (ordered by 項次) as its child rows.
report::Table StatementPrintRecords(StatementKind kind, const QStringList& numbers, bool withLines,
                                    bool wholeSubtotals = false);
// The partners of the print copy, each once, in the copy's order: 名稱, 公司郵號, 公司地址, 電話.
report::Table StatementPartnerRecords(StatementKind kind);

// The report designs, as created (company sender block and column set-up included), without data or the kind's texts.
report::Report RptFCKPac();
report::Report RptFCKPacPrt();
report::Report RptFCKPac2();
report::Report RptFCKMailPage();
report::Report RptFCKMailPage2();

// The print-time texts of a statement printout (RptFCKPac, RptFCKPacPrt or RptFCKPac2) for the kind: the company
// name, the title "應收帳款對帳單" / "應付帳款對帳單", today's date, and for receivables the customer wording and the
// receivable fields; a payable statement has no "客戶簽收：" place.
void SetStatementReportCaptions(report::Report& report, StatementKind kind);

// The printout of `layout` for the statements `numbers` of the kind, with its texts and its data bound, ready to
// output. Cover pages and labels list the partners of the print copy; `telephone` keeps their "TEL：" line.
report::Report StatementReport(StatementKind kind, const QStringList& numbers, StatementLayout layout,
                               const StatementPrintOptions& options);

// Outputs one print of statements as `options` say: the labels alone (always previewed), or the statements by the
// print mode (gPrintMode; the half-page preview's note titled "應收帳款 列印" / "應付帳款 列印"), then, when asked,
// the cover pages (always previewed). Previews stay open beside `parent`.
void OutputStatementPrint(StatementKind kind, const QStringList& numbers, const StatementPrintOptions& options,
                          QWidget* parent = nullptr);

// The register's print command (toolbar key 列印): the print options dialog for the kind ("應收對帳單" /
// "應付對帳單", A4 preview offered first), which stages the print copy, then the print of the statement on screen
// (`shownNumber`) or of the chosen month. False when the dialog was cancelled: nothing printed.
bool PrintStatements(StatementKind kind, const QString& shownNumber, QWidget* parent = nullptr);

}  // namespace ganu::finance::statements
