#include "ganu/analysis/AnalysisRun.h"

#include "ganu/core/Session.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::analysis {

QString quantityPattern() { return QStringLiteral("#,##") + session().gQtyFmt; }
QString pricePattern() { return QStringLiteral("#,##") + session().gPriceFmt; }
QString quantityText(double value) { return grid::formatNumber(value, quantityPattern()); }
QString priceText(double value) { return grid::formatNumber(value, pricePattern()); }
double shownValue(const QString& text) { return text::readNumber(text); }

}  // namespace ganu::analysis
