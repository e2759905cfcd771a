#pragma once
#include <QString>
#include <chrono>
#include <memory>

namespace db {

// The turn of the writers of one database file, kept by every workstation of the shared folder: a lock file beside
// the database ("Ganu.db-gate") whose byte-range locks (open-file-description locks, which a shared folder honours as
// it honours SQLite's own) queue the writers in the kernel. A waiter sleeps until the file is handed to it, instead
// of looking in every few milliseconds and missing the moment between two commits of a workstation that saves one
// save after another.
//
// The gate has two bytes: the door and the room. A writer takes the door, then the room, and gives the door back;
// it leaves by giving the room back. A waiter holds the door while it waits for the room, so a writer that has just
// left and wants in again finds the door taken and waits behind it: every waiter gets its turn in between.
//
// A gate that cannot be had (a folder that cannot be written, a share without such locks, no timed wait in this
// process) lets every writer through: the writers then meet only at SQLite's own locks, as without a gate.
class WriteGate {
 public:
  // The gate beside the database file at `databasePath`, created there when it is not yet.
  explicit WriteGate(const QString& databasePath);
  ~WriteGate();
  WriteGate(const WriteGate&) = delete;
  WriteGate& operator=(const WriteGate&) = delete;

  // The lock file of the database file at `databasePath`.
  static QString pathBeside(const QString& databasePath);

  // Waits for this writer's turn until `deadline`. False when the turn did not come by then; nothing is held then.
  bool enter(std::chrono::steady_clock::time_point deadline);
  // Gives the turn to the next writer; nothing when not inside.
  void leave() noexcept;
  bool inside() const { return inside_; }

 private:
  int fd_ = -1;  // -1: no gate, everyone goes through
  bool inside_ = false;
};

}  // namespace db
