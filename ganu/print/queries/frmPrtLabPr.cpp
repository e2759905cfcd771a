/*
 * Supplies the label chooser with the product table, its database and its settings base.
 */
#include "ganu/print/queries/frmPrtLabPr.h"

#include "ganu/core/Session.h"
#include "ganu/print/queries/QueryKinds.h"
#include "ganu/print/queries/QuerySetup.h"

namespace ganu::queries {

frmPrtLabPr::frmPrtLabPr(QWidget* parent) : frmLabPr(parent) { setObjectName(QStringLiteral("frmPrtLabPr")); }

// Called from load(), so the session's rights apply as they stand at that moment.
frmLabPr::Target frmPrtLabPr::target() const {
  const Session& s = session();
  return {QStringLiteral("產品標籤列印"), productKind().table, productKind().database, QStringLiteral("PrtLab"),
          columnsKeptOut(productKind(), s.gPriceRight, s.gConfNoteRight, s.gStockPriceRight)};
}

}  // namespace ganu::queries
