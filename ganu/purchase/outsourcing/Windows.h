#pragma once

namespace ganu::outsourcing {

// Registers the outsourced-document windows with the program's window registry.
void registerWindows();

}  // namespace ganu::outsourcing
