#include "ganu/print/queries/frmCusPLabPr.h"

#include "ganu/core/Session.h"
#include "ganu/print/queries/QueryKinds.h"
#include "ganu/print/queries/QuerySetup.h"

namespace ganu::queries {

frmCusPLabPr::frmCusPLabPr(QWidget* parent) : frmLabPr(parent) { setObjectName(QStringLiteral("frmCusPLabPr")); }

frmLabPr::Target frmCusPLabPr::target() const {
  // Opened on its own (by its name), it lists the first master table, the customers.
  const QString table = STy.isEmpty() ? masterKinds().front().table : STy;
  const QueryKind* known = findMasterKind(table);
  const QueryKind kind = known ? *known : otherKind(Variant::Master, table, SetTy);
  const QString prefix = SetTy.isEmpty() ? kind.setTy : SetTy;
  const Session& s = session();
  return {table + QStringLiteral("標籤列印設定"), table, kind.database, prefix + QStringLiteral("Lab"),
          columnsKeptOut(kind, s.gPriceRight, s.gConfNoteRight, s.gStockPriceRight)};
}

}  // namespace ganu::queries
