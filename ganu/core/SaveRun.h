#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "ganu/core/DocTables.h"
#include "platform/db/SaveTransaction.h"

namespace ganu {

// One save, delete or posting run across the database files it writes: a db::SaveTransaction (BEGIN
// IMMEDIATE) on the session's connection of the file the run starts from, with the other files attached to it,
// so that SQLite commits all of them or none. Every write of the run goes through the run and names its tables
// with table(): statements on the other connections of the session would wait for the run's locks.
//
// A run made while another run of the session is open joins it (a posting started from a window's save): it
// writes through the open run, its commit only marks its part done, and its failure fails the open run, which
// then commits nothing. Every file a joined run names must already be part of the open run, since no file can be
// attached once a run has begun: list every file a save writes when the outermost run is made. A joined run that
// names another file fails at once, with the open run.
//
// Ask every question before a run begins: a run holds the write locks of its files until it ends. A run is made
// and committed by inSaveRun alone, which commits it when its work returns; a run that ends any other way (an
// exception) has written nothing.
class SaveRun;
template <class Work>
auto inSaveRun(ConnectionMember home, const std::vector<ConnectionMember>& others, Work&& work);

class SaveRun {
 public:
  SaveRun(const SaveRun&) = delete;
  SaveRun& operator=(const SaveRun&) = delete;
  ~SaveRun();

  // The name of a table of one of the run's files for SQL text: "main"."出貨單", "Ganu"."產品". A file that is
  // not part of the run raises RuntimeError 5.
  QString table(ConnectionMember file, const QString& name) const;
  bool holds(ConnectionMember file) const;
  // True when this run joined a run that was open when it was made.
  bool joined() const { return tx_->joined(); }

  int execute(const QString& sql, const db::Params& params = {}) { return tx_->execute(sql, params); }
  db::Recordset query(const QString& sql, const db::Params& params = {}) { return tx_->query(sql, params); }
  QVariant scalar(const QString& sql, const db::Params& params = {}) { return tx_->scalar(sql, params); }
  db::Statement prepare(const QString& sql) { return tx_->prepare(sql); }
  // The connection the run writes through.
  db::Connection& connection() { return tx_->connection(); }

 private:
  template <class Work>
  friend auto inSaveRun(ConnectionMember home, const std::vector<ConnectionMember>& others, Work&& work);
  // Starts on the file of `home` and attaches each of `others` once (the home file is never attached).
  explicit SaveRun(ConnectionMember home, const std::vector<ConnectionMember>& others = {});
  // The outermost run commits every file; a joined run marks its part done. Throws when a part has failed.
  void commit() { tx_->commit(); }

  struct File {
    ConnectionMember member;
    QString alias;
  };
  void join(SaveRun& outer, ConnectionMember home, const std::vector<ConnectionMember>& others);
  Session* session_;
  std::vector<File> files_;
  std::unique_ptr<db::SaveTransaction> tx_;
};

// Runs `work` in one SaveRun over `home` and `others` and commits it when `work` returns; an exception leaves the
// run uncommitted, so everything it wrote in every file is rolled back. Returns what `work` returns. Every save
// outside the database layer runs through this (or the record-window base's own run).
template <class Work>
auto inSaveRun(ConnectionMember home, const std::vector<ConnectionMember>& others, Work&& work) {
  SaveRun run(home, others);
  if constexpr (std::is_void_v<std::invoke_result_t<Work&, SaveRun&>>) {
    work(run);
    run.commit();
  } else {
    auto result = work(run);
    run.commit();
    return result;
  }
}

// The files a run needs, the home file first, each once.
void addFile(std::vector<ConnectionMember>& files, ConnectionMember file);

// Runs `work`. A numbered error (database, run-time, conversion, report ...) is shown as every command shows it,
// "number description" titled "錯誤", and gives false; a run left open by `work` has been rolled back by then.
// While a run of the session is open (a posting called from a window's save), errors are not shown but raised to
// the run's owner, whose run they have failed: no box is shown while a run holds its files.
bool runShowingErrors(const std::function<void()>& work);

}  // namespace ganu
