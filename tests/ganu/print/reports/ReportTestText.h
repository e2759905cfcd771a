#pragma once
#include <QString>

namespace ganu::print::reports::test_text {

// A text of the tests, written in UTF-8.
inline QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace ganu::print::reports::test_text
