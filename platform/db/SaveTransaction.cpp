#include "platform/db/SaveTransaction.h"

#include <sqlite3.h>

namespace db {

namespace {
constexpr size_t kMaxAttached = 10;  // SQLite's default limit of attached files
}

SaveTransaction::SaveTransaction(Connection& connection, const std::vector<Attachment>& attachments)
    : connection_(connection) {
  if (attachments.size() > kMaxAttached)
    throw Error(SQLITE_ERROR, QStringLiteral("A save can write at most %1 files besides its own.").arg(kMaxAttached));
  try {
    for (const Attachment& a : attachments) {
      connection_.attach(a.path, a.alias);  // checks that the file exists and is a database
      aliases_.push_back(a.alias);
    }
    connection_.begin(true);
  } catch (...) {
    detachAll();
    throw;
  }
  open_ = true;
}

SaveTransaction::~SaveTransaction() {
  if (open_) {
    try {
      connection_.rollback();
    } catch (...) {
    }
    open_ = false;
  }
  detachAll();
}

void SaveTransaction::commit() {
  if (!open_) throw Error(SQLITE_MISUSE, QStringLiteral("The save has already ended."));
  open_ = false;
  try {
    connection_.commit();
  } catch (const Error&) {
    // A failed COMMIT (another workstation still reading a file: busy) leaves the transaction open in SQLite.
    // Roll all files back, so that a retried save starts clean and nothing half-written remains.
    if (connection_.inTransaction()) {
      try {
        connection_.rollback();
      } catch (...) {
      }
    }
    detachAll();
    throw;
  }
  detachAll();
}

void SaveTransaction::rollback() {
  if (!open_) return;
  open_ = false;
  try {
    connection_.rollback();
  } catch (...) {
    detachAll();
    throw;
  }
  detachAll();
}

void SaveTransaction::detachAll() noexcept {
  for (const QString& alias : aliases_) {
    try {
      connection_.detach(alias);
    } catch (...) {
    }
  }
  aliases_.clear();
}

}  // namespace db
