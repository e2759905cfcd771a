#pragma once

namespace ganu::finance::writeoffs {

// Registers the write-off and statistics windows with the window registry.
void registerWindows();

}  // namespace ganu::finance::writeoffs
