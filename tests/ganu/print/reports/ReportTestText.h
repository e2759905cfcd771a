#pragma once
#include <QString>

#include "platform/text/Literal.h"

namespace ganu::print::reports::test_text {

using text::u;

}  // namespace ganu::print::reports::test_text
