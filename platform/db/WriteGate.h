#pragma once
#include <QString>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <sys/types.h>

namespace db {

// The turn of the writers of one database file, kept by every workstation of the shared folder: a lock file beside
// the database ("Ganu.db-gate") whose byte-range locks (open-file-description locks, which a shared folder honours as
// it honours SQLite's own) queue the writers in the kernel. A waiter sleeps until the file is handed to it, instead
// of looking in every few milliseconds and missing the moment between two commits of a workstation that saves one
// save after another.
//
// The gate has two bytes: the door and the room. A writer takes the door, then the room, and gives the door back;
// it leaves by giving the room back. A waiter holds the door while it waits for the room, so a writer that has just
// left and wants in again finds the door taken: the waiter at the door is sure to go in before it. That is all the
// door guarantees. The others waiting for the door are woken together when it is given back, and whichever of them
// (the writer that has just left among them) takes it first goes next; the kernel keeps no queue beyond that. So
// no writer goes in twice while one waits at the door, but a writer behind the door may be passed by others.
//
// A process is one workstation: its connections to one file share one gate (WriteGate::of), and one of them that
// enters it while another is inside goes straight in; within the process only SQLite's own locks stand between
// them, as between a run and a write it makes on another connection. The writers of one process may be threads of
// their own: the gate counts them under a lock, one of them at a time waits for the turn, and the others of the
// process wait for it, each until its own deadline, and then go in with it.
//
// The lock file is a regular file beside the database, opened without following a symbolic link: a link, a FIFO
// or a device put in its place (/dev/null takes every lock and keeps none) is no gate, and nothing is created
// where a link points. A gate that cannot be had (such a file, a folder that cannot be written, a share without
// such locks, no timed wait in this process) lets every writer through: the writers then meet only at SQLite's own
// locks, as without a gate.
class WriteGate {
 public:
  // A gate of its own at the database file at `databasePath` (created beside it when it is not yet there), that
  // queues with every other, those of this process too.
  explicit WriteGate(const QString& databasePath);
  // The gate this process's connections share at the database file at `databasePath`.
  static std::shared_ptr<WriteGate> of(const QString& databasePath);
  ~WriteGate();
  WriteGate(const WriteGate&) = delete;
  WriteGate& operator=(const WriteGate&) = delete;

  // The lock file of the database file at `databasePath`.
  static QString pathBeside(const QString& databasePath);

  // Waits for this writer's turn until `deadline`, or goes straight in while another writer of the same gate object
  // is inside (or comes in with the one of them that is taking the turn). False when the turn did not come by then;
  // nothing is held then.
  bool enter(std::chrono::steady_clock::time_point deadline);
  // Leaves after an enter that returned true; the last one to leave gives the turn to the next writer.
  void leave() noexcept;
  // True while a writer is inside (and the gate holds the turn, where it can).
  bool inside() const;
  // True when the gate queues writers: its lock file could be had as a gate.
  bool usable() const;

 private:
  // Takes the turn for the writers of this object; called by one of them at a time, without the lock held.
  bool takeTurn(std::chrono::steady_clock::time_point deadline);
  mutable std::mutex guard_;  // guards everything below
  std::condition_variable turnTaken_;  // signalled when a writer has stopped taking the turn
  int fd_ = -1;  // -1: no gate, everyone goes through
  int inside_ = 0;  // the writers inside
  bool taking_ = false;  // a writer waits for the turn
  bool holding_ = false;  // the room's lock is held
  pid_t pid_;  // the process that opened fd_: a child shares its locks with its parent, and needs its own gate
};

}  // namespace db
