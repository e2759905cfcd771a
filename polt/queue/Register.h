#pragma once

namespace polt::queue {

// Registers the panel's openers of the work-queue editor ("Command6") and the delivery screen ("Command7").
void registerWindows();

}  // namespace polt::queue
