#pragma once

namespace ganu::finance::statements {

// Registers the statement windows with the window registry.
void registerWindows();

}  // namespace ganu::finance::statements
