#include "platform/db/SaveTransaction.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <algorithm>

namespace db {

namespace {

constexpr size_t kMaxAttached = 10;  // SQLite's default limit of attached files

// The error of a run that a failed part has spoilt.
Error partFailed() {
  return Error(SQLITE_ABORT, QStringLiteral("儲存的一部分失敗，整筆儲存已取消。"));
}

QString samePath(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

}  // namespace

SaveTransaction::SaveTransaction(Connection& connection, const std::vector<Attachment>& attachments)
    : connection_(connection) {
  if (connection_.run_) {
    join(attachments);
    return;
  }
  if (connection_.inTransaction())
    throw Error(SQLITE_MISUSE, connection_.path() + QStringLiteral(": 連線已在交易中，無法開始儲存。"));
  if (attachments.size() > kMaxAttached)
    throw Error(SQLITE_ERROR, QStringLiteral("A save can write at most %1 files besides its own.").arg(kMaxAttached));
  detachAllBut(attachments);
  for (const Attachment& a : attachments)
    if (!connection_.holdsAttached(a.alias, a.path, a.durable))
      connection_.attachForRun(a.path, a.alias, a.durable);  // checks that the file exists and is a database
  connection_.beginWrite();
  open_ = true;
  connection_.run_ = this;
}

void SaveTransaction::join(const std::vector<Attachment>& attachments) {
  outer_ = connection_.run_;
  open_ = true;  // from here on, a failure below fails the outer run too (the destructor sees an open part)
  for (const Attachment& a : attachments) {
    const char* file = sqlite3_db_filename(connection_.handle(), a.alias.toUtf8().constData());
    if (!file || !*file || samePath(QString::fromUtf8(file)) != samePath(a.path)) {
      outer_->failed_ = true;
      open_ = false;
      throw Error(SQLITE_MISUSE, a.path + QStringLiteral(": 不在進行中的儲存內；檔案須在儲存開始前加入。"))
          .withPath(a.path);
    }
  }
}

SaveTransaction::~SaveTransaction() {
  if (outer_) {
    if (open_) outer_->failed_ = true;
    return;
  }
  if (open_) {
    try {
      connection_.rollback();
    } catch (...) {
    }
    open_ = false;
  }
  endRun();
}

void SaveTransaction::commit() {
  if (!open_) throw Error(SQLITE_MISUSE, QStringLiteral("The save has already ended."));
  open_ = false;
  if (outer_) {
    if (outer_->failed_) throw partFailed();
    return;
  }
  try {
    if (failed_) throw partFailed();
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
    endRun();
    throw;
  }
  endRun();
}

void SaveTransaction::rollback() {
  if (!open_) return;
  open_ = false;
  if (outer_) {
    outer_->failed_ = true;
    return;
  }
  try {
    connection_.rollback();
  } catch (...) {
    endRun();
    throw;
  }
  endRun();
}

void SaveTransaction::endRun() noexcept {
  if (connection_.run_ == this) connection_.run_ = nullptr;
  // A statement still stepping would keep its file locked, and make a later detach fail.
  connection_.resetStatements();
  connection_.leaveGates();  // the next writer's turn
}

void SaveTransaction::detachAllBut(const std::vector<Attachment>& keep) {
  bool reopen = false;
  QString failure;
  for (const QString& alias : connection_.runAttachments()) {
    const bool kept = std::any_of(keep.begin(), keep.end(), [&](const Attachment& a) {
      return a.alias == alias && connection_.holdsAttached(a.alias, a.path, a.durable);
    });
    if (kept) continue;
    try {
      connection_.detach(alias);
    } catch (const Error& e) {
      reopen = true;
      failure = e.description();
    }
  }
  if (!reopen) return;
  // A file left attached would be locked by this run and make an attachment under its alias fail: start over
  // with a fresh connection.
  try {
    connection_.reopen();
    warn(connection_.path() + QStringLiteral(": 無法卸離附加的資料庫（") + failure + QStringLiteral("），已重新開啟連線。"));
  } catch (const Error& e) {
    warn(connection_.path() + QStringLiteral(": 無法卸離附加的資料庫（") + failure +
         QStringLiteral("），重新開啟連線也失敗：") + e.description());
    throw;
  }
}

}  // namespace db
