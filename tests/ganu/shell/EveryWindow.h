#pragma once

namespace ganu::shell::test {

// Every window of the program registered as the program registers them at start.
void registerEveryWindow();

}  // namespace ganu::shell::test
