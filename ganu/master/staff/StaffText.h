#pragma once
#include <QString>

namespace ganu::staff {

// A text of the staff windows written in the source as UTF-8.
inline QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace ganu::staff
