#pragma once
#include <sqlite3.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <exception>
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
    } catch (const std::exception& e) {
      // The parent sees only the exit code: the reason goes to the test's output.
      std::fprintf(stderr, "child process %d failed: %s\n", int(getpid()), e.what());
      rc = 1;
    } catch (...) {
      std::fprintf(stderr, "child process %d failed\n", int(getpid()));
      rc = 1;
    }
    std::fflush(stderr);
    _exit(rc);
  }
  return pid;
}

// Another workstation's step, in a process of its own: the child is started at construction, while the caller
// holds no connection to the files (see startChild; close them before, open them again after), and waits; run()
// lets it do its step (opening its own connections) at the point of the test that needs it, and waits for it.
class ChildStep {
 public:
  explicit ChildStep(std::function<void()> step) {
    if (pipe(go_) != 0) return;
    pid_ = startChild([&] {
      close(go_[1]);
      char b = 0;
      if (read(go_[0], &b, 1) != 1) throw 1;  // the test ended without run(): nothing is done
      step();
    });
    close(go_[0]);
  }
  ChildStep(const ChildStep&) = delete;
  ChildStep& operator=(const ChildStep&) = delete;
  ~ChildStep() { finish(); }

  // True when the step ran and ended without an exception.
  bool run() {
    go();
    return wait();
  }
  // Lets the step start and returns at once, so that steps of several processes run at the same time; wait()
  // then waits for it.
  void go() {
    const char b = 'g';
    told_ = pid_ > 0 && write(go_[1], &b, 1) == 1;
  }
  bool wait() { return finish() && told_; }

 private:
  bool finish() {
    if (pid_ <= 0) return false;
    close(go_[1]);
    int status = 0;
    const bool reaped = waitpid(pid_, &status, 0) == pid_;
    pid_ = 0;
    return reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  int go_[2] = {-1, -1};
  pid_t pid_ = 0;
  bool told_ = false;
};

// Another workstation holding a database file, in a child process, from construction until end(): as a reader
// inside its transaction (a shared lock: a commit on the file cannot finish), as a writer (BEGIN IMMEDIATE: no
// other write can begin) or in the middle of its commit (BEGIN EXCLUSIVE: nobody reads the file either). The child
// uses the plain SQLite interface, so that nothing of the caller's state is touched.
class LockHolder {
 public:
  enum Kind { Reader, Writer, Committer };

  LockHolder(const QString& path, Kind kind) {
    if (pipe(ready_) != 0 || pipe(release_) != 0) return;
    const QByteArray file = path.toUtf8();
    pid_ = startChild([&] {
      close(ready_[0]);
      close(release_[1]);  // so that the child also ends when the test process dies
      sqlite3* db = nullptr;
      if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) throw 1;
      const char* sql = kind == Committer ? "BEGIN EXCLUSIVE;"
                        : kind == Writer  ? "BEGIN IMMEDIATE;"
                                          : "BEGIN; SELECT count(*) FROM sqlite_master;";
      if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw 1;
      char b = 'r';
      if (write(ready_[1], &b, 1) != 1) throw 1;
      if (read(release_[0], &b, 1) < 0) throw 1;
    });
    close(ready_[1]);
    close(release_[0]);
    char b = 0;
    held_ = pid_ > 0 && read(ready_[0], &b, 1) == 1;
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  ~LockHolder() { end(); }

  // True while the child holds its lock.
  bool held() const { return held_; }
  // Releases the lock and waits for the child; true when it had held the lock and ended normally.
  bool end() {
    if (pid_ <= 0) return false;
    close(release_[1]);
    close(ready_[0]);
    int status = 0;
    const bool reaped = waitpid(pid_, &status, 0) == pid_;
    pid_ = 0;
    return held_ && reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  int ready_[2] = {-1, -1}, release_[2] = {-1, -1};
  pid_t pid_ = 0;
  bool held_ = false;
};

}  // namespace ganu::test
