#pragma once
#include <QString>
#include <optional>

#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"

namespace ganu {

// A code or setting that becomes part of a path (a company code, a product code) must be a plain file or folder
// name: not empty, no separator, not "." or "..", no drive.
bool isPlainName(const QString& name);
// Throws db::Error(52, ...) naming the value when it is not a plain name.
void requirePlainName(const QString& name);

// The installation's configuration file, ganu.conf (INI, [Database] Password=...): the file named by the
// environment variable GANU_CONFIG, else the user's ($XDG_CONFIG_HOME/Ganu/ganu.conf) when it exists, else the
// system's (/etc/ganu/ganu.conf) when it exists, else the user's (to be created).
QString installationConfigPath();
// The database password the configuration file holds; none when the file or the key is missing.
std::optional<QString> readDatabasePassword(const QString& configPath);
// Writes a configuration file holding the password, readable by its owner only.
void writeDatabasePassword(const QString& configPath, const QString& password);
// The installation's database password; at the first start, when no configuration exists, a random one is made
// and written to the user's configuration file.
QString ensureDatabasePassword();

// Prepares a data folder and a workstation folder from the delivered files: the shared folder DBS/A0001 receives
// the delivered databases it lacks, the workstation folder the scratch database, GanuA the hash of the database
// password when it holds none. Existing files are never overwritten. Folders and files are made readable by
// their owner only. Workstations preparing one folder at the same moment take turns under a lock file in the data
// folder; each file is copied under a temporary name and renamed into place. True when this call stored the
// password hash; false when GanuA held one already (then only that password opens the folder). Throws db::Error
// when a file cannot be copied.
bool prepareDataFolder(const QString& deliveredFolder, const QString& dataFolder, const QString& workstationFolder,
                       const QString& dbPassword, crypto::HashCost cost = crypto::HashCost::Interactive);
// The workstation folder alone: the scratch database when it lacks one.
void prepareWorkstationFolder(const QString& deliveredFolder, const QString& workstationFolder);

// Stores the hash of the database password in GanuA, replacing any earlier one.
void storeDatabasePasswordHash(db::Connection& ganuA, const QString& password,
                               crypto::HashCost cost = crypto::HashCost::Interactive);
// Throws db::Error(db::ErrBadPassword, "不是有效的密碼。") when the password does not verify against the hash
// that GanuA holds (or GanuA holds none). The full check takes a deliberate fraction of a second; a success leaves
// a proof in the workstation's settings (databasePasswordProof), and a later check of the same file, hash and
// password that finds the proof there is not repeated.
void verifyDatabasePassword(db::Connection& ganuA, const QString& password);
// The kept proof that `password` verified against `hash` in the database file at `databasePath`: a keyed hash
// (HMAC-SHA256, keyed with the password) of the file's path and the hash string. It cannot be made without the
// password and tells nothing of it beyond what the hash string does; a changed hash, file or password gives
// another proof.
QString databasePasswordProof(const QString& databasePath, const QString& hash, const QString& password);

}  // namespace ganu
