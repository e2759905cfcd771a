#pragma once
#include <QString>

namespace text {

// A text of the program's own as written in the source: UTF-8 ("...") or UTF-16 (u"...").
inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString u(const char16_t* utf16) { return QString::fromUtf16(utf16); }

}  // namespace text
