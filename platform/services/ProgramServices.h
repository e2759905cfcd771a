#pragma once
#include <QString>
#include <memory>

#include "platform/services/Services.h"

namespace platform {

// The real services of a program: the given prompter, the system clock, the settings file of the program's title,
// this computer's name, the folder of the executable, the per-user folder, and an event loop that runs during long
// jobs.
Services programServices(const QString& programTitle, std::shared_ptr<Prompter> prompter);

// Whether a window can be shown: a display (X11 or Wayland) or a chosen Qt platform. Without one, says so on the
// standard error under the program's name and returns false, so the program ends before Qt aborts.
bool displayAvailable(const char* program);

}  // namespace platform
