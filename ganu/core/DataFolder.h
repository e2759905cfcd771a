#pragma once
#include <QString>
#include <optional>

#include "platform/config/DatabaseKey.h"
#include "platform/config/InstallationConfig.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"

namespace ganu {

// A code or setting that becomes part of a path (a company code, a product code) must be a plain file or folder
// name: not empty, no separator, not "." or "..", no drive.
bool isPlainName(const QString& name);
// Throws db::Error(52, ...) naming the value when it is not a plain name.
void requirePlainName(const QString& name);

// The installation's configuration file and its database password (see platform/config).
using platform::ensureDatabasePassword;
using platform::installationConfigPath;
using platform::readDatabasePassword;
using platform::writeDatabasePassword;

// Prepares a data folder and a workstation folder from the delivered files: the shared folder DBS/A0001 receives
// the delivered databases it lacks, the workstation folder the scratch database, GanuA the hash of the database
// password when it holds none. Existing files are never overwritten. The folders and files it makes are readable
// by their owner only; folders that were there keep their modes. Workstations preparing one folder at the same moment take turns under a lock file in the data
// folder; each file is copied under a temporary name and renamed into place. True when this call stored the
// password hash; false when GanuA held one already (then only that password opens the folder). Throws db::Error
// when a file cannot be copied.
bool prepareDataFolder(const QString& deliveredFolder, const QString& dataFolder, const QString& workstationFolder,
                       const QString& dbPassword, crypto::HashCost cost = crypto::HashCost::Interactive);
// The workstation folder alone: the scratch database when it lacks one.
void prepareWorkstationFolder(const QString& deliveredFolder, const QString& workstationFolder);

// The hash of the database password in GanuA (see platform/config).
using platform::databasePasswordProof;
using platform::storeDatabasePasswordHash;
using platform::verifyDatabasePassword;

}  // namespace ganu
