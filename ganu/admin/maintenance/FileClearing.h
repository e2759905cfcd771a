#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"

// Emptying database files by rule: the clearing of company data (nine offered files, a log line for every table
// met) and the deletion of database data (the files of a folder, a log entry for every table emptied). Each file
// is emptied in one transaction on a connection of its own, so that a failure leaves it as it was; files done
// before a failure stay emptied, files after it are not touched. Other computers' edit locks are never removed.

namespace ganu::admin::maintenance {

// The user tables of an open database file, in the order its schema lists them: SQLite's own tables and the
// file's version row table DbInfo are not among them.
QStringList userTables(db::Connection& connection);

// What one file's rule does to one table.
struct TableAction {
  QString table;
  bool empty = false;
  QString where;          // a condition on the rows to delete; empty: all rows
  db::Params whereValues;
};

// One of the nine files the clearing offers.
struct ClearingFile {
  QString caption;    // "1.Ganu.db (基本資料庫)": the file as it lies in the folder
  QString fileName;   // "Ganu.db"
  QString logLabel;   // "Ganu.db - ": the file as it lies in the folder
  bool programFolder = false;  // the workstation's scratch file, always from its own folder
};
const std::vector<ClearingFile>& clearingFiles();
// The clearing rule: every table, except in the other database and the payroll database, which lose only the
// tables named for them.
std::vector<TableAction> clearingRule(const QString& fileName, const QStringList& tables);

// The deletion rule of a file, chosen by its name without regard to case: the master and trade files lose every
// table, the company file every company but the default one, the accounting file its vouchers, the other file its
// shared working tables (of the edit locks only this computer's), any other file nothing.
std::vector<TableAction> deletionRule(const QString& fileName, const QStringList& tables);

// The database files of a folder the deletion offers: every "*.db" in any case except the system file Ganu2.db.
QStringList offeredDatabaseFiles(const QString& folder);

// Empties one file by its rule in one transaction. `log` receives the name of each table the rule met (emptied or
// not, `emptied` telling which) once the file has committed. `attachments` are further files of the same
// transaction; `afterTables` runs inside the same transaction after
// the last table (the default company row of the clearing). Throws db::Error; the file is then untouched.
struct TableLog {
  QString table;
  bool emptied = false;
};
using RuleOf = std::function<std::vector<TableAction>(const QString& fileName, const QStringList& tables)>;
std::vector<TableLog> emptyFile(const QString& path, const RuleOf& rule,
                                const std::vector<db::SaveTransaction::Attachment>& attachments = {},
                                const std::function<void(db::SaveTransaction& run)>& afterTables = {});

// The clearing of the ticked files (indexes into clearingFiles()) of `folder`: the scratch file from the
// workstation folder. After Ganu.db, the company file of the same folder gets the default company row when it
// lacks one, in Ganu.db's transaction. Log lines "<label><table>" go to `log` file by file; the first failure
// ends the run and is thrown.
void clearFiles(const QString& folder, const QString& workstationFolder, const std::vector<int>& ticked,
                const std::function<void(const QString& line)>& log);

// The deletion of the named files of `folder`, in order; "刪除<table>" to `log` for every table emptied.
void deleteFileData(const QString& folder, const QStringList& fileNames,
                    const std::function<void(const QString& line)>& log);

// The question asked before either run: names the folder, the company the folder belongs to (when a company of
// the session's company file has that code as the folder's name, or the shared folder's default company), every
// file, the other computers signed in, and, with the statements file, that the own bank accounts keep their
// balances when the bank entries go.
QString clearingQuestion(const QString& folder, const QStringList& fileNames);

// The maintenance rights: clearing, deleting, converting and merging need the right to the database maintenance
// function (重整壓縮資料), mailing the right to the backup function (備份資料庫). Refusals are shown.
bool maySweepDatabases();
bool mayMailDatabases();

}  // namespace ganu::admin::maintenance
