#include "ganu/finance/cheques/Windows.h"

#include "ganu/core/WindowRegistry.h"

namespace ganu::finance::cheques {

void registerWindows() {}

}  // namespace ganu::finance::cheques
