#pragma once
#include <QString>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"

namespace db {

// One save, delete or posting run: a transaction on the connection of the file the save starts from, with the
// other files it writes attached to that connection, so that SQLite commits all of them or none. Begun holding the
// write locks of all its files, which it waits for as long as the connection's busy timeout allows
// (Connection::beginWrite: every run takes its files in one order, so that two saves over the same files never
// wait for each other). Not committed when it goes out of scope: everything is rolled back. At most ten files can
// be attached.
//
// The attachments stay on the connection after the run, so that the next save of the same files neither attaches
// them again nor starts with a cold page cache. A run begins with exactly the files it names: an attachment left
// by an earlier run that this run does not name, or whose file has been replaced on disk since, is detached before
// it begins (BEGIN IMMEDIATE takes the write lock of every attached file, and a run locks only its own files).
//
// A SaveTransaction made on a connection whose run is already open joins that run instead of beginning its own:
// its files must already be attached to the run (a file cannot be attached once a run has begun), its commit
// only marks its part done, and its failure (ending without commit, or rollback) fails the whole run: the outer
// commit then rolls everything back and throws. So a service that fails inside a caller's save never leaves the
// caller's later writes to be committed alone.
//
// When the run ends, statements of the connection still stepping are reset, so that none holds a file; a file
// that cannot be detached when a later run needs it gone makes the connection reopen, with a warning (db::warn).
class SaveTransaction {
 public:
  struct Attachment {
    QString alias;
    QString path;
    bool durable = true;  // false for a scratch file: see Connection::Options::durable
  };
  explicit SaveTransaction(Connection& connection, const std::vector<Attachment>& attachments = {});
  ~SaveTransaction();
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  Connection& connection() { return connection_; }
  int execute(const QString& sql, const Params& params = {}) { return connection_.execute(sql, params); }
  Recordset query(const QString& sql, const Params& params = {}) { return connection_.query(sql, params); }
  QVariant scalar(const QString& sql, const Params& params = {}) { return connection_.scalar(sql, params); }
  Statement prepare(const QString& sql) { return connection_.prepare(sql); }

  // The outermost run commits every file; a joined part marks itself done. Throws when the run or a part of it
  // has failed (everything is then rolled back).
  void commit();
  // Ends the run without writing anything; a joined part fails the run it joined.
  void rollback();
  bool isOpen() const { return open_; }
  // True when this transaction joined a run begun earlier on its connection.
  bool joined() const { return outer_ != nullptr; }
  // True when a part of the run has failed: the run can only roll back.
  bool failed() const { return outer_ ? outer_->failed_ : failed_; }

 private:
  void join(const std::vector<Attachment>& attachments);
  void endRun() noexcept;
  // Detaches every attachment not among `keep` (same alias, same file); reopens the connection when one cannot
  // be detached.
  void detachAllBut(const std::vector<Attachment>& keep);
  Connection& connection_;
  SaveTransaction* outer_ = nullptr;  // the outermost run this one joined
  bool open_ = false;
  bool failed_ = false;
};

// Runs `work` in one SaveTransaction on `connection` with `attachments` (joining the run open on it, if any) and
// commits it when `work` returns; an exception leaves it uncommitted, so everything written is rolled back.
// Returns what `work` returns.
template <class Work>
auto inTransaction(Connection& connection, const std::vector<SaveTransaction::Attachment>& attachments, Work&& work) {
  SaveTransaction save(connection, attachments);
  if constexpr (std::is_void_v<std::invoke_result_t<Work&, SaveTransaction&>>) {
    work(save);
    save.commit();
  } else {
    auto result = work(save);
    save.commit();
    return result;
  }
}

template <class Work>
auto inTransaction(Connection& connection, Work&& work) {
  return inTransaction(connection, {}, std::forward<Work>(work));
}

}  // namespace db
