#pragma once

namespace ganu::production::schedule {

// Registers the work-order schedule and the completion statistics by their names.
void registerWindows();

}  // namespace ganu::production::schedule
