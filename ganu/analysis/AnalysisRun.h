#pragma once
#include <QString>

#include "platform/text/Literal.h"

// What the trade analyses share: the number patterns of their figures.

namespace ganu::analysis {

using text::u;

// "#,##" followed by the quantity format; a price with digit groups (records::formats::priceText).
QString quantityPattern();
QString quantityText(double value);
QString priceText(double value);
// The number a figure's text shows ("1,234.50" is 1234.5), as the windows compute from what they show.
double shownValue(const QString& text);

}  // namespace ganu::analysis
