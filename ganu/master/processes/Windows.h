#pragma once

namespace ganu::processes {

// Registers the process-item window with the program.
void registerWindows();

}  // namespace ganu::processes
