#pragma once
#include "platform/report/Fonts.h"

// The faces the trade-document designs are drawn with (mapped to the installed faces by the report engine).

namespace ganu::print::reports {

inline report::FontSpec kai(double size, bool bold = false) { return {QStringLiteral("標楷體"), size, bold}; }
inline report::FontSpec ming(double size, bool bold = false) { return {QStringLiteral("新細明體"), size, bold}; }
inline report::FontSpec thinMing(double size) { return {QStringLiteral("細明體"), size}; }
inline report::FontSpec arial(double size) { return {QStringLiteral("Arial"), size}; }

}  // namespace ganu::print::reports
