#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"

namespace ganu {

// Named only: the members of the session are read where they are used, so a new member rebuilds those files.
struct Session;

// Where a database file lies: the shared folder (DBS/A0001), the company's folder, the shared or company folder
// as the shared-master-data setting says, or the workstation's own folder (scratch database).
enum class DbLocation { Shared, Company, Switchable, Workstation };

struct DatabaseFile {
  QString fileName;                                   // "GanuDv.db"
  DbLocation location;
  std::unique_ptr<db::Connection> Session::*connection;
  QString roleText;                                   // the name in the missing-files message, ending in "，"
};

// False for the workstation's scratch file, whose tables are rebuilt before every use: it is written without
// syncing to disk (db::Connection::Options::durable).
bool isDurable(const DatabaseFile& file);

// The fourteen files in the order they are opened and listed as missing.
const std::vector<DatabaseFile>& databaseFiles();

// The data folder: setting Settings/PoltMDB, by default the per-user folder; always ends with "/".
QString dataFolder();
QString sharedFolder();
QString companyFolder(const QString& companyCode);
// Setting Sys/MdbMode: 1 (the default) keeps the switchable files in the shared folder for every company.
bool sharedMasterData();
// The folders of a company's files, read from the settings once: shared (DBS/A0001), the company's own, the one
// the switchable files use, and the workstation's; each ends with "/".
struct DatabaseFolders {
  explicit DatabaseFolders(const QString& companyCode);
  const QString& of(DbLocation location) const;
  QString shared, company, switchable, workstation;
};

// Full path of a database file for a company, as the opening forms it.
QString databasePath(const DatabaseFile& file, const QString& companyCode);

// The delivered template of a file beside the executable: DBS/A0001 for the data folder's files, the scratch
// template for the workstation's.
QString deliveredTemplatePath(const DatabaseFile& file);
// The same beside the program in `programFolder`.
QString deliveredTemplatePath(const DatabaseFile& file, const QString& programFolder);
// Brings an opened file to the layout of its delivered template: the tables, columns, indexes and triggers that a
// later build added reach a file made by an earlier one (db::bringToTemplate), in one transaction, never dropping
// or changing anything. Nothing to do where the program folder holds no template: the file is used in the layout
// it has, since a program folder short of a template must not keep a workstation from its data (the settings
// window's upgrade buttons, asked to bring tables up, refuse instead). Throws db::Error naming the file when it
// cannot be brought up; nothing of it is written then.
void bringToDeliveredLayout(db::Connection& connection, const DatabaseFile& file);
// The file of the fourteen that a session connection holds.
const DatabaseFile& databaseFileOf(std::unique_ptr<db::Connection> Session::*connection);

// Opens the fourteen files of a company, each brought to its delivered layout before anything reads it. True when
// all were found; otherwise shows the missing-files message (the files that exist stay open) and returns false. A
// file that exists but cannot be opened or brought up, or a database password that does not verify, throws
// db::Error; the files before it stay open. Every connection must be released before.
bool OpenCompanyDatabases(const QString& companyCode);
// Deletes this computer's edit locks, then closes and releases every connection. Errors are shown.
void CloseAllConnections();
// Releases every connection without touching any table.
void ResetConnections();

// The preparation at every start: the workstation's own folder receives the scratch database it lacks, and the
// delivered databases only when it is also the data folder in use (a workstation pointed at a shared data folder
// keeps no copy of its own); then the super-journals that killed saves left are removed. Throws as
// prepareDataFolder does.
void prepareFoldersAtStart(const QString& deliveredFolder, const QString& dbPassword,
                           crypto::HashCost cost = crypto::HashCost::Interactive);

// Every folder that holds database files the program writes: the workstation's own, each company's folder of the
// data folder (DBS/A0001 among them) and the production program's.
QStringList databaseFolders();
// Removes the super-journals of saves killed while they committed that no journal in databaseFolders() names
// and that are old enough to belong to no save of another computer (db::removeStaleSuperJournals). Returns the
// paths removed.
QStringList removeStaleSuperJournals();

}  // namespace ganu
