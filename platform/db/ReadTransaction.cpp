#include "platform/db/ReadTransaction.h"

#include <sqlite3.h>

namespace db {

ReadTransaction::ReadTransaction(Connection& connection) {
  if (connection.inTransaction()) return;
  connection.begin(false);
  connection_ = &connection;
}

ReadTransaction::~ReadTransaction() {
  if (!connection_) return;
  // A statement still stepping (a caller's loop around these reads) is left alone: the end of a read lets it go
  // on, and its file stays share-locked until it finishes, as outside any transaction.
  const bool wrote = sqlite3_txn_state(connection_->handle(), nullptr) == SQLITE_TXN_WRITE;
  try {
    if (wrote) {
      connection_->rollback();
      warn(connection_->path() + QStringLiteral(": 讀取之中的寫入已取消。"));
    } else {
      connection_->commit();
    }
  } catch (const Error& e) {
    warn(e.description());
    try {
      connection_->rollback();
    } catch (const Error&) {
    }
  }
}

}  // namespace db
