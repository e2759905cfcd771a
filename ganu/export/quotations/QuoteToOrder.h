#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "ganu/export/common/ExportLines.h"

// The conversion of a stored export quotation into an export order: the order's header from the quotation as
// stored, one order line per reviewed line, the earlier order the quotation's link names replaced, and the links
// both ways (the order's 批轉單號 "報" + quotation number, the quotation's "訂" + order number), all in one run.

namespace ganu::exporting::quotations {

// Converts the quotation `quoteNo`, whose link the user saw as `shownLink` (and confirmed replacing), with the
// reviewed lines `lines` (the user may have changed their cells). Checks first the export order's add right (and
// its delete right when an earlier order is replaced) and takes the edit locks of the quotation and of the earlier
// order (refusals are shown; nothing is written). In the run: the quotation read as stored (a quotation deleted
// meanwhile fails the run); a link changed since `shownLink` raises documents::ConvertedMeanwhile; the earlier
// order deleted with its lines when it still names this quotation (an order that took its number since is left);
// the new number by the export order's numbering (typed numbering draws the system's); the order's amounts as its
// window computes them (each line quantity × price, the total their sum); the quotation's link. Returns the new
// order's number; nothing when a right or lock refused. Database failures are raised with nothing written.
std::optional<QString> ConvertExportQuoteToOrder(const QString& quoteNo, const QString& shownLink,
                                                 const std::vector<common::OutlineLine>& lines);

// The number an export quotation's link names ("訂" marks removed), "" for none.
QString linkedOrderNumber(const QString& link);

}  // namespace ganu::exporting::quotations
