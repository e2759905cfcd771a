#pragma once

#include "platform/db/Connection.h"

namespace db {

// Several reads of one connection that see one state of its files and lock them once. A statement outside a
// transaction locks its file, checks it for changes and unlocks it again, each of them system calls (round trips
// on a shared folder); a few reads made in a row share that work here. Begun (BEGIN, deferred) when made, ended
// when it goes out of scope.
//
// For reads only, made in a row: no prompt may wait inside one, as the files it has read stay share-locked and
// another workstation's save cannot commit until it ends. Nor a read of another file (on another connection): a
// save over both files commits them one after the other, holding the one it commits first while it waits for the
// one this read holds, so that the read of the other waits for the save and the save for the read, until one of
// them gives up at its busy timeout. A write made inside is rolled back at the end, with a
// warning (db::warn): every write belongs to a SaveTransaction. Made on a connection already in a transaction (a
// save run, another read), it does nothing, and its reads belong to that one.
class ReadTransaction {
 public:
  explicit ReadTransaction(Connection& connection);
  ~ReadTransaction();
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;

 private:
  Connection* connection_ = nullptr;  // null when it began nothing
};

}  // namespace db
