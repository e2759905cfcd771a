#pragma once
#include <QString>
#include <optional>

// The installation's configuration file, shared by the programs of the suite, and the handling of delivered
// files that a program copies into the user's folders at its first start.

namespace platform {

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

// Creates a folder and the parents it lacks, each readable by its owner only; one that was there keeps its mode
// (platform::makeOwnerOnlyFolder). Throws db::Error(75, ...) when it cannot.
void requireOwnerOnlyFolder(const QString& path);
// Copies `from` to `to` unless `to` exists: under a temporary name, renamed into place, so that no workstation
// ever opens a half-copied file and the rename never replaces a file another workstation put there meanwhile.
// The copy is readable by its owner only. Throws db::Error(75, ...) when the file cannot be copied.
void copyIfMissing(const QString& from, const QString& to);

}  // namespace platform
