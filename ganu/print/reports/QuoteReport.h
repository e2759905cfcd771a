#pragma once
#include <QString>

#include "ganu/print/reports/TradeDocPrint.h"
#include "platform/report/Report.h"

// The A4 quotation RptDQuote: its design, its layout at creation from the quotation layout settings (shown
// columns, captions, widths and font size, the totals block, the company-header variant, the footer height) and
// its printer. The report keeps its own margins; the quotation's lines come in the quotation mode of the print
// feed (product code, name, the extra column, quantity, unit, unit price, subtotal, line note).

namespace ganu::print::reports {

// The design of RptDQuote as it stands before its layout.
report::Report quoteDesign();
// The layout at creation, from the settings of the quotation layout editor.
void layoutQuoteReport(report::Report& report);
// RptDQuote as created: its design laid out from the current settings.
report::Report createQuoteReport();

// The company name letter-spaced by `blanks` (rounded half to even; none for 0 or less).
QString spacedCompanyName(const QString& name, double blanks);

// The quotation's report created and filled for the document. Throws the numbered error of a failing step.
report::Report buildQuotationReport(const TradeDocPrint& doc);
// Builds and outputs by gPrintMode.
void printQuotationA4(const TradeDocPrint& doc);
// The quotation window's A4 print: header values from the exchange buffer, lines from the print feed.
void PrintQuotationA4(const QString& kind, const QString& partyLabel, const QString& partyCode, const QString& note);
// The print command's step: prints, and shows a failure ("number description", titled "錯誤"). True when the
// quotation went to its output.
bool printQuotationDocument(const TradeDocPrint& doc);

}  // namespace ganu::print::reports
