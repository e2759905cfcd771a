#pragma once
#include <QString>

namespace ganu::costing {

// A text of the program's own, written in UTF-8 in the source.
inline QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace ganu::costing
