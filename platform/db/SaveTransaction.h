#pragma once
#include <QString>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"

namespace db {

// One save, delete or posting run: a transaction on the connection of the file the save starts from, with the
// other files it writes attached to that connection, so that SQLite commits all of them or none. Begun with
// BEGIN IMMEDIATE. Not committed when it goes out of scope: everything is rolled back. The attachments are
// detached afterwards. At most ten files can be attached.
class SaveTransaction {
 public:
  struct Attachment {
    QString alias;
    QString path;
  };
  explicit SaveTransaction(Connection& connection, const std::vector<Attachment>& attachments = {});
  ~SaveTransaction();
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  Connection& connection() { return connection_; }
  int execute(const QString& sql, const Params& params = {}) { return connection_.execute(sql, params); }
  Recordset query(const QString& sql, const Params& params = {}) { return connection_.query(sql, params); }

  void commit();
  void rollback();
  bool isOpen() const { return open_; }

 private:
  void detachAll() noexcept;
  Connection& connection_;
  std::vector<QString> aliases_;
  bool open_ = false;
};

}  // namespace db
