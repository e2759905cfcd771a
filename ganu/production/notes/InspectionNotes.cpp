/*
 * Computes a line's two derived figures: 12.5 × 4 gives 50, unrounded, and 4 defective of 80
 * sampled gives 5 percent, formatted.
 */
#include "ganu/production/notes/InspectionNotes.h"

#include "platform/grid/NumberFormat.h"

namespace ganu::production::notes {

double defectValue(double price, double defective) { return price * defective; }

QString inspectionRatioText(double sampled, double defective, const QString& quantityFormat) {
  return grid::formatNumber(sampled == 0 ? 0.0 : 100.0 * defective / sampled, quantityFormat);
}

}  // namespace ganu::production::notes
