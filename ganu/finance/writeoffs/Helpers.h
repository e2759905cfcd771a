#pragma once
// Small helpers the write-off and statistics files share: a UTF-8 literal as text, a rectangle in twips at 15
// twips a pixel, the kind of a tab, and the colours of their grids.
#include <QColor>
#include <QRect>
#include <QString>

#include "ganu/finance/statements/StatementKinds.h"

namespace ganu::finance::writeoffs::helpers {

inline QString u(const char* s) { return QString::fromUtf8(s); }
inline QRect tw(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
inline bool receivable(statements::StatementKind kind) { return kind == statements::StatementKind::Receivable; }
inline statements::StatementKind kindOf(int tab) {
  return tab == 0 ? statements::StatementKind::Receivable : statements::StatementKind::Payable;
}
inline QColor blueText() { return QColor(0, 0, 227); }
inline QColor redText() { return QColor(217, 0, 0); }

}  // namespace ganu::finance::writeoffs::helpers
