#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <vector>

#include "ganu/core/DocTables.h"
#include "platform/db/SaveTransaction.h"

class QWidget;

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

// A database file that is none of the session's files but is written in the same run (the production program's
// database, which the order hand-over writes): attached under `alias` by its path. The caller has opened and
// checked it first; a run that joins an open run cannot name one.
struct OtherFile {
  QString alias;
  QString path;
};
template <class Work>
auto inSaveRun(ConnectionMember home, const std::vector<ConnectionMember>& others,
               const std::vector<OtherFile>& otherFiles, Work&& work);

class SaveRun {
 public:
  SaveRun(const SaveRun&) = delete;
  SaveRun& operator=(const SaveRun&) = delete;
  ~SaveRun();

  // The name of a table of one of the run's files for SQL text: "main"."出貨單", "Ganu"."產品". A file that is
  // not part of the run raises RuntimeError 5.
  QString table(ConnectionMember file, const QString& name) const;
  // The same for a table of one of the run's other files, named by its alias.
  QString table(const OtherFile& file, const QString& name) const;
  // The schema a file of the run is attached under on the run's connection, unquoted: "main" for the file the run
  // starts from, "Ganu" for the others. A file that is not part of the run raises RuntimeError 5.
  QString schema(ConnectionMember file) const;
  bool holds(ConnectionMember file) const;
  // True when this run joined a run that was open when it was made.
  bool joined() const { return tx_->joined(); }

  int execute(const QString& sql, const db::Params& params = {}) { return tx_->execute(sql, params); }
  db::Recordset query(const QString& sql, const db::Params& params = {}) { return tx_->query(sql, params); }
  QVariant scalar(const QString& sql, const db::Params& params = {}) { return tx_->scalar(sql, params); }
  db::Statement prepare(const QString& sql) { return tx_->prepare(sql); }
  // The connection the run writes through.
  db::Connection& connection() { return *connection_; }

 private:
  template <class Work>
  friend auto inSaveRun(ConnectionMember home, const std::vector<ConnectionMember>& others,
                        const std::vector<OtherFile>& otherFiles, Work&& work);
  // Works out the run's files: the file of `home` and each of `others` once (the home file is never attached),
  // or, while a run of the session is open, the open run's connection, which must hold them all.
  explicit SaveRun(ConnectionMember home, const std::vector<ConnectionMember>& others = {},
                   const std::vector<OtherFile>& otherFiles = {});

  struct File {
    ConnectionMember member;
    QString alias;
  };
  void join(SaveRun& outer, ConnectionMember home, const std::vector<ConnectionMember>& others);
  // The run's entry for `file`; RuntimeError 5 naming `what` when the run lacks it.
  const File& fileIn(ConnectionMember file, const QString& what) const;
  // Raises the error of a joining run that names a file the open run lacks.
  void requireFiles() const;
  Session* session_;
  std::vector<File> files_;
  QStringList otherAliases_;
  db::Connection* connection_ = nullptr;
  std::vector<db::SaveTransaction::Attachment> attachments_;  // none for a run that joins
  QString missingFile_;  // a file a joining run names and the open run lacks
  db::SaveTransaction* tx_ = nullptr;  // the database layer's transaction, while the work runs
};

// Runs `work` in one SaveRun over `home` and `others` and commits it when `work` returns; an exception leaves the
// run uncommitted, so everything it wrote in every file is rolled back. Returns what `work` returns. Every save
// outside the database layer runs through this (or the record-window base's own run). The transaction is the
// database layer's own (db::inTransaction), which begins, joins and commits it.
template <class Work>
auto inSaveRun(ConnectionMember home, const std::vector<ConnectionMember>& others,
               const std::vector<OtherFile>& otherFiles, Work&& work) {
  SaveRun run(home, others, otherFiles);
  return db::inTransaction(*run.connection_, run.attachments_, [&](db::SaveTransaction& tx) {
    run.tx_ = &tx;
    run.requireFiles();
    return work(run);
  });
}

template <class Work>
auto inSaveRun(ConnectionMember home, const std::vector<ConnectionMember>& others, Work&& work) {
  return inSaveRun(home, others, {}, std::forward<Work>(work));
}

// The files a run needs, the home file first, each once.
void addFile(std::vector<ConnectionMember>& files, ConnectionMember file);

// Runs `work`. A numbered error (database, run-time, conversion, report ...) is shown as every command shows it,
// "number description" titled "錯誤", and gives false; a run left open by `work` has been rolled back by then.
// While a run of the session is open (a posting called from a window's save), errors are not shown but raised to
// the run's owner, whose run they have failed: no box is shown while a run holds its files.
bool runShowingErrors(const std::function<void()>& work);
// Runs a read of `window` that says its own failures, as runShowingErrors does; within the window's openingRead
// (platform/widgets/WindowOpening.h), a file held is left to the opening to say, and the window does not open.
// False when it failed.
bool runShowingErrors(const QWidget& window, const std::function<void()>& read);

}  // namespace ganu
