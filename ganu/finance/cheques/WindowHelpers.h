#pragma once
// The colour of a cashed cheque's row, shared by the cheque windows.
#include <QColor>

namespace ganu::finance::cheques::ui {

inline QColor cashedColour() { return QColor(168, 0, 168); }

}  // namespace ganu::finance::cheques::ui
