#pragma once
#include <QString>
#include <memory>

#include "platform/services/Services.h"

namespace platform {

// The real services of a program: the given prompter, the system clock, the settings file of the program's title,
// this computer's name, the folder of the executable, the per-user folder, and an event loop that runs during long
// jobs.
Services programServices(const QString& programTitle, std::shared_ptr<Prompter> prompter);

}  // namespace platform
