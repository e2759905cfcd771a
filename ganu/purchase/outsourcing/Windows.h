#pragma once

namespace ganu::purchase::outsourcing {

// Registers the outsourced-document windows with the program's window registry.
void registerWindows();

}  // namespace ganu::purchase::outsourcing
