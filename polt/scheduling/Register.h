#pragma once

namespace polt::scheduling {

// Registers the panel's openers of the scheduling window ("Command4") and the shop-floor terminal ("Command5").
void registerWindows();

}  // namespace polt::scheduling
