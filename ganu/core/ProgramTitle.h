#pragma once
#include <QString>

namespace ganu {

// The program's title: the title of every message box that is not given one of its own (the start-up sequence,
// the product line search, the picker's notices, the partner and postal-code windows, the folder copy).
inline QString programTitle() { return QStringLiteral("Orlune"); }

}  // namespace ganu
