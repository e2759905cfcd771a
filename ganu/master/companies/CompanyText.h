#pragma once
#include <QString>

namespace ganu::companies {

// A text of the company windows written in the source as UTF-8.
inline QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace ganu::companies
