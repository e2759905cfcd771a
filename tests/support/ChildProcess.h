#pragma once
#include <sys/types.h>
#include <unistd.h>

#include <functional>

namespace ganu::test {

// Starts `body` in a child process, which ends with _exit: 0 when the body returned, 1 when it threw. The child
// opens its own connections; the parent must hold none to the same files while forking, since SQLite's lock
// bookkeeping is per process and would be copied into the child.
inline pid_t startChild(const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    int rc = 0;
    try {
      body();
    } catch (...) {
      rc = 1;
    }
    _exit(rc);
  }
  return pid;
}

}  // namespace ganu::test
