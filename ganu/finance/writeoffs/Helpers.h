#pragma once
// Small helpers the write-off and statistics files share: the kind of a tab and the colours of their grids.
#include <QColor>

#include "ganu/finance/statements/StatementKinds.h"

namespace ganu::finance::writeoffs::helpers {

inline bool receivable(statements::StatementKind kind) { return kind == statements::StatementKind::Receivable; }
inline statements::StatementKind kindOf(int tab) {
  return tab == 0 ? statements::StatementKind::Receivable : statements::StatementKind::Payable;
}
inline QColor blueText() { return QColor(0, 0, 227); }
inline QColor redText() { return QColor(217, 0, 0); }

}  // namespace ganu::finance::writeoffs::helpers
