#pragma once
#include <QString>

#include "platform/report/Report.h"

namespace grid {
class FlexGrid;
}

// The flow cards of an outsourced receipt: labels that travel with the processed goods, two side by side per card
// row, as many for a line as its delivered unit (column 10) counts, each numbered "k / " + that text. A card shows
// the line's remark (the customer), the customer's work-order note, the specification and the product name; the
// production work order and the weight are written by hand.

namespace ganu::purchase::outsourcing {

// The cards of a line from the text of its column 10: 1 for a text that is no number or 0; the number rounded;
// a text with "." counts the parts before and after it added ("3.2" gives 5, "3.25" 28).
int CountFlowCards(const QString& text);

// The 明細備註 of the last work-order line of that product, specification, process and quantity whose receipt
// marks name the receipt; "" when there is none.
QString LookupWorkOrderNote(const QString& code, const QString& specification, const QString& process,
                            double quantity, const QString& receiptNo);

// The card rows (SNu, P01 to P10) of the grid's lines whose column 14 is not empty, numbered on over the lines;
// the card numbers start at 1 for each line.
report::Table FlowCardRows(const grid::FlexGrid& lines, const QString& receiptNo);

// The card report: the company name as the title of both cards, a card row `rowHeight` twips high, no margins.
report::Report flowCardReport(const QString& companyName, int rowHeight);

}  // namespace ganu::purchase::outsourcing
