#pragma once
#include <memory>

#include "ganu/core/Databases.h"
#include "platform/db/Connection.h"
#include "tests/support/ChildProcess.h"

namespace ganu::shell::test {

// A file held by another workstation in its commit, the session's own connection to it waiting `busyWaitMs` for it,
// from construction until the end of the scope; then the connection waits as long as before.
class HeldFile {
 public:
  HeldFile(ConnectionMember file, int busyWaitMs) : file_(openConnection(file)), wait_(file_.busyTimeout()) {
    file_.setBusyTimeout(busyWaitMs);
    other_ = std::make_unique<ganu::test::LockHolder>(file_.path(), ganu::test::LockHolder::Committer);
  }
  ~HeldFile() {
    other_.reset();
    file_.setBusyTimeout(wait_);
  }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool held() const { return other_->held(); }
  // The other workstation, to let the file go early.
  ganu::test::LockHolder& holder() { return *other_; }

 private:
  db::Connection& file_;
  int wait_;
  std::unique_ptr<ganu::test::LockHolder> other_;
};

}  // namespace ganu::shell::test
