/*
 * Turns figures into the grouped texts the analysis windows show and reads such texts back, so
 * that totals can be computed from the rounded figures a user sees.
 */
#include "ganu/analysis/AnalysisRun.h"

#include "ganu/core/Session.h"
#include "ganu/records/FieldMap.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::analysis {

QString quantityPattern() { return QStringLiteral("#,##") + session().gQtyFmt; }
QString quantityText(double value) { return grid::formatNumber(value, quantityPattern()); }
QString priceText(double value) { return records::formats::priceText(value, records::formats::Grouping::Thousands); }
double shownValue(const QString& text) { return text::readNumber(text); }

}  // namespace ganu::analysis
