#pragma once

namespace ganu::schedule {

// Registers the work-order schedule and the completion statistics by their names.
void registerWindows();

}  // namespace ganu::schedule
